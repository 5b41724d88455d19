/*
 * Fills the application container with the objects that the rest of the game looks up by type.
 * Utilities go in first, then models, then systems, and each object is handed over as a
 * unique_ptr, so the container owns it. Nearly all are built without arguments and have to find
 * their collaborators through the container later; the audio system is the exception, as it
 * receives a utility and a callback when it is constructed.
 */
#include "game/foundation/main.h"

#include <memory>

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

namespace Tolvane::Architectures {

// A new service belongs in the group of its kind. Anything fetched by a constructor argument in
// here must already be registered above that line, because the argument is evaluated while this
// method is still running.
void Main::Init() {
  // Has to come before the audio system, whose constructor argument fetches this utility with
  // GetUtility during this same run.
  RegisterUtility(std::make_unique<Utility::AddressablesUtility>());
  // The explicit template argument files the object under the interface, so callers ask for
  // IPrefsUtility and do not depend on the concrete class. The other registrations name no such
  // type and go in under their own class.
  RegisterUtility<Utility::IPrefsUtility>(std::make_unique<Tolvane::Utility::PlayerPrefPrefsUtility>());
  RegisterUtility(std::make_unique<Utility::TableConfigUtility>());
  RegisterUtility(std::make_unique<Utility::JsonConfigUtility>());
  RegisterUtility(std::make_unique<Utility::SecTickerUtility>());
  RegisterModel(std::make_unique<Models::LoginModel>());
  RegisterModel(std::make_unique<Models::CoinModel>());
  RegisterModel(std::make_unique<Models::LevelModel>());
  RegisterModel(std::make_unique<Models::BoardModel>());
  RegisterModel(std::make_unique<Models::ThemeModel>());
  RegisterModel(std::make_unique<Models::StarModel>());
  RegisterModel(std::make_unique<IAP::IAPModel>());
  // The audio system's callback looks this model up by type and reads its Sound value.
  RegisterModel(std::make_unique<Models::SettingsModel>());
  // LocalizedText subscribes to this model's CurrentLanguage. It needs the language system as
  // well: if either lookup gives null, it logs a warning and leaves its text as it was.
  RegisterModel(std::make_unique<Localization::LanguageModel>());
  RegisterModel(std::make_unique<Profile::ProfileModel>());
  RegisterModel(std::make_unique<Models::StartPowerModel>());
  RegisterModel(std::make_unique<Models::InGamePowerModel>());
  RegisterModel(std::make_unique<Models::SpecialCargoModel>());
  RegisterModel(std::make_unique<Models::PiggyBankModel>());
  RegisterModel(std::make_unique<Rank::Model::RankModel>());
  RegisterModel(std::make_unique<Models::StaminaModel>());
  RegisterModel(std::make_unique<DailyChallenge::DailyChallengeModel>());
  RegisterModel(std::make_unique<Models::LuckyWheelModel>());
  RegisterModel(std::make_unique<DailyQuest::QuestModel>());
  // Position here does not mirror the models: the quest system leads the systems although its
  // model closes the models above.
  RegisterSystem(std::make_unique<DailyQuest::QuestSystem>());
  RegisterSystem(std::make_unique<Firebase::FirebaseSystem>());
  RegisterSystem(std::make_unique<Systems::PublicPool>());
  RegisterSystem(std::make_unique<Systems::BoardSystem>());
  RegisterSystem(std::make_unique<Systems::GameSystem>());
  RegisterSystem(std::make_unique<Systems::SpecialCargoSystem>());
  RegisterSystem(std::make_unique<Systems::DragSystem>());
  RegisterSystem(std::make_unique<Systems::BoxBasicMoveSystem>());
  RegisterSystem(std::make_unique<Systems::BoxDropSystem>());
  RegisterSystem(std::make_unique<Systems::ParticleSystemSystem>());
  RegisterSystem(std::make_unique<Systems::ThemeSystem>());
  RegisterSystem(std::make_unique<Reward::RewardSystem>());
  RegisterSystem(std::make_unique<Systems::PraiseSystem>());
  RegisterSystem(std::make_unique<Systems::FlyObjectSystem>());
  RegisterSystem(std::make_unique<Systems::CountrySystem>());
  RegisterSystem(std::make_unique<Rank::RankSystem>());
  RegisterSystem(std::make_unique<Profile::ProfileSystem>());
  RegisterSystem(std::make_unique<Systems::StaminaSystem>());
  RegisterSystem(std::make_unique<PopMsg::PopMsgSystem>());
  RegisterSystem(std::make_unique<DailyChallenge::DailyChallengeSystem>());
  RegisterSystem(std::make_unique<Systems::PiggyBankSystem>());
  RegisterSystem(std::make_unique<Systems::CamSystem>());
  RegisterSystem(std::make_unique<IAP::IAPSystem>());
  // Holds the table that LocalizedText reads. On a switch the table is loaded before the model's
  // value changes, so listeners woken by the change already find the new texts.
  RegisterSystem(std::make_unique<Localization::LanguageSystem>());
  // The sound setting is read at every call, not copied now.
  RegisterSystem(std::make_unique<Audio::AudioSystem>(GetUtility<Utility::AddressablesUtility>(), [] {
    // Captures nothing and goes through the static Interface(), so the callback holds no pointer
    // to the container or the model.
    auto* settings = Main::Interface().GetModel<Models::SettingsModel>();
    // Without a settings model the answer is false, and the short circuit keeps Sound from being
    // read through null. With the model present, the answer is the current value of Sound.
    return settings && settings->Sound.Value();
  }));
  RegisterSystem(std::make_unique<Systems::VibrationSystem>());
  RegisterSystem(std::make_unique<Guide::GuideSystem>());
  RegisterSystem(std::make_unique<AD::ADSystem>());
  RegisterSystem(std::make_unique<Systems::LuckyWheelSystem>());
  RegisterSystem(std::make_unique<ABTest::ExperimentSystem>());
}

}  // namespace Tolvane::Architectures
