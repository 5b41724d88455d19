/*
 * Keeps services in a list ordered by registration, with an index from type key to the newest
 * entry for that key. Start lets Init fill the list through Add, then initialises models before
 * systems, so a system's Init can rely on models registered by then. Release walks the same list
 * backwards.
 */
#include "engine/app/architecture.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"

namespace engine {

IArchitecture& IInitializableService::GetArchitecture() const {
  if (architecture_ == nullptr) {
    throw std::logic_error("service used before it was registered in the container");
  }
  return *architecture_;
}

IArchitecture::~IArchitecture() { ReleaseServices(); }

void IArchitecture::Start() {
  Init();
  // Index loops: an Init may register further services, which the same pass then reaches.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].role == ServiceRole::Model) InitEntry(i);
  }
  // Set only after the loop: a model added during the pass is picked up by the loop itself, while
  // one added later, say from a system's Init, is initialised by Add.
  modelPassDone_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].role == ServiceRole::System) InitEntry(i);
  }
  systemPassDone_ = true;
}

void IArchitecture::ReleaseServices() {
  while (!entries_.empty()) {
    // Unlink first, so a destructor that still looks services up never finds a dead one.
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    auto it = byKey_.find(entry.key);
    // After the pop, size() equals the removed entry's index, so a match means the key still
    // pointed at it. With one key registered at 0 and then 2, popping 2 erases the key, and the
    // older service at 0 does not become visible again.
    if (it != byKey_.end() && it->second == entries_.size()) byKey_.erase(it);
    entry.owner.reset();
  }
  byKey_.clear();
}

void IArchitecture::Add(std::type_index key, ServiceRole role, std::shared_ptr<void> owner, void* keyed,
                        IInitializableService* service) {
  if (!owner) {
    Log::Error(std::string("Ignored the registration of an empty service: ") + key.name());
    return;
  }
  if (service != nullptr) service->architecture_ = this;
  if (auto it = byKey_.find(key); it != byKey_.end()) entries_[it->second].replaced = true;
  entries_.push_back(Entry{key, role, std::move(owner), keyed, service});
  const std::size_t index = entries_.size() - 1;
  byKey_.insert_or_assign(key, index);
  const bool passDone = role == ServiceRole::Model ? modelPassDone_ : systemPassDone_;
  if (service != nullptr && passDone) InitEntry(index);
}

void* IArchitecture::Find(std::type_index key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : entries_[it->second].keyed;
}

void IArchitecture::InitEntry(std::size_t index) {
  const Entry& entry = entries_[index];
  IInitializableService* service = entry.service;
  if (entry.replaced || service == nullptr || service->initialized_) return;
  // entries_ may grow inside Init; touch only the service afterwards.
  service->Init();
  service->initialized_ = true;
}

std::vector<ServiceRegistration> IArchitecture::RegistrationOrder() const {
  std::vector<ServiceRegistration> order;
  for (const Entry& entry : entries_) {
    if (!entry.replaced) order.push_back({entry.key, entry.role});
  }
  return order;
}

}  // namespace engine
