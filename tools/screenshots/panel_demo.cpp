// A pop-up over the in-level screen with a toast and an effect, rendered offscreen for
// the README: panel_demo OUT.png

#include <cstdio>
#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/sdl/sdl_app.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/game_boot.h"
#include "game/foundation/main.h"
#include "game/foundation/pop_msg_system.h"
#include "game/level/ui_game.h"
#include "game/level/ui_pause.h"
#include "game/ui_framework/ui_manager.h"

namespace {

// Opens the screens one after the other, a few frames apart.
class Director : public engine::Component {
 protected:
  void Update() override {
    auto* ui = Fennix::UI::UIManager::I();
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
  if (argc != 2) {
    std::fprintf(stderr, "usage: panel_demo OUT.png\n");
    return 2;
  }
  engine::RuntimeOptions options;
  options.offscreen = true;
  options.width = 540;
  options.height = 960;
  options.frames = 100;
  options.fixedDt = true;
  options.memoryOnlyPrefs = true;
  options.screenshotPath = argv[1];
  return engine::sdl::RunGame(options, [] {
    Tolvane::RegisterGameContent();
    Fennix::UI::UIManager::Init();
    Fennix::UI::UIManager::LockInput(false);
    Tolvane::Architectures::Main::Interface();
    engine::GameObject::Create("Director")->AddComponent<Director>();
  });
}
