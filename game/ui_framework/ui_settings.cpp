/*
 * Turns the "UISettings" JSON asset into a settings struct and copes with missing or unusable
 * entries. FromJson starts from the struct's defaults and lets one reader per kind of value
 * overwrite a member when the JSON holds something it can use, so a member of the wrong type costs
 * that member alone. Enumerations differ: an unknown value is passed on for the user of the
 * setting to judge.
 */
#include "game/ui_framework/ui_settings.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"

namespace Fennix::UI {
namespace {

using engine::Json;

void Complain(const char* member) { engine::Log::Warning(std::string("UISettings: ignoring ") + member + ", wrong type"); }

template <class T>
void ReadPlain(const Json& json, const char* member, T& out) {
  // A missing member and an explicit null mean the same: the default already in out stays, without
  // a warning.
  auto it = json.find(member);
  if (it == json.end() || it->is_null()) return;
  std::optional<T> value = engine::TryFromJson<T>(*it);
  if (value) out = std::move(*value);
  else Complain(member);
}

// An enumeration by its integer value or one of its names. Values outside the names
// are kept as they are: whoever uses the setting decides what an unknown value means.
template <class E, size_t N>
void ReadEnum(const Json& json, const char* member, E& out, const std::array<std::pair<std::string_view, E>, N>& names) {
  auto it = json.find(member);
  if (it == json.end() || it->is_null()) return;
  // There is no range check: 7 for an enumeration with three names comes out as 7. A number
  // written as 1.0 is not an integer to the JSON library and ends in the wrong-type warning.
  if (it->is_number_integer()) {
    out = static_cast<E>(it->get<int>());
    return;
  }
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    for (auto& [name, value] : names)
      if (name == text) {
        out = value;
        return;
      }
    engine::Log::Warning(std::string("UISettings: unknown ") + member + " \"" + text + "\"");
    // Names must match in case too, so "resources" for loadType gives -1, which UIManager::Init
    // then refuses with an exception where a kept default would have hidden the mistake.
    out = static_cast<E>(-1);
    return;
  }
  Complain(member);
}

// Takes [1080, 1920] or {"x": 1080, "y": 1920}. An array of another length, or a part that is not
// a number, leaves out unchanged, so a size is never half replaced.
void ReadSize(const Json& json, const char* member, engine::Vector2& out) {
  auto it = json.find(member);
  if (it == json.end() || it->is_null()) return;
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  } else if (it->is_object() && it->contains("x") && it->contains("y") && (*it)["x"].is_number() &&
             (*it)["y"].is_number()) {
    out = {(*it)["x"].get<float>(), (*it)["y"].get<float>()};
  } else {
    Complain(member);
  }
}

}  // namespace

UISettings UISettings::FromJson(const Json& json) {
  UISettings s;
  if (!json.is_object()) {
    engine::Log::Warning("UISettings: not an object, using the defaults");
    return s;
  }
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  using Clear = engine::Camera::ClearFlags;
  ReadPlain(json, "cullingMask", s.cullingMask);
  ReadPlain(json, "sortingLayerName", s.sortingLayerName);
  ReadSize(json, "referenceResolution", s.referenceResolution);
  ReadEnum(json, "screenMatchMode", s.screenMatchMode,
           std::array<std::pair<std::string_view, Mode>, 3>{
               {{"MatchWidthOrHeight", Mode::MatchWidthOrHeight}, {"Expand", Mode::Expand}, {"Shrink", Mode::Shrink}}});
  ReadPlain(json, "matchWidthOrHeight", s.matchWidthOrHeight);
  ReadEnum(json, "cameraClearFlags", s.cameraClearFlags,
           std::array<std::pair<std::string_view, Clear>, 3>{
               {{"SolidColor", Clear::SolidColor}, {"DepthOnly", Clear::DepthOnly}, {"Nothing", Clear::Nothing}}});
  ReadPlain(json, "nearClipPlane", s.nearClipPlane);
  ReadPlain(json, "farClipPlane", s.farClipPlane);
  ReadEnum(json, "loadType", s.loadType,
           std::array<std::pair<std::string_view, LoadType>, 2>{
               {{"Resources", LoadType::Resources}, {"Addressables", LoadType::Addressables}}});
  ReadPlain(json, "assetPathPrefix", s.assetPathPrefix);
  return s;
}

UISettings UISettings::Load() {
  std::optional<Json> json = engine::AssetCatalogue::LoadJson("UISettings");
  if (!json) {
    engine::Log::Warning("UISettings not found, using the defaults");
    return UISettings{};
  }
  return FromJson(*json);
}

}  // namespace Fennix::UI
