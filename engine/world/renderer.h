#pragma once
// World renderers: sprites, textured quads and lines. Each turns itself into quads of
// the draw list (draw_list.h); drawing order is view depth first, sorting order second.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/sprite.h"
#include "engine/world/material.h"

namespace engine {

namespace internal {
class DrawSink;
}

class Renderer : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The material as assigned, possibly shared with other renderers; may be null.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material. The first call copies the shared one (or a default),
  // so changing it never touches other renderers. Valid until the material is replaced.
  Material* GetMaterial();
  // Gives this renderer its own copy of `material`.
  void SetMaterial(const Material& material);
  bool HasOwnMaterial() const { return ownsMaterial_; }

  // Appends this renderer's quads; the draw list calls it.
  virtual void CollectDrawItems(internal::DrawSink& sink) const = 0;

  bool WantsUpdate() const override { return false; }

 protected:
  Renderer();

 private:
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

// Draws a sprite in the object's xy plane, sized in world units by the sprite's pixels
// per unit and placed by its pivot. Sliced mode stretches to `Size` keeping the
// nine-slice borders.
class SpriteRenderer final : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced };

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  DrawMode GetDrawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
  // Sliced size in local units; until set, the sprite's own size.
  Vector2 Size() const;
  void SetSize(Vector2 size) { size_ = size; }

  void CollectDrawItems(internal::DrawSink& sink) const override;

 private:
  Sprite sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  DrawMode drawMode_ = DrawMode::Simple;
  Vector2 size_;
};

// Draws a textured quad with its material: the material's main texture and colour.
class MeshRenderer final : public Renderer {
 public:
  const QuadMesh& Mesh() const { return mesh_; }
  void SetMesh(const QuadMesh& mesh) { mesh_ = mesh; }

  void CollectDrawItems(internal::DrawSink& sink) const override;

 private:
  QuadMesh mesh_;
};

// A strip through its points, `Width` wide, facing the camera; the texture (the
// material's) stretches once along the whole line.
class LineRenderer final : public Renderer {
 public:
  int PositionCount() const { return int(positions_.size()); }
  void SetPositionCount(int count);
  // Out-of-range indices read as zero and are ignored when written.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }

  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // World space (default): points are world positions; otherwise the object's local ones.
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  void CollectDrawItems(internal::DrawSink& sink) const override;

 private:
  std::vector<Vector3> positions_;
  float width_ = 0.1f;
  Color color_;
  bool useWorldSpace_ = true;
};

}  // namespace engine
