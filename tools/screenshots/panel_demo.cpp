// Panels rendered offscreen for the README and for a look at their layout:
//   panel_demo OUT.png            the pause pop-up over the in-level screen, a toast, an effect
//   panel_demo OUT.png rewards    the reward reveal of three rewards out of a level chest

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/sdl/sdl_app.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/game_boot.h"
#include "game/foundation/main.h"
#include "game/foundation/pop_msg_system.h"
#include "game/level/ui_game.h"
#include "game/level/ui_pause.h"
#include "game/level/ui_rewards.h"
#include "game/ui_framework/ui_manager.h"

namespace {

// Opens the screens one after the other, a few frames apart.
class Director : public engine::Component {
 public:
  bool rewards = false;

 protected:
  void Update() override {
    auto* ui = Fennix::UI::UIManager::I();
    if (rewards) {
      if (++frame_ == 2) {
        using Tolvane::Reward::Reward;
        using Tolvane::Reward::RewardType;
        const std::vector<Reward> won = {{RewardType::coin, 200}, {RewardType::hammer, 1}, {RewardType::start_cart, 2}};
        ui->ShowUI<Tolvane::UI::UIPanel::UIRewards>([won](Tolvane::UI::UIPanel::UIRewards* panel) {
          panel->Init(won, true, Tolvane::UI::UIPanel::ChestType::LevelChest);
        });
      }
      return;
    }
    switch (++frame_) {
      case 2: ui->ShowUI<Tolvane::UI::UIPanel::UIGame>(); break;
      case 40: ui->ShowUI<Tolvane::UI::UIPanel::UIPause>(); break;
      case 60:
        if (auto* toasts = Tolvane::Architectures::Main::Interface().GetSystem<Tolvane::PopMsg::PopMsgSystem>())
          toasts->Show("Paused");
        if (auto* fx = engine::Templates::Instantiate("Fireworks", ui->GetCustomLayer("FlyLayer", 990)->GetTransform())) {
          fx->GetTransform()->SetLocalPosition({0, 300, 0});
          for (auto* effect : fx->GetComponentsInChildren<engine::ParticleEffect>()) effect->Play();
        }
        break;
      default: break;
    }
  }

 private:
  int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool rewards = argc == 3 && std::string(argv[2]) == "rewards";
  if (argc < 2 || argc > 3 || (argc == 3 && !rewards)) {
    std::fprintf(stderr, "usage: panel_demo OUT.png [rewards]\n");
    return 2;
  }
  engine::RuntimeOptions options;
  options.offscreen = true;
  options.width = 540;
  options.height = 960;
  options.frames = rewards ? 200 : 100;
  options.fixedDt = true;
  options.memoryOnlyPrefs = true;
  options.screenshotPath = argv[1];
  return engine::sdl::RunGame(options, [rewards] {
    Tolvane::RegisterGameContent();
    Fennix::UI::UIManager::Init();
    Fennix::UI::UIManager::LockInput(false);
    Tolvane::Architectures::Main::Interface();
    engine::GameObject::Create("Director")->AddComponent<Director>()->rewards = rewards;
  });
}
