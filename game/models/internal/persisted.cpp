/*
 * Ties observable values to the preference store. Each Bind function loads the stored value first
 * and registers the writer second, then returns the subscription for the caller to keep.
 */
#include "game/models/internal/persisted.h"

#include <stdexcept>

#include "engine/base/datetime.h"

namespace Tolvane::Models::internal {

Prefs& RequirePrefs(const engine::IModel& model) {
  Prefs* prefs = model.GetUtility<Prefs>();
  if (!prefs) throw std::logic_error("models need the preference store (IPrefsUtility) registered first");
  return *prefs;
}

engine::Subscription BindInt(Prefs& prefs, engine::BindableProperty<int>& value, const std::string& key,
                             int defaultValue) {
  // Set without an event, so loading notifies no listener that is already registered.
  value.SetValueWithoutEvent(prefs.GetInt(key, defaultValue));
  // The key is captured by copy because callers may pass a temporary string. The store is captured
  // by reference and must outlive the subscription.
  return value.Register([&prefs, key](const int& v) { prefs.SetInt(key, v); });
}

engine::Subscription BindBool(Prefs& prefs, engine::BindableProperty<bool>& value, const std::string& key,
                              bool defaultValue) {
  value.SetValueWithoutEvent(prefs.GetBool(key, defaultValue));
  return value.Register([&prefs, key](const bool& v) { prefs.SetBool(key, v); });
}

engine::Subscription BindTicks(Prefs& prefs, engine::BindableProperty<int64_t>& value, const std::string& key,
                               int64_t defaultValue) {
  value.SetValueWithoutEvent(ReadTicks(prefs, key, defaultValue));
  return value.Register([&prefs, key](const int64_t& v) { WriteTicks(prefs, key, v); });
}

int64_t ReadTicks(Prefs& prefs, const std::string& key, int64_t defaultValue) {
  std::optional<engine::DateTime> date = engine::DateTime::TryParseTicks(prefs.GetString(key, ""));
  // Going through DateTime rejects numbers that are no valid date, not just text that fails to
  // parse.
  return date ? date->Ticks() : defaultValue;
}

void WriteTicks(Prefs& prefs, const std::string& key, int64_t ticks) { prefs.SetString(key, std::to_string(ticks)); }

}  // namespace Tolvane::Models::internal
