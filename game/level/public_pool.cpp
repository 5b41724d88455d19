/*
 * Builds one pool per asset key, each with a factory that instantiates the key's template and a
 * recycle hook that moves the object under the bin and resets it. Both hooks hold a pointer to
 * this system, so it must outlive any use of its pools.
 */
#include "game/level/public_pool.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "game/foundation/addressables_utility.h"

namespace Tolvane::Systems {

using engine::GameObject;

namespace {

// What a pool hands out from a new instance of its template.
template <class T>
T* ItemOf(GameObject* instance) {
  // A pool of plain objects hands out the instance itself; otherwise the part on the root wins
  // over one on a child.
  if constexpr (std::is_same_v<T, GameObject>) {
    return instance;
  } else {
    if (T* item = instance->GetComponent<T>()) return item;
    return instance->GetComponentInChildren<T>(true);
  }
}

template <class T>
GameObject* ObjectOf(T* item) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return item;
  } else {
    return item->GetGameObject();
  }
}

// The whole reset for items without an OnReset. Colour, scale and text stay as the last user left
// them, so the next user sets them anew.
template <class T>
void Hide(T* item) {
  ObjectOf(item)->SetActive(false);
}

}  // namespace

GameObject* PublicPool::Instantiate(const std::string& key, bool& missLogged) {
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  auto found = loader ? loader->Load<Fennix::Interface::GameObjectTemplate>(key) : std::nullopt;
  if (!found) {
    // The flag belongs to one pool and is never cleared, so a missing template is logged once, not
    // at every failed make.
    if (!missLogged) engine::Log::Warning("PublicPool: no template " + key);
    missLogged = true;
    return nullptr;
  }
  return found->Instantiate();
}

void PublicPool::ToBin(GameObject* object) const { object->GetTransform()->SetParent(bin_.Get()); }

template <class T>
std::unique_ptr<PublicPool::Pool<T>> PublicPool::MakePool(const std::string& key, int maxCount, void (*reset)(T*)) {
  // Shared by the check below and the factory: a miss reported now keeps the factory quiet later.
  auto missLogged = std::make_shared<bool>(false);
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  if (!loader || !loader->Load<Fennix::Interface::GameObjectTemplate>(key)) {
    engine::Log::Warning("PublicPool: no template " + key);
    *missLogged = true;
  }
  // The template is looked up at every make, so one registered after boot still serves.
  auto factory = [this, key, missLogged]() -> T* {
    GameObject* instance = Instantiate(key, *missLogged);
    if (!instance) return nullptr;
    T* item = ItemOf<T>(instance);
    // The instance already stands in the scene, so it is destroyed before null is returned.
    if (!item) {
      engine::Log::Error("PublicPool: template " + key + " lacks the pooled part");
      engine::Destroy(instance);
    }
    return item;
  };
  auto onRecycle = [this, reset](T* item) {
    ToBin(ObjectOf(item));
    reset(item);
  };
  return std::make_unique<Pool<T>>(factory, onRecycle, 0, maxCount);
}

void PublicPool::Init() {
  BoxPool = MakePool<Game::NormalBoxCtrl>("NormalBox", MaxCount, [](Game::NormalBoxCtrl* b) { b->OnReset(); });
  SingleBoxPool = MakePool<Game::SingleBoxCtrl>("SingleBox", MaxCount, [](Game::SingleBoxCtrl* b) { b->OnReset(); });
  CargoPool = MakePool<Game::CargoCtrl>("Cargo", MaxCargoCount, [](Game::CargoCtrl* c) { c->OnReset(); });
  ADLockerPool = MakePool<UI::UIComponent::Game::ADLocker>(
      "ADLocker", MaxCount, [](UI::UIComponent::Game::ADLocker* l) { l->OnReset(); });
  PraisePool = MakePool<engine::Text>("PraiseText", MaxCount, &Hide<engine::Text>);
  CoinPool = MakePool<GameObject>("Coin", MaxCount, &Hide<GameObject>);
  CommonRewardPool = MakePool<engine::Image>("CommonReward", MaxCount, &Hide<engine::Image>);
  SpecialCargoPsPool = MakePool<GameObject>("CargoBlink", MaxCount, &Hide<GameObject>);
  TrailUIPool = MakePool<engine::ParticleEffect>("Trail_UI", MaxCount, &Hide<engine::ParticleEffect>);
  StarPool = MakePool<GameObject>("Star", MaxCount, &Hide<GameObject>);
}

}  // namespace Tolvane::Systems
