/*
 * Turns an AudioKey into its sound's name by using the enumerator's integer value as an index into
 * a constant table. The names must therefore stand in the same order as the enumerators. The
 * returned views point at string literals, so they stay valid for the whole run and nothing is
 * copied.
 */
#include "game/foundation/audio_key.h"

#include <array>

namespace Tolvane::Audio {
namespace {

// Names are found by position alone: "bgm" is the tenth entry, index 9, so it answers for the
// enumerator with value 9. A list longer than kAudioKeyCount does not compile, but a shorter one
// does and leaves the last views empty.
constexpr std::array<std::string_view, kAudioKeyCount> kNames = {
    "cargo_click",         "cargo_place",       "btn_click",          "cargo_paired",       "ad_locker_break",
    "combo",               "rwd_collect",       "progress_bar",       "game_win",           "bgm",
    "rwd_fly",             "chest_open",        "freeze",             "magic_bar",          "shuffle",
    "more_time",           "pop_panel",         "cheer",              "fly_box",            "praise_good",
    "praise_cool",         "praise_great",      "praise_pretty",      "praise_amazing",     "praise_awesome",
    "praise_bravo",        "praise_perfect",    "praise_unbelievable", "praise_admirable",  "praise_brilliant",
    "praise_professional", "praise_fantastic",  "praise_flawless",    "praise_exquisite",   "praise_marvelous",
    "praise_impressive",   "praise_incredible", "praise_wonderful",   "praise_unique",      "praise_outstanding",
    "praise_remarkable",   "praise_splendid",   "praise_stunning",    "praise_superb",      "praise_talented",
    "praise_terrific",     "praise_wow",        "praise_spanish_0",   "praise_spanish_1",   "praise_spanish_2",
    "praise_spanish_3",    "praise_spanish_4",  "praise_spanish_5",   "praise_spanish_6",   "praise_spanish_7",
    "praise_spanish_8",    "praise_spanish_9",  "praise_spanish_10",  "praise_spanish_11",  "praise_spanish_12",
    "praise_spanish_13",   "praise_spanish_14", "praise_spanish_15",  "praise_spanish_16",  "praise_spanish_17",
    "praise_spanish_18",   "praise_spanish_19", "praise_spanish_20",  "praise_spanish_21",  "praise_spanish_22",
    "praise_spanish_23",   "praise_spanish_24", "praise_spanish_25",  "praise_spanish_26",  "praise_spanish_27",
    "lucky_wheel",         "lucky_wheel_end",
};

// Relies on lucky_wheel_end staying the last enumerator. A key inserted before it raises its
// value, and the build stops unless kAudioKeyCount grows with it. The order of the names is not
// covered by this check, so a new name has to go in at its enumerator's position.
static_assert(static_cast<int>(AudioKey::lucky_wheel_end) + 1 == kAudioKeyCount);

}  // namespace

std::string_view AudioKeyName(AudioKey key) {
  const int index = static_cast<int>(key);
  // A value outside the enum's range, which a cast can produce, gives an empty view and never
  // indexes the table.
  if (index < 0 || index >= kAudioKeyCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace Tolvane::Audio
