#pragma once
// What a world renderer draws with: a main texture (asset key), a tint and named
// shader values ("_Grey", "_DissolveAmount", ...). The renderer reads the values it
// knows; unknown names are carried along and ignored.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string mainTexture, Color color = Color::White())
      : mainTexture_(std::move(mainTexture)), color_(color) {}

  const std::string& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::string textureKey) { mainTexture_ = std::move(textureKey); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void SetFloat(std::string_view name, float value);
  // `fallback` when the material has no such value.
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name, int fallback = 0) const;

  using FloatMap = std::map<std::string, float, std::less<>>;
  using IntMap = std::map<std::string, int, std::less<>>;
  const FloatMap& Floats() const { return floats_; }
  const IntMap& Ints() const { return ints_; }

  bool operator==(const Material&) const = default;

 private:
  std::string mainTexture_;
  Color color_;
  FloatMap floats_;
  IntMap ints_;
};

// A flat textured quad in the object's xy plane, centred on `pivot`.
struct QuadMesh {
  Vector2 size{1, 1};        // local units
  Rect uv{0, 0, 1, 1};       // part of the texture, 0..1, origin bottom-left
  Vector2 pivot{0.5f, 0.5f}; // 0..1 across the quad
  bool operator==(const QuadMesh&) const = default;
};

}  // namespace engine
