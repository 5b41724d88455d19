#pragma once
// How the models keep an observable member in the preference store: read the key
// silently at start, then write it back on every change. Dates and times are tick counts
// stored as their decimal text.

#include <cstdint>
#include <string>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"
#include "engine/app/subscription.h"
#include "game/foundation/player_pref_prefs_utility.h"

namespace Tolvane::Models::internal {

using Prefs = Tolvane::Utility::IPrefsUtility;

// The store of a model's container; throws std::logic_error when none is registered.
Prefs& RequirePrefs(const engine::IModel& model);

[[nodiscard]] engine::Subscription BindInt(Prefs& prefs, engine::BindableProperty<int>& value, const std::string& key,
                                           int defaultValue);
[[nodiscard]] engine::Subscription BindBool(Prefs& prefs, engine::BindableProperty<bool>& value,
                                            const std::string& key, bool defaultValue);
[[nodiscard]] engine::Subscription BindTicks(Prefs& prefs, engine::BindableProperty<int64_t>& value,
                                             const std::string& key, int64_t defaultValue);

// Stored ticks, or the default when the text is absent, is not a whole 64-bit number or
// lies outside the calendar (which a date could not be built from).
int64_t ReadTicks(Prefs& prefs, const std::string& key, int64_t defaultValue);
void WriteTicks(Prefs& prefs, const std::string& key, int64_t ticks);

}  // namespace Tolvane::Models::internal
