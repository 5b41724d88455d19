#pragma once
// The UI root's settings, read from the settings asset "UISettings" (JSON). Members the
// asset leaves out keep the defaults below.

#include <string>

#include "engine/base/json.h"
#include "engine/scene/math.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace Fennix::UI {

// Where panel templates come from.
enum class LoadType {
  Resources = 0,     // packed with the app, there at once
  Addressables = 1,  // loaded by key through the asset system, in a later frame
};

struct UISettings {
  int cullingMask = 32;  // object layer 5 ("UI") only
  std::string sortingLayerName = "UI";
  engine::Vector2 referenceResolution{1080, 1920};
  engine::CanvasScaler::ScreenMatchMode screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  float matchWidthOrHeight = 1;
  engine::Camera::ClearFlags cameraClearFlags = engine::Camera::ClearFlags::DepthOnly;
  float nearClipPlane = 1;
  float farClipPlane = 15;
  LoadType loadType = LoadType::Resources;
  std::string assetPathPrefix = "UI/";

  // The asset "UISettings"; the defaults (with a warning) when it is missing or not an
  // object. Enumerations may be given by value or by name ("Addressables", "Expand",
  // "DepthOnly"); members of the wrong type keep their defaults, with a warning.
  static UISettings Load();
  static UISettings FromJson(const engine::Json& json);
};

}  // namespace Fennix::UI
