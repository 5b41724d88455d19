/*
 * Makes a named object, applies the scene-load flag, and returns the callback component added to
 * it.
 */
#include "game/ui_framework/simple_mono.h"

#include "engine/scene/game_object.h"

SimpleMono* SimpleMono::Create(const std::string& name, bool dontDestroyOnLoad) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetDontDestroyOnLoad(dontDestroyOnLoad);
  return object->AddComponent<SimpleMono>();
}
