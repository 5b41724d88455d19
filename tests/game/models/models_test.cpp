/*
 * Runs the game models against a memory-only preference store and checks what they read at launch,
 * what they write back and how their rules behave. The fixture empties the store, pins the clock
 * to one moment and gives access to a container holding the models. A test seeds store keys, calls
 * Launch, then works on the models through Model<T>(). The store outlives a launch, so launching
 * again within a test shows which values survived. Seeds have to be in place before Launch, since
 * that is where the models are expected to pick them up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/datetime.h"
#include "engine/prefs/preference_store.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/models/coin_model.h"
#include "game/models/in_game_power_model.h"
#include "game/models/level_model.h"
#include "game/models/login_model.h"
#include "game/models/lucky_wheel_model.h"
#include "game/models/piggy_bank_model.h"
#include "game/models/settings_model.h"
#include "game/models/special_cargo_model.h"
#include "game/models/stamina_model.h"
#include "game/models/star_model.h"
#include "game/models/start_power_model.h"
#include "game/models/theme_model.h"

using engine::DateTime;
using engine::TimeSpan;
using namespace Tolvane::Models;

namespace {

// Passing the class to its own base gives this container a base type it shares with no other, so
// Bare in the last test is a separate one.
class ModelsArch : public engine::Architecture<ModelsArch> {
 protected:
  void Init() override {
    // Registered under the interface type, not the concrete class. A container that has CoinModel
    // but lacks this utility throws from Interface(), as the last test shows.
    RegisterUtility<Tolvane::Utility::IPrefsUtility>(std::make_unique<Tolvane::Utility::PlayerPrefPrefsUtility>());
    RegisterModel(std::make_unique<LoginModel>());
    RegisterModel(std::make_unique<CoinModel>());
    RegisterModel(std::make_unique<LevelModel>());
    RegisterModel(std::make_unique<ThemeModel>());
    RegisterModel(std::make_unique<StarModel>());
    RegisterModel(std::make_unique<SettingsModel>());
    RegisterModel(std::make_unique<StartPowerModel>());
    RegisterModel(std::make_unique<InGamePowerModel>());
    RegisterModel(std::make_unique<SpecialCargoModel>());
    RegisterModel(std::make_unique<PiggyBankModel>());
    RegisterModel(std::make_unique<StaminaModel>());
    RegisterModel(std::make_unique<LuckyWheelModel>());
  }
};

// The afternoon hour matters: same-day times such as 00:00 and 14:00 lie before it, and moving
// five hours on gives 19:30, still the same date.
const DateTime kNow(2026, 6, 15, 14, 30);

// gtest builds a new fixture object for each test, so the clock starts at kNow again even after a
// test that advanced it.
class ModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Close();  // memory only
    store.DeleteAll();
  }
  // Drops the container as well as the keys, so that neither models nor stored values reach the
  // next test.
  void TearDown() override {
    ModelsArch::ResetForTests();
    store.DeleteAll();
  }
  // A launch: the container starts afresh over what the store holds.
  engine::IArchitecture& Launch() {
    // Fetch references from Model<T>() again after this call, as the tests here do: the earlier
    // ones belong to the container that is being dropped.
    ModelsArch::ResetForTests();
    return ModelsArch::Interface();
  }
  template <class T>
  T& Model() {
    // The result of GetModel is dereferenced unchecked, so T has to be registered in
    // ModelsArch::Init.
    return *ModelsArch::Interface().GetModel<T>();
  }

  engine::PreferenceStore& store = engine::PreferenceStore::Instance();
  engine::ClockOverride clock{kNow};
};

}  // namespace

TEST_F(ModelsTest, FirstLaunchDefaults) {
  Launch();
  EXPECT_EQ(Model<LevelModel>().CurrentLevel.Value(), 1);
  EXPECT_EQ(Model<LevelModel>().WinStreak.Value(), 0);
  EXPECT_EQ(Model<CoinModel>().Coin.Value(), 0);
  EXPECT_TRUE(Model<SettingsModel>().Sound.Value());
  EXPECT_TRUE(Model<SettingsModel>().Vibration.Value());
  EXPECT_TRUE(Model<SettingsModel>().Music.Value());
  EXPECT_EQ(Model<ThemeModel>().currentThemeId.Value(), 0);
  EXPECT_EQ(Model<ThemeModel>().selectedThemeId.Value(), 0);
  EXPECT_EQ(Model<ThemeModel>().unlockedThemeIds, std::vector<int>{0});
  EXPECT_EQ(Model<LuckyWheelModel>().ADSpinCount.Value(), 3);
  // With no stored date the last login is taken to be now, so the difference is zero and not a
  // span reaching back to the first date.
  EXPECT_EQ(Model<LoginModel>().TimeSinceLastLogin(), TimeSpan::Zero());
  EXPECT_EQ(Model<LoginModel>().LastLoginTime, kNow);
  EXPECT_EQ(Model<StaminaModel>().StaminaFullTicks.Value(), 0);
  EXPECT_FALSE(Model<StartPowerModel>().IsStartWithCart.Value());

  // What a first launch writes, and what it leaves unwritten until it changes.
  struct Key {
    const char* key;
    // True if the launch itself must have created the key; false if the default may live in memory
    // alone.
    bool written;
  } keys[] = {
      {"Level", true},       {"WinStreak", true},          {"LastLoginDate", true},   {"LuckyWheelADSpinCount", true},
      {"Coin", false},       {"StarCount", false},         {"UnlockedThemeIds", false}, {"ThemeId", false},
      {"Sound", false},      {"StaminaFullTime", false},   {"PiggyBankProgress", false}, {"HammerCount", false},
      {"StartWithMoreTime", false}, {"LuckyWheelLastSpinDate", false},
  };
  // HasKey tells a saved default from one that is merely held in memory; reading with a fallback
  // value could not.
  for (auto& k : keys) EXPECT_EQ(store.HasKey(k.key), k.written) << k.key;
  // The fallback 0 differs from the expected 1, so an absent key fails here too.
  EXPECT_EQ(store.GetInt("Level", 0), 1);
  EXPECT_EQ(store.GetString("LastLoginDate", ""), std::to_string(kNow.Ticks()));
}

TEST_F(ModelsTest, StoredValuesAreReadAndEveryChangeIsWrittenBack) {
  store.SetInt("Coin", 120);
  store.SetInt("Level", 7);
  store.SetInt("Music", 0);
  store.SetInt("Sound", 2);  // only 1 reads as true
  store.SetInt("StartWithMoreTime", 4);
  store.SetInt("FreezeCount", 2);
  // Tick counts are stored as decimal text, because a number of this size does not fit a 32-bit
  // int.
  store.SetString("StaminaFullTime", "638000000000000000");
  Launch();
  EXPECT_EQ(Model<CoinModel>().Coin.Value(), 120);
  EXPECT_EQ(Model<LevelModel>().CurrentLevel.Value(), 7);
  EXPECT_FALSE(Model<SettingsModel>().Music.Value());
  EXPECT_FALSE(Model<SettingsModel>().Sound.Value());
  EXPECT_EQ(Model<StartPowerModel>().StartWithMoreTimeCount.Value(), 4);
  EXPECT_EQ(Model<InGamePowerModel>().FreezeCount.Value(), 2);
  EXPECT_EQ(Model<StaminaModel>().StaminaFullTicks.Value(), 638000000000000000);

  // Pairs a change made through a model with a read straight from the store. The fallbacks, -1 or
  // empty text, differ from the expected values, so a key that was not written fails its row.
  struct Change {
    const char* key;
    std::function<void()> set;
    std::function<bool()> stored;
  } changes[] = {
      {"Coin", [&] { Model<CoinModel>().Coin.SetValue(5); }, [&] { return store.GetInt("Coin", -1) == 5; }},
      {"WinStreak", [&] { Model<LevelModel>().WinStreak.SetValue(3); }, [&] { return store.GetInt("WinStreak", -1) == 3; }},
      {"StarCount", [&] { Model<StarModel>().StarCount.SetValue(9); }, [&] { return store.GetInt("StarCount", -1) == 9; }},
      {"Vibration", [&] { Model<SettingsModel>().Vibration.SetValue(false); },
       [&] { return store.GetInt("Vibration", -1) == 0; }},
      {"ThemeId", [&] { Model<ThemeModel>().currentThemeId.SetValue(2); }, [&] { return store.GetInt("ThemeId", -1) == 2; }},
      {"StartWithCartCount", [&] { Model<StartPowerModel>().StartWithCartCount.SetValue(1); },
       [&] { return store.GetInt("StartWithCartCount", -1) == 1; }},
      {"StartWithDoubleStarCount", [&] { Model<StartPowerModel>().StartWithDoubleStarsCount.SetValue(6); },
       [&] { return store.GetInt("StartWithDoubleStarCount", -1) == 6; }},
      {"MagicBarCount", [&] { Model<InGamePowerModel>().MagicBarCount.SetValue(8); },
       [&] { return store.GetInt("MagicBarCount", -1) == 8; }},
      {"SpecialCargoCount", [&] { Model<SpecialCargoModel>().SpecialCargoCount.SetValue(4); },
       [&] { return store.GetInt("SpecialCargoCount", -1) == 4; }},
      {"StaminaInfinite", [&] { Model<StaminaModel>().StaminaInfiniteTicks.SetValue(12345); },
       [&] { return store.GetString("StaminaInfinite", "") == "12345"; }},
      {"PiggyBankLastPopTime", [&] { Model<PiggyBankModel>().LastPopTime.SetValue(77); },
       [&] { return store.GetString("PiggyBankLastPopTime", "") == "77"; }},
      {"LuckyWheelLastSpinDate", [&] { Model<LuckyWheelModel>().LastFreeSpinDate.SetValue(kNow.Ticks()); },
       [&] { return store.GetString("LuckyWheelLastSpinDate", "") == std::to_string(kNow.Ticks()); }},
  };
  for (auto& c : changes) {
    // The store is read right after the set, with no launch or save in between, so the write has
    // to happen as part of SetValue.
    c.set();
    EXPECT_TRUE(c.stored()) << c.key;
  }
  // Members that are not kept write nothing.
  Model<StarModel>().InGameStarCount.SetValue(3);
  // The value 1 differs from the ThemeId of 2 written above and from the default 0, so the 2
  // expected after the launch must come from ThemeId.
  Model<ThemeModel>().selectedThemeId.SetValue(1);
  Model<StartPowerModel>().IsStartWithCart.SetValue(true);
  Launch();
  EXPECT_EQ(Model<StarModel>().InGameStarCount.Value(), 0);
  EXPECT_EQ(Model<ThemeModel>().selectedThemeId.Value(), 2);  // the current one again
  EXPECT_FALSE(Model<StartPowerModel>().IsStartWithCart.Value());
}

// Three models read the same text under their own keys. Text counts as a date if it is a plain
// whole number from 0 up to the last representable date; otherwise the login falls back to now and
// the other two to 0.
TEST_F(ModelsTest, DateTextsThatAreNoDateGiveTheDefault) {
  const std::string valid = std::to_string(DateTime(2026, 1, 2).Ticks());
  struct Case {
    // No value means the key is absent, which is a different case from a key holding empty text.
    std::optional<std::string> stored;
    bool usable;
  } cases[] = {
      {std::nullopt, false},
      {"", false},
      {"soon", false},
      {"12.5", false},
      {" 42", false},
      {"9223372036854775807", false},   // a 64-bit number, but past the last date
      {"-1", false},                    // before the first
      {"99999999999999999999", false},  // not even 64 bits
      {"0", true},
      {valid, true},
  };
  for (auto& c : cases) {
    // Each launch writes LastLoginDate, so without this wipe a row would start from what the row
    // before it left.
    store.DeleteAll();
    if (c.stored) {
      store.SetString("LastLoginDate", *c.stored);
      store.SetString("StaminaFullTime", *c.stored);
      store.SetString("PiggyBankExpireTime", *c.stored);
    }
    Launch();
    const std::string what = c.stored.value_or("(absent)");
    if (c.usable) {
      // Parsed for usable rows alone: std::stoll throws on "soon", and it reads "12.5" as 12 and "
      // 42" as 42, texts that the models are expected to refuse.
      const int64_t ticks = std::stoll(*c.stored);
      EXPECT_EQ(Model<LoginModel>().LastLoginTime.Ticks(), ticks) << what;
      EXPECT_EQ(Model<StaminaModel>().StaminaFullTicks.Value(), ticks) << what;
      EXPECT_EQ(Model<PiggyBankModel>().ExpireTime.Value(), ticks) << what;
    } else {
      EXPECT_EQ(Model<LoginModel>().LastLoginTime, kNow) << what;
      EXPECT_EQ(Model<StaminaModel>().StaminaFullTicks.Value(), 0) << what;
      EXPECT_EQ(Model<PiggyBankModel>().ExpireTime.Value(), 0) << what;
    }
    // Whatever was there, this launch's time is stored for the next one.
    EXPECT_EQ(store.GetString("LastLoginDate", ""), std::to_string(kNow.Ticks())) << what;
  }
}

TEST_F(ModelsTest, LoginMeasuresTheTimeSinceTheLastLaunch) {
  // Three days and two hours before kNow is 12 June, 12:30. It must be stored before Launch, which
  // replaces the key with the current time.
  store.SetString("LastLoginDate", std::to_string(kNow.AddDays(-3).AddHours(-2).Ticks()));
  Launch();
  EXPECT_EQ(Model<LoginModel>().TimeSinceLastLogin(), TimeSpan(3, 2, 0, 0));
  EXPECT_EQ(Model<LoginModel>().CurrentLoginTime, kNow);
}

TEST_F(ModelsTest, StarsAddSendTheAmountAndClearingKeepsTheRemainder) {
  Launch();
  auto& stars = Model<StarModel>();
  // Ends up holding just 30: the event carries the amount added, not the new total of 2020, and
  // the plain SetValue(1990) before it sends nothing.
  std::vector<int> sent;
  engine::Subscription token =
      ModelsArch::Interface().RegisterEvent<OnStarAddEvent>([&](const OnStarAddEvent& e) { sent.push_back(e.starCount); });
  stars.StarCount.SetValue(1990);
  stars.AddStar(30);
  EXPECT_EQ(stars.StarCount.Value(), 2020);
  // AddStar keeps the total from before the addition here, so old and new values are both at hand
  // afterwards.
  EXPECT_EQ(stars.LastStarCount, 1990);
  EXPECT_EQ(sent, std::vector<int>{30});
  EXPECT_TRUE(stars.IsFull());
  // The return value is the running count for the level, not the amount added: 0 + 4 = 4, then 4 +
  // 2 = 6.
  EXPECT_EQ(stars.AddInGameStar(4), 4);
  EXPECT_EQ(stars.AddInGameStar(2), 6);
  stars.ClearInGameStar();
  EXPECT_EQ(stars.InGameStarCount.Value(), 0);

  // Clearing takes away whole lots of 2000 and keeps the rest: 4100 holds two lots and leaves 100,
  // 2000 leaves 0, and 1999 is below one lot and stays.
  struct Case {
    int before, after;
  } cases[] = {{4100, 100}, {1999, 1999}, {2000, 0}, {0, 0}};
  for (auto& c : cases) {
    stars.StarCount.SetValue(c.before);
    stars.ClearStar();
    EXPECT_EQ(stars.StarCount.Value(), c.after) << c.before;
    // Clearing moves the last count along with the total, unlike AddStar, which leaves it at the
    // old value.
    EXPECT_EQ(stars.LastStarCount, c.after) << c.before;
  }
}

TEST_F(ModelsTest, SpecialGoodsFillAndClearTheChest) {
  Launch();
  auto& cargo = Model<SpecialCargoModel>();
  // The chest is full from 18 on, and clearing keeps the remainder: 20 leaves 2, 37 = 2 * 18 + 1
  // leaves 1, and 17 is not full and stays as it is.
  struct Case {
    int count;
    bool full;
    int afterClear;
  } cases[] = {{17, false, 17}, {18, true, 0}, {20, true, 2}, {37, true, 1}};
  for (auto& c : cases) {
    cargo.SpecialCargoCount.SetValue(c.count);
    EXPECT_EQ(cargo.IsFull(), c.full) << c.count;
    cargo.ClearSpecialCargo();
    EXPECT_EQ(cargo.SpecialCargoCount.Value(), c.afterClear) << c.count;
    EXPECT_EQ(cargo.LastKeyCount, c.afterClear) << c.count;
  }
  cargo.SpecialCargoCount.SetValue(5);
  cargo.InGameSpecialCargo.SetValue(3);
  // Adds the level's 3 to the stored 5, giving 8, and keeps the earlier total of 5 as the last
  // count. Saving does not reset the level's count; that is a separate call.
  cargo.SaveInGameSpecialCargo();
  EXPECT_EQ(cargo.SpecialCargoCount.Value(), 8);
  EXPECT_EQ(cargo.LastKeyCount, 5);
  EXPECT_EQ(cargo.InGameSpecialCargo.Value(), 3);  // cleared by the next level start
  cargo.ClearInGameSpecialCargo();
  EXPECT_EQ(cargo.InGameSpecialCargo.Value(), 0);
}

TEST_F(ModelsTest, PiggyBankFillsToItsCapacityAndSetsTheExpiryOnce) {
  store.SetInt("PiggyBankProgress", 2900);
  Launch();
  auto& piggy = Model<PiggyBankModel>();
  EXPECT_EQ(piggy.LastPiggyBankProgress, 2900);
  // 2900 + 200 would be 3100, but progress is cut off at the capacity of 3000. Reaching it also
  // starts the expiry, two days from this moment.
  piggy.AddPiggyBankProgress(200);
  EXPECT_EQ(piggy.PiggyBankProgress.Value(), 3000);
  EXPECT_EQ(piggy.LastPiggyBankProgress, 2900);
  EXPECT_TRUE(piggy.IsFull());
  const int64_t expiry = kNow.AddDays(2).Ticks();
  EXPECT_EQ(piggy.ExpireTime.Value(), expiry);
  EXPECT_EQ(store.GetString("PiggyBankExpireTime", ""), std::to_string(expiry));

  // Without moving the clock, an expiry that was wrongly set again would have the same value and
  // go unnoticed.
  engine::Clock::Advance(TimeSpan(0, 5, 0, 0));
  piggy.AddPiggyBankProgress(200);
  EXPECT_EQ(piggy.PiggyBankProgress.Value(), 3000);
  // The progress before this second addition was already 3000, so nothing appears to have been
  // gained.
  EXPECT_EQ(piggy.LastPiggyBankProgress, 3000);
  EXPECT_EQ(piggy.ExpireTime.Value(), expiry);  // already full: the expiry stays

  piggy.ClearPiggyBankProgress();
  EXPECT_EQ(piggy.PiggyBankProgress.Value(), 0);
  EXPECT_EQ(piggy.LastPiggyBankProgress, 0);
  EXPECT_EQ(piggy.ExpireTime.Value(), 0);
  // Clearing writes "0" rather than removing the key, and 0 is also what an absent or unusable
  // date reads as.
  EXPECT_EQ(store.GetString("PiggyBankExpireTime", ""), "0");

  EXPECT_TRUE(piggy.HasPopCount());
  // A pop stamped with today's date uses up the chance for the day; before this, no pop had been
  // recorded.
  piggy.LastPopTime.SetValue(engine::Clock::Today().Ticks());
  EXPECT_FALSE(piggy.HasPopCount());
}

// The spins are refilled during launch and depend on the calendar date, not on 24 hours having
// passed: 23:59 on the evening before is under 15 hours ago, yet it gives 3 spins again. Midnight
// of the current day already counts as today.
TEST_F(ModelsTest, LuckyWheelAdSpinsComeBackOnANewDay) {
  struct Case {
    const char* what;
    std::optional<DateTime> lastFreeSpin;
    int storedSpins;
    int spinsAfterLaunch;
  } cases[] = {
      {"never spun", std::nullopt, 0, 3},
      {"spun yesterday evening", DateTime(2026, 6, 14, 23, 59), 0, 3},
      {"spun this morning", DateTime(2026, 6, 15, 0, 0), 1, 1},
      {"spun this afternoon", DateTime(2026, 6, 15, 14, 0), 0, 0},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    // Stored even for the row that never spun, so that its 3 comes from the refill and not from
    // the default for an absent key.
    store.SetInt("LuckyWheelADSpinCount", c.storedSpins);
    if (c.lastFreeSpin) store.SetString("LuckyWheelLastSpinDate", std::to_string(c.lastFreeSpin->Ticks()));
    Launch();
    EXPECT_EQ(Model<LuckyWheelModel>().ADSpinCount.Value(), c.spinsAfterLaunch) << c.what;
    // The refilled count must also reach the store, or the next launch would read the old one.
    EXPECT_EQ(store.GetInt("LuckyWheelADSpinCount", -1), c.spinsAfterLaunch) << c.what;
  }
}

TEST_F(ModelsTest, StartBoostTogglesFollowTheStock) {
  Launch();
  auto& power = Model<StartPowerModel>();
  power.IsStartWithCart.SetValue(true);
  power.IsStartWithMoreTime.SetValue(true);
  power.IsStartWithDoubleStar.SetValue(true);
  power.StartWithMoreTimeCount.SetValue(1);
  power.StartWithDoubleStarsCount.SetValue(-1);
  // A toggle stays on only with a stock above zero: the cart has the default 0 and double stars
  // has -1, so both go off, while more time has 1 and stays on.
  power.AdjustStartPowerUps();
  EXPECT_FALSE(power.IsStartWithCart.Value());
  EXPECT_TRUE(power.IsStartWithMoreTime.Value());
  EXPECT_FALSE(power.IsStartWithDoubleStar.Value());
  // More time is the one toggle still on at this point, so its going off is the work of this call.
  power.PowerUpsOff();
  EXPECT_FALSE(power.IsStartWithMoreTime.Value());
}

TEST_F(ModelsTest, UnlockedThemesAreWrittenOnlyBySave) {
  Launch();
  auto& themes = Model<ThemeModel>();
  // The list is a plain vector, so changing it cannot trigger a write the way SetValue does. Code
  // that unlocks a theme has to call Save afterwards.
  themes.unlockedThemeIds.push_back(2);
  EXPECT_FALSE(store.HasKey("UnlockedThemeIds"));
  themes.Save();
  EXPECT_EQ(store.GetString("UnlockedThemeIds", ""), "[0,2]");
  store.SetInt("ThemeId", 2);
  Launch();
  EXPECT_EQ(Model<ThemeModel>().unlockedThemeIds, (std::vector<int>{0, 2}));
  EXPECT_EQ(Model<ThemeModel>().selectedThemeId.Value(), 2);
  // A damaged list falls back to the first theme instead of stopping the launch.
  store.SetString("UnlockedThemeIds", "[0,");
  Launch();
  EXPECT_EQ(Model<ThemeModel>().unlockedThemeIds, std::vector<int>{0});
}

TEST(ModelsWithoutStore, AModelWithoutThePreferenceStoreSaysSo) {
  class Bare : public engine::Architecture<Bare> {
   protected:
    void Init() override { RegisterModel(std::make_unique<CoinModel>()); }
  };
  // Interface() builds the container, so the error surfaces at the first access and not later,
  // when a coin value is used.
  EXPECT_THROW(Bare::Interface(), std::logic_error);
  // Clears whatever the failed start left behind for this container type.
  Bare::ResetForTests();
}
