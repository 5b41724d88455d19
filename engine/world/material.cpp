/*
 * Stores a material's named floats and ints in two separate maps, so one name can hold a value of
 * each kind; reading a missing name returns the fallback and adds no entry.
 */
#include "engine/world/material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
  // The map's transparent comparator searches by string_view directly, so a string is built only
  // when a new name is inserted.
  auto it = floats_.find(name);
  if (it != floats_.end()) it->second = value;
  else floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : fallback;
}

void Material::SetInt(std::string_view name, int value) {
  auto it = ints_.find(name);
  if (it != ints_.end()) it->second = value;
  else ints_.emplace(std::string(name), value);
}

int Material::GetInt(std::string_view name, int fallback) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : fallback;
}

}  // namespace engine
