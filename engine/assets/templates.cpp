/*
 * Maps string keys to builder functions and runs them on request; registering a key again replaces
 * its builder. Instantiate returns null for an unknown key or a builder that throws a standard
 * exception, logging either case.
 */
#include "engine/assets/templates.h"

#include <exception>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
  // Created on the first call, so registration also works from static initialisers in other source
  // files.
  static std::map<std::string, Templates::Builder> r;
  return r;
}
}  // namespace

void Templates::Register(const std::string& key, Builder builder) { Registry()[key] = std::move(builder); }
bool Templates::Has(const std::string& key) { return Registry().count(key) > 0; }
void Templates::Clear() { Registry().clear(); }

std::vector<std::string> Templates::Keys() {
  std::vector<std::string> out;
  for (auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

GameObject* Templates::Instantiate(const std::string& key, Transform* parent) {
  auto it = Registry().find(key);
  if (it == Registry().end()) {
    Log::Error("Template not found: " + key);
    return nullptr;
  }
  GameObject* root = nullptr;
  // Declared outside the try block so that the handler can still reach it to call DestroyBuilt.
  World::ConstructionScope scope;
  try {
    root = it->second(parent);
  } catch (const std::exception& e) {
    scope.DestroyBuilt();
    Log::Error("Template " + key + " failed to build: " + e.what());
    return nullptr;
  }
  if (!root) Log::Error("Template " + key + " built nothing");
  return root;
}

}  // namespace engine
