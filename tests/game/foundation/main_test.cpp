// The composition root registers the game's services in their fixed order, and the boot
// object brings the app up in its fixed order.

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "game/foundation/game_boot.h"
#include "game/foundation/main.h"
#include "game/foundation/splash.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/json_config_utility.h"
#include "game/foundation/language_model.h"
#include "game/foundation/language_system.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/foundation/pop_msg_system.h"
#include "game/foundation/sec_ticker_utility.h"
#include "game/foundation/table_config_utility.h"
#include "game/foundation/vibration_system.h"
#include "game/home/country_system.h"
#include "game/home/daily_challenge_model.h"
#include "game/home/daily_challenge_system.h"
#include "game/home/experiment_system.h"
#include "game/home/lucky_wheel_system.h"
#include "game/home/piggy_bank_system.h"
#include "game/home/profile_model.h"
#include "game/home/profile_system.h"
#include "game/home/quest_model.h"
#include "game/home/quest_system.h"
#include "game/home/rank_model.h"
#include "game/home/rank_system.h"
#include "game/home/reward_system.h"
#include "game/home/special_cargo_system.h"
#include "game/home/stamina_system.h"
#include "game/home/theme_system.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/box_basic_move_system.h"
#include "game/level/box_drop_system.h"
#include "game/level/cam_system.h"
#include "game/level/drag_system.h"
#include "game/level/fly_object_system.h"
#include "game/level/game_system.h"
#include "game/level/particle_system_system.h"
#include "game/level/praise_system.h"
#include "game/level/public_pool.h"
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
#include "game/services/ad_system.h"
#include "game/services/firebase_system.h"
#include "game/services/iap_model.h"
#include "game/services/iap_system.h"
#include "game/tutorials/guide_system.h"

using engine::ServiceRole;
using Tolvane::Architectures::Main;

namespace {

// One expected entry of the registration list. The type is the key a service is registered under,
// which can be an interface: the preference store appears as IPrefsUtility.
struct Expected {
  std::type_index type;
  ServiceRole role;
};

// Five utilities come first, then 19 models, then 30 systems, 54 in all. The order inside each
// group is compared as well, so a new service must be entered at the exact place where it is
// registered, and the count in ExpectTheFullOrder raised with it.
std::vector<Expected> ExpectedOrder() {
  return {
      {typeid(Tolvane::Utility::AddressablesUtility), ServiceRole::Utility},
      {typeid(Tolvane::Utility::IPrefsUtility), ServiceRole::Utility},
      {typeid(Tolvane::Utility::TableConfigUtility), ServiceRole::Utility},
      {typeid(Tolvane::Utility::JsonConfigUtility), ServiceRole::Utility},
      {typeid(Tolvane::Utility::SecTickerUtility), ServiceRole::Utility},
      {typeid(Tolvane::Models::LoginModel), ServiceRole::Model},
      {typeid(Tolvane::Models::CoinModel), ServiceRole::Model},
      {typeid(Tolvane::Models::LevelModel), ServiceRole::Model},
      {typeid(Tolvane::Models::BoardModel), ServiceRole::Model},
      {typeid(Tolvane::Models::ThemeModel), ServiceRole::Model},
      {typeid(Tolvane::Models::StarModel), ServiceRole::Model},
      {typeid(Tolvane::IAP::IAPModel), ServiceRole::Model},
      {typeid(Tolvane::Models::SettingsModel), ServiceRole::Model},
      {typeid(Tolvane::Localization::LanguageModel), ServiceRole::Model},
      {typeid(Tolvane::Profile::ProfileModel), ServiceRole::Model},
      {typeid(Tolvane::Models::StartPowerModel), ServiceRole::Model},
      {typeid(Tolvane::Models::InGamePowerModel), ServiceRole::Model},
      {typeid(Tolvane::Models::SpecialCargoModel), ServiceRole::Model},
      {typeid(Tolvane::Models::PiggyBankModel), ServiceRole::Model},
      {typeid(Tolvane::Rank::Model::RankModel), ServiceRole::Model},
      {typeid(Tolvane::Models::StaminaModel), ServiceRole::Model},
      {typeid(Tolvane::DailyChallenge::DailyChallengeModel), ServiceRole::Model},
      {typeid(Tolvane::Models::LuckyWheelModel), ServiceRole::Model},
      {typeid(Tolvane::DailyQuest::QuestModel), ServiceRole::Model},
      {typeid(Tolvane::DailyQuest::QuestSystem), ServiceRole::System},
      {typeid(Tolvane::Firebase::FirebaseSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::PublicPool), ServiceRole::System},
      {typeid(Tolvane::Systems::BoardSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::GameSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::SpecialCargoSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::DragSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::BoxBasicMoveSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::BoxDropSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::ParticleSystemSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::ThemeSystem), ServiceRole::System},
      {typeid(Tolvane::Reward::RewardSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::PraiseSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::FlyObjectSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::CountrySystem), ServiceRole::System},
      {typeid(Tolvane::Rank::RankSystem), ServiceRole::System},
      {typeid(Tolvane::Profile::ProfileSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::StaminaSystem), ServiceRole::System},
      {typeid(Tolvane::PopMsg::PopMsgSystem), ServiceRole::System},
      {typeid(Tolvane::DailyChallenge::DailyChallengeSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::PiggyBankSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::CamSystem), ServiceRole::System},
      {typeid(Tolvane::IAP::IAPSystem), ServiceRole::System},
      {typeid(Tolvane::Localization::LanguageSystem), ServiceRole::System},
      {typeid(Tolvane::Audio::AudioSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::VibrationSystem), ServiceRole::System},
      {typeid(Tolvane::Guide::GuideSystem), ServiceRole::System},
      {typeid(Tolvane::AD::ADSystem), ServiceRole::System},
      {typeid(Tolvane::Systems::LuckyWheelSystem), ServiceRole::System},
      {typeid(Tolvane::ABTest::ExperimentSystem), ServiceRole::System},
  };
}

// The architecture is a single shared instance, so each test must leave it reset; otherwise the
// next one would look at services that were already built and used.
class MainTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the services are reset while the headless app still
  // exists.
  void TearDown() override { Main::ResetForTests(); }
  // Constructed before the test body, and so before the first call of Interface in it builds the
  // services.
  engine::HeadlessApp app;
};

// Compares the real registration order with the expected one, place by place. As a plain function
// it can be called at different moments: right after the first access, and again at the end of a
// complete boot. A failed ASSERT leaves only this function, so the calling test goes on.
void ExpectTheFullOrder() {
  auto order = Main::Interface().RegistrationOrder();
  auto expected = ExpectedOrder();
  // Checked before the loop, which indexes the order by the expected list's positions. The number
  // and the length of that list must be changed together.
  ASSERT_EQ(order.size(), 54u);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Services are counted from 1 in the message, so "service 2" is the preference store. The name
    // comes from type_info and may look mangled, depending on the compiler.
    EXPECT_EQ(order[i].key, expected[i].type) << "service " << i + 1 << " is " << order[i].key.name();
    EXPECT_EQ(order[i].role, expected[i].role) << "service " << i + 1;
  }
}

}  // namespace

// The first access to Interface builds everything, and this happens inside ExpectTheFullOrder; the
// checks after it look at the same finished instance.
TEST_F(MainTest, RegistersTheFiftyFourServicesInOrderAndInitialisesThem) {
  ExpectTheFullOrder();
  auto& main = Main::Interface();
  EXPECT_NE(main.GetUtility<Tolvane::Utility::IPrefsUtility>(), nullptr);
  // Lookup goes by the registered key and not by the object's real class, so asking for the
  // concrete type finds nothing. Code that needs the store must ask for IPrefsUtility.
  EXPECT_EQ(main.GetUtility<Tolvane::Utility::PlayerPrefPrefsUtility>(), nullptr)
      << "the store is found only under its interface";
  // One model and one system are taken as samples, to show that services are initialised as well
  // as registered.
  EXPECT_TRUE(main.GetModel<Tolvane::Models::CoinModel>()->Initialized());
  EXPECT_TRUE(main.GetSystem<Tolvane::Systems::GameSystem>()->Initialized());
  EXPECT_FALSE(main.GetModel<Tolvane::Models::BoardModel>()->mLevelConfigs.empty())
      << "the board model reads the shipped level table at start";
}

namespace {
// A view that asks for a service in its creation callback, before the boot routine does.
struct EarlyAsker : engine::Component {
  // The result is thrown away: what counts is that this access builds the architecture before
  // Splash comes to its own services step.
  void Awake() override { Main::Interface().GetModel<Tolvane::Models::CoinModel>(); }
};
}  // namespace

// Boots the app through the Splash component in a headless run, and reads the order of its steps
// from the debug log. The log texts are therefore part of what is tested, and rewording one in
// Splash means changing the list here.
TEST_F(MainTest, BootRunsItsStepsInOrderWithoutErrors) {
  // Created before the content is registered and before any object exists, so the first step and
  // early errors are captured too.
  engine::LogCapture logs;
  Tolvane::RegisterGameContent();
  auto* early = engine::GameObject::Create("Early");
  // Added before Splash, so that its request for a service comes first.
  early->AddComponent<EarlyAsker>();
  auto* boot = engine::GameObject::Create("Splash");
  auto* splash = boot->AddComponent<Tolvane::Controllers::Splash>();
  // Runs the app until Splash reports that it has booted, with a limit so that a boot that hangs
  // fails instead of blocking the run. It is an ASSERT because the list of steps would be
  // incomplete after a timeout.
  ASSERT_TRUE(app.RunUntil([&] { return splash->Booted(); }, 10));
  std::vector<std::string> steps;
  // Keeps the messages that start with "Splash: ", since rfind with position 0 can match only at
  // the beginning, and cuts off those eight characters: "Splash: launcher" becomes "launcher".
  for (auto& m : logs.Messages(engine::LogLevel::Debug))
    if (m.rfind("Splash: ", 0) == 0) steps.push_back(m.substr(8));
  // The whole list is compared, so an extra, missing or swapped step fails. Off the device the
  // consent step is logged as skipped, but it still keeps its place in the order.
  EXPECT_EQ(steps, (std::vector<std::string>{"assets ready", "UI manager", "consent skipped off the device",
                                             "services ready", "text settings", "launcher"}));
  // Counts errors from everything that ran during the boot, not just from Splash.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
  // The early request must not have changed anything: the services still stand in their full,
  // fixed order.
  ExpectTheFullOrder();
}
