#pragma once
// Loading run-time data by key. `Load<T>` reads the asset under a key as T: JSON-backed
// records through their from_json, and the kinds below by their own readers. A miss or a
// failed read gives nothing; the readers log what failed, callers decide what follows.

#include <optional>
#include <string>

#include "engine/app/architecture.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/image_info.h"
#include "engine/assets/templates.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/sprite.h"
#include "engine/tasks/task.h"

namespace Fennix::Interface {

class IAssetLoader;

// A plain text asset.
struct TextAsset {
  std::string text;
};

// A scene-object template; instantiate it as many times as needed.
struct GameObjectTemplate {
  std::string key;
  engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const {
    return engine::Templates::Instantiate(key, parent);
  }
};

// A sound clip, played by key.
struct AudioClip {
  std::string key;
};

// How T is read from an asset. Records with from_json need nothing more.
template <class T>
struct AssetReader {
  static std::optional<T> Read(const std::string& key) {
    auto json = engine::AssetCatalogue::LoadJson(key);
    if (!json) return std::nullopt;
    try {
      return json->template get<T>();
    } catch (const std::exception& e) {
      engine::Log::Error("Asset " + key + " does not match its type: " + e.what());
      return std::nullopt;
    }
  }
};

template <>
struct AssetReader<TextAsset> {
  static std::optional<TextAsset> Read(const std::string& key) {
    auto text = engine::AssetCatalogue::LoadText(key);
    if (!text) return std::nullopt;
    return TextAsset{std::move(*text)};
  }
};

template <>
struct AssetReader<GameObjectTemplate> {
  static std::optional<GameObjectTemplate> Read(const std::string& key) {
    if (!engine::Templates::Has(key)) return std::nullopt;
    return GameObjectTemplate{key};
  }
};

template <>
struct AssetReader<engine::Sprite> {
  static std::optional<engine::Sprite> Read(const std::string& key) { return engine::SpriteFromImage(key); }
};

template <>
struct AssetReader<AudioClip> {
  static std::optional<AudioClip> Read(const std::string& key) {
    if (!engine::AssetCatalogue::Exists(key)) return std::nullopt;
    return AudioClip{key};
  }
};

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;
  template <class T>
  std::optional<T> Load(const std::string& path) {
    return AssetReader<T>::Read(path);
  }
};

}  // namespace Fennix::Interface

namespace Tolvane::Utility {

class AddressablesUtility : public Fennix::Interface::IAssetLoader, public engine::IUtility {
 public:
  // Indexes the asset folder (unless the backend already has) and completes on the next
  // frame, as the catalogue's initialisation does.
  static engine::Task<void> Init();
  // Loads the text-rendering settings and installs them before any text is drawn.
  static void InitTextSettings();
  // Starts a single-mode load of a scene, activated once loaded.
  std::shared_ptr<engine::SceneLoadOperation> LoadScene(const std::string& sceneName);
};

}  // namespace Tolvane::Utility
