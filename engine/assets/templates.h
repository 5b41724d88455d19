#pragma once
// Scene-object templates: builder functions registered under their asset key. Layout
// numbers live in the builder, one place per template. Instantiating runs the builder
// inside a construction scope, so every Awake sees all the template's components.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Templates {
 public:
  // The builder creates the template's root under `parent` (may be null) and returns it.
  using Builder = std::function<GameObject*(Transform* parent)>;

  static void Register(const std::string& key, Builder builder);
  static bool Has(const std::string& key);
  // A new copy, or null (with a logged error) when the key is unknown or the builder fails.
  static GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
  static std::vector<std::string> Keys();
  static void Clear();
};

}  // namespace engine
