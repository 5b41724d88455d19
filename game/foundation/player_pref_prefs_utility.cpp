/*
 * Forwards each preference call to the engine's single PreferenceStore, so every instance of the
 * utility reads and writes the same values.
 */
#include "game/foundation/player_pref_prefs_utility.h"

#include "engine/prefs/preference_store.h"

namespace Tolvane::Utility {
namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
}  // namespace

void PlayerPrefPrefsUtility::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefPrefsUtility::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefPrefsUtility::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
// Booleans share the integer slot: SetInt(key, 1) also reads back as true through GetBool.
void PlayerPrefPrefsUtility::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
int PlayerPrefPrefsUtility::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
std::string PlayerPrefPrefsUtility::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
float PlayerPrefPrefsUtility::GetFloat(const std::string& key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
bool PlayerPrefPrefsUtility::GetBool(const std::string& key, bool defaultValue) {
  // The default makes the same trip through 1 or 0, so an absent key gives it back unchanged,
  // while a stored 2 reads false.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
// The setters do not call this themselves; the caller decides when to save.
void PlayerPrefPrefsUtility::Save() { Store().Save(); }

}  // namespace Tolvane::Utility
