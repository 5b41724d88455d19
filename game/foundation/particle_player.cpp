/*
 * Plays named particle effects from per-name request queues, reusing one live instance per name.
 * AddParticle only queues; the driver made by Init calls Step every frame, which takes the front
 * request of each waiting queue and hands it to Play. Play gets its instance from
 * GetParticleSystem, which builds it from the template that GetTemplate loads and remembers.
 * Without Init nothing leaves the queues, since Step has no other caller.
 */
#include "game/foundation/particle_player.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Fennix::Particle {

AbstractParticleSystemSystem::~AbstractParticleSystemSystem() {
  // The driver may outlive the player; it must not call into it afterwards.
  if (ParticlesCtrl* ctrl = particlesCtrl_.Get()) ctrl->updateAction = nullptr;
}

void AbstractParticleSystemSystem::Init() {
  // A second call while the driver lives does nothing; once the driver is destroyed the handle
  // reads null and a new call builds another.
  if (particlesCtrl_.Get()) return;
  engine::GameObject* object = engine::GameObject::Create("Particles");
  object->SetDontDestroyOnLoad(true);
  ParticlesCtrl* ctrl = object->AddComponent<ParticlesCtrl>();
  ctrl->updateAction = [this] { Step(); };
  particlesCtrl_ = ctrl;
}

engine::GameObject* AbstractParticleSystemSystem::ParticlesObject() const {
  ParticlesCtrl* ctrl = particlesCtrl_.Get();
  return ctrl ? ctrl->GetGameObject() : nullptr;
}

std::deque<ParticleInfo>* AbstractParticleSystemSystem::QueueOf(const std::string& name) {
  for (auto& [queued, queue] : particleQueue_)
    if (queued == name) return &queue;
  return nullptr;
}

int AbstractParticleSystemSystem::PendingCount(const std::string& name) const {
  for (const auto& [queued, queue] : particleQueue_)
    if (queued == name) return static_cast<int>(queue.size());
  return 0;
}

void AbstractParticleSystemSystem::AddParticle(const std::string& name, engine::Vector3 pos, float scale,
                                               BeforePlay beforePlay) {
  std::deque<ParticleInfo>* queue = QueueOf(name);
  // Adding a name can move every entry of the vector, so a pointer from QueueOf holds only until
  // the next new name.
  if (!queue) queue = &particleQueue_.emplace_back(name, std::deque<ParticleInfo>{}).second;
  queue->push_back(ParticleInfo{pos, scale, std::move(beforePlay)});
}

void AbstractParticleSystemSystem::Step() {
  // By index: a before-play action may queue more requests (and new names) meanwhile.
  for (std::size_t i = 0; i < particleQueue_.size(); ++i) {
    std::deque<ParticleInfo>& queue = particleQueue_[i].second;
    if (queue.empty()) continue;
    // The request is moved out, and the name copied, before Play: a before-play action that queues
    // a new name can reallocate particleQueue_ and leave `queue` dangling. With three requests for
    // A and one for B, the first step plays A and B, the next two play A alone.
    ParticleInfo info = std::move(queue.front());
    queue.pop_front();
    const std::string name = particleQueue_[i].first;
    Play(name, info);
  }
}

std::optional<Fennix::Interface::GameObjectTemplate> AbstractParticleSystemSystem::GetTemplate(
    const std::string& name) {
  if (auto it = templateCache_.find(name); it != templateCache_.end()) return it->second;
  const std::string key = Path() + name;
  std::optional<Fennix::Interface::GameObjectTemplate> found;
  if (Fennix::Interface::IAssetLoader* loader = Loader()) found = loader->Load<Fennix::Interface::GameObjectTemplate>(key);
  // Logged once: the miss is remembered, so later requests for the name drop quietly.
  if (!found) engine::Log::Error("Particle template not found: " + key);
  templateCache_.emplace(name, found);
  return found;
}

engine::GameObject* AbstractParticleSystemSystem::InstantiateTemplate(const std::string& name) {
  auto tpl = GetTemplate(name);
  return tpl ? tpl->Instantiate() : nullptr;
}

engine::ParticleEffect* AbstractParticleSystemSystem::GetParticleSystem(const std::string& name) {
  if (auto it = particlesCache_.find(name); it != particlesCache_.end()) {
    // A destroyed instance reads null here, so a fresh one is built below and replaces the entry.
    if (engine::ParticleEffect* live = it->second.Get()) return live;
  }
  auto tpl = GetTemplate(name);
  if (!tpl) return nullptr;
  engine::GameObject* parent = ParticlesObject();
  engine::GameObject* copy = tpl->Instantiate(parent ? parent->GetTransform() : nullptr);
  if (!copy) return nullptr;  // the builder failed; Templates logged it
  engine::ParticleEffect* effect = copy->GetComponent<engine::ParticleEffect>();
  if (!effect) effect = copy->GetComponentInChildren<engine::ParticleEffect>(true);
  if (!effect) {
    engine::Log::Error("Particle template has no effect: " + Path() + name);
    engine::Destroy(copy);
    // Treated as missing from now on.
    templateCache_[name] = std::nullopt;
    return nullptr;
  }
  // In world space, particles already emitted stay where they are when the next request moves the
  // instance.
  effect->Settings().simulationSpace = engine::ParticleSimulationSpace::World;
  // The object switches itself off when the effect ends, which is why Play has to activate it
  // first.
  effect->Settings().stopAction = engine::ParticleStopAction::Disable;
  particlesCache_[name] = effect;
  return effect;
}

void AbstractParticleSystemSystem::Play(const std::string& name, const ParticleInfo& info) {
  engine::ParticleEffect* effect = GetParticleSystem(name);
  if (!effect) return;
  engine::GameObject* object = effect->GetGameObject();
  object->SetActive(true);
  engine::Transform* transform = object->GetTransform();
  transform->SetLocalScale(engine::Vector3::One() * info.scale);
  transform->SetPosition(info.pos);
  // Runs after placing and before playing, so the action can still override position and scale.
  if (info.beforePlay) info.beforePlay(effect);
  effect->Play();
}

}  // namespace Fennix::Particle
