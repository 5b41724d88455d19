#pragma once
// Where renderers put their quads while a draw list is built: projects the corners
// through the camera, drops quads that are off screen, and stamps each with the
// drawing object's depth, sorting order and layer.

#include <string>
#include <vector>

#include "engine/world/camera.h"
#include "engine/world/draw_list.h"

namespace engine {
class Renderer;
}

namespace engine::internal {

class DrawSink {
 public:
  DrawSink(const CameraView& view, std::vector<WorldDrawItem>& out) : view_(view), out_(out) {}

  const CameraView& View() const { return view_; }

  // Sets the renderer the next quads belong to; their depth is its position's.
  void Begin(const Renderer& renderer);
  // For renderers whose quads are not placed by their transform (world-space lines).
  void SetDepth(float depth) { depth_ = depth; }

  struct Quad {
    WorldDrawKind kind = WorldDrawKind::Sprite;
    Vector3 world[4];
    Vector2 uv[4]{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::string* texture = nullptr;
    Rect sourceRect;
    Color color;
  };
  void Add(const Quad& quad);

 private:
  const CameraView& view_;
  std::vector<WorldDrawItem>& out_;
  const Renderer* renderer_ = nullptr;
  float depth_ = 0;
  int layer_ = 0;
};

}  // namespace engine::internal
