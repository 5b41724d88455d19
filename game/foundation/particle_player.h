#pragma once
// The effect player: one live instance per effect name, made from the template of that
// name on first use and replayed at every request. Requests queue per name and the
// driver object "Particles" plays at most one per name each frame, so a burst of
// requests for one effect spreads over consecutive frames.
//
//   class MyEffects : public AbstractParticleSystemSystem { ... Loader(), Path() ... };
//   effects.Init();                                   // creates the driver
//   effects.AddParticle("Paired_UI", pos, 1.0f);      // plays in the driver's next step

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/addressables_utility.h"

namespace Fennix::Particle {

// One play request.
struct ParticleInfo {
  engine::Vector3 pos;  // world position
  float scale = 1;      // uniform scale
  std::function<void(engine::ParticleEffect*)> beforePlay;  // may be empty
};

// The driver: runs the player's step once per frame.
class ParticlesCtrl final : public engine::Component {
 public:
  std::function<void()> updateAction;

 protected:
  void Update() override {
    if (updateAction) updateAction();
  }
};

class AbstractParticleSystemSystem {
 public:
  using BeforePlay = std::function<void(engine::ParticleEffect*)>;

  AbstractParticleSystemSystem() = default;
  virtual ~AbstractParticleSystemSystem();
  AbstractParticleSystemSystem(const AbstractParticleSystemSystem&) = delete;
  AbstractParticleSystemSystem& operator=(const AbstractParticleSystemSystem&) = delete;

  // Creates the driver object "Particles" (kept across scene loads). Needs a world.
  void Init();
  // Queues a request; the driver plays it in a later step.
  void AddParticle(const std::string& name, engine::Vector3 pos, float scale, BeforePlay beforePlay = {});
  // A free-standing copy of the template (not cached, not managed), or null.
  engine::GameObject* InstantiateTemplate(const std::string& name);
  // The template of `name`, loaded once by the key Path() + name; a miss is logged once
  // and remembered.
  std::optional<Fennix::Interface::GameObjectTemplate> GetTemplate(const std::string& name);
  // The one live instance of `name` under "Particles" (simulating in world space,
  // deactivating itself when done), made on first use; null without a template.
  engine::ParticleEffect* GetParticleSystem(const std::string& name);
  // Activates, places, scales and restarts the instance; a name without a template
  // plays nothing.
  void Play(const std::string& name, const ParticleInfo& info);

  engine::GameObject* ParticlesObject() const;
  // Requests still waiting for `name`.
  int PendingCount(const std::string& name) const;

 protected:
  virtual Fennix::Interface::IAssetLoader* Loader() const = 0;
  virtual std::string Path() const = 0;

 private:
  // One request per name with a waiting queue.
  void Step();
  std::deque<ParticleInfo>* QueueOf(const std::string& name);

  std::map<std::string, engine::Handle<engine::ParticleEffect>> particlesCache_;
  std::map<std::string, std::optional<Fennix::Interface::GameObjectTemplate>> templateCache_;
  engine::Handle<ParticlesCtrl> particlesCtrl_;
  // Names in the order of their first request.
  std::vector<std::pair<std::string, std::deque<ParticleInfo>>> particleQueue_;
};

}  // namespace Fennix::Particle
