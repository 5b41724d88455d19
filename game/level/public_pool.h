#pragma once
// The pools of every scene object a level makes and drops many times: shelves, single
// boxes, goods, padlocks, praise words, flying coins, reward icons, the special good's
// sparkle, UI trails and stars. Idle objects wait under the bin, inactive.

#include <memory>
#include <string>

#include "engine/app/architecture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/mono_pool.h"
#include "game/level/ad_locker.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"

namespace Tolvane::Systems {

class PublicPool : public engine::ISystem {
 public:
  template <class T>
  using Pool = Fennix::Pool::MonoPool<T>;

  // Most idle objects kept per pool; goods have their own, larger limit.
  static constexpr int MaxCount = 15;
  static constexpr int MaxCargoCount = 50;

  // Built at initialisation in this order, each over the template of its asset key.
  std::unique_ptr<Pool<Game::NormalBoxCtrl>> BoxPool;                       // "NormalBox"
  std::unique_ptr<Pool<Game::SingleBoxCtrl>> SingleBoxPool;                 // "SingleBox"
  std::unique_ptr<Pool<Game::CargoCtrl>> CargoPool;                         // "Cargo"
  std::unique_ptr<Pool<UI::UIComponent::Game::ADLocker>> ADLockerPool;      // "ADLocker"
  std::unique_ptr<Pool<engine::Text>> PraisePool;                           // "PraiseText"
  std::unique_ptr<Pool<engine::GameObject>> CoinPool;                       // "Coin"
  std::unique_ptr<Pool<engine::Image>> CommonRewardPool;                    // "CommonReward"
  std::unique_ptr<Pool<engine::GameObject>> SpecialCargoPsPool;             // "CargoBlink"
  std::unique_ptr<Pool<engine::ParticleEffect>> TrailUIPool;                // "Trail_UI"
  std::unique_ptr<Pool<engine::GameObject>> StarPool;                       // "Star"

  // Builds the ten pools, all empty. A pool whose template is missing logs it and gives
  // null until the template is there.
  void Init() override;

  // The play scene hands its bin over when it is built.
  void SetBin(engine::Transform* bin) { bin_ = bin; }
  engine::Transform* Bin() const { return bin_.Get(); }

 private:
  template <class T>
  std::unique_ptr<Pool<T>> MakePool(const std::string& key, int maxCount, void (*reset)(T*));
  engine::GameObject* Instantiate(const std::string& key, bool& missLogged);
  void ToBin(engine::GameObject* object) const;

  engine::Handle<engine::Transform> bin_;
};

}  // namespace Tolvane::Systems
