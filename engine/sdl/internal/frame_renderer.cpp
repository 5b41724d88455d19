#include "engine/sdl/internal/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/sdl/interface_language.h"
#include "engine/sdl/internal/texture_cache.h"
#include "engine/sdl/text_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/world/camera.h"
#include "engine/world/draw_list.h"

namespace engine::sdl {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Color Desaturate(Color c, float amount) {
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {c.r + (lum - c.r) * amount, c.g + (lum - c.g) * amount, c.b + (lum - c.b) * amount, c.a};
}

// Part of a texture in texels, origin top-left as SDL counts them. Draw items describe
// their parts with u and v running 0..1 across a source rectangle from its bottom-left.
struct Region {
  SDL_Texture* texture = nullptr;  // null: a flat colour
  float x = 0, y = 0, w = 1, h = 1;
  float textureW = 1, textureH = 1;

  // The part between (u0, v0) and (u1, v1) of this region.
  Region Sub(float u0, float v0, float u1, float v1) const {
    return {texture, x + u0 * w, y + (1 - v1) * h, (u1 - u0) * w, (v1 - v0) * h, textureW, textureH};
  }
  // SDL texture coordinates of a point of the region. SDL refuses a whole batch when one
  // leaves 0..1, so they are clamped (textures do not repeat here).
  SDL_FPoint Uv(float u, float v) const {
    return {std::clamp((x + u * w) / textureW, 0.0f, 1.0f), std::clamp((y + (1 - v) * h) / textureH, 0.0f, 1.0f)};
  }
};

// `source` in texels from the bottom-left; empty (or a placeholder standing in) means
// the whole texture.
Region RegionFor(const CachedTexture& t, Rect source) {
  const float w = static_cast<float>(std::max(t.width, 1)), h = static_cast<float>(std::max(t.height, 1));
  if (t.placeholder || source.width <= 0 || source.height <= 0) return {t.texture, 0, 0, w, h, w, h};
  return {t.texture, source.x, h - (source.y + source.height), source.width, source.height, w, h};
}

// Paints quads in order. Rectangles (upright or turned, mirrored or not) go through
// SDL's copy, which maps texels exactly on every renderer; the software renderer's
// triangles sample a texture about one texel short across its width. Other shapes
// (perspective, pies) go through batched triangles.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Begin(int screenHeight, FrameStats* stats) {
    height_ = static_cast<float>(screenHeight);
    stats_ = stats;
    texture_ = nullptr;
    pendingClip_ = false;
    appliedClip_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
  }

  // Corners bottom-left, top-left, top-right, bottom-right in engine screen coordinates;
  // the region is shown across them.
  void Quad(const Vector2 corners[4], const Region& region, SDL_Color color, const SDL_Rect* clip) {
    if (Copy(corners, region, color, clip)) return;
    Use(region.texture, clip);
    const int bl = Vertex(corners[0], color, region.Uv(0, 0));
    const int tl = Vertex(corners[1], color, region.Uv(0, 1));
    const int tr = Vertex(corners[2], color, region.Uv(1, 1));
    const int br = Vertex(corners[3], color, region.Uv(1, 0));
    QuadIndices(bl, tl, tr, br);
  }

  // Triangles that share a texture and a clip become one SDL_RenderGeometry.
  void Use(SDL_Texture* texture, const SDL_Rect* clip) {
    const bool sameClip = (clip != nullptr) == pendingClip_ && (!clip || SDL_RectEquals(clip, &pending_));
    if (texture == texture_ && sameClip) return;
    Flush();
    texture_ = texture;
    pendingClip_ = clip != nullptr;
    if (clip) pending_ = *clip;
  }
  int Vertex(Vector2 screen, SDL_Color color, SDL_FPoint uv) {
    vertices_.push_back(SDL_Vertex{{screen.x, height_ - screen.y}, color, uv});
    return static_cast<int>(vertices_.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  void QuadIndices(int bl, int tl, int tr, int br) {
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
  }

  void Flush() {
    if (indices_.empty()) {
      vertices_.clear();
      return;
    }
    ApplyClip(pendingClip_ ? &pending_ : nullptr);
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0)
      Fail();
    Count(static_cast<int>(indices_.size() / 3));
    vertices_.clear();
    indices_.clear();
  }

  void End() {
    Flush();
    ApplyClip(nullptr);
  }

 private:
  bool Copy(const Vector2 c[4], const Region& region, SDL_Color color, const SDL_Rect* clip) {
    SDL_FPoint q[4];
    for (int i = 0; i < 4; ++i) q[i] = {c[i].x, height_ - c[i].y};
    if (std::fabs(q[0].x + q[2].x - q[1].x - q[3].x) + std::fabs(q[0].y + q[2].y - q[1].y - q[3].y) > 0.01f) return false;
    const SDL_FPoint ex{q[3].x - q[0].x, q[3].y - q[0].y};  // along the quad's x
    const SDL_FPoint ey{q[0].x - q[1].x, q[0].y - q[1].y};  // down the quad
    const float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    if (std::fabs(ex.x * ey.x + ex.y * ey.y) > 1e-3f * w * h) return false;  // sheared
    const double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
    const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    const bool upright = std::fabs(angle) < 1e-3 && !mirrored;
    if (!region.texture && !upright) return false;  // a turned flat quad: triangles are exact

    Flush();
    ApplyClip(clip);
    const SDL_FRect dst{(q[0].x + q[2].x) / 2 - w / 2, (q[0].y + q[2].y) / 2 - h / 2, w, h};
    int result = 0;
    if (!region.texture) {
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      result = SDL_RenderFillRectF(renderer_, &dst);
    } else {
      const int tw = static_cast<int>(region.textureW), th = static_cast<int>(region.textureH);
      const int x0 = std::clamp(static_cast<int>(std::lround(region.x)), 0, tw - 1);
      const int y0 = std::clamp(static_cast<int>(std::lround(region.y)), 0, th - 1);
      const int x1 = std::clamp(static_cast<int>(std::lround(region.x + region.w)), x0 + 1, tw);
      const int y1 = std::clamp(static_cast<int>(std::lround(region.y + region.h)), y0 + 1, th);
      const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
      SDL_SetTextureColorMod(region.texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(region.texture, color.a);
      result = upright ? SDL_RenderCopyF(renderer_, region.texture, &src, &dst)
                       : SDL_RenderCopyExF(renderer_, region.texture, &src, &dst, angle, nullptr,
                                           mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (result != 0) Fail();
    Count(2);
    return true;
  }

  void ApplyClip(const SDL_Rect* clip) {
    if ((clip != nullptr) == appliedClip_ && (!clip || SDL_RectEquals(clip, &applied_))) return;
    SDL_RenderSetClipRect(renderer_, clip);
    appliedClip_ = clip != nullptr;
    if (clip) applied_ = *clip;
  }

  void Count(int triangles) {
    if (!stats_) return;
    ++stats_->drawCalls;
    stats_->triangles += triangles;
  }

  void Fail() {
    if (warned_) return;
    warned_ = true;
    Log::Error(std::string("Drawing failed: ") + SDL_GetError());
  }

  SDL_Renderer* renderer_;
  float height_ = 0;
  FrameStats* stats_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool pendingClip_ = false;
  SDL_Rect pending_{};
  bool appliedClip_ = false;
  SDL_Rect applied_{};
  bool warned_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// A UI item's local rectangle (0..size) mapped onto its screen quad.
struct LocalFrame {
  Vector2 origin, alongX, alongY;  // screen point of local (0, 0), and per local unit
  LocalFrame(const Vector3 corners[4], Vector2 size)
      : origin(corners[0].XY()),
        alongX((corners[3].XY() - corners[0].XY()) / size.x),
        alongY((corners[1].XY() - corners[0].XY()) / size.y) {}
  Vector2 operator()(float x, float y) const { return origin + alongX * x + alongY * y; }
  bool Upright() const { return std::fabs(alongX.y) < 1e-4f && std::fabs(alongY.x) < 1e-4f; }
};

// Nine-slice cuts along one axis, in local units and as 0..1 of the source. Borders
// shrink together when the rectangle cannot hold them.
void Cuts(float size, float lo, float hi, float sourceSize, float sourceLo, float sourceHi, float pos[4],
          float uv[4]) {
  if (lo + hi > size && lo + hi > 0) {
    const float k = size / (lo + hi);
    lo *= k;
    hi *= k;
  }
  pos[0] = 0;
  pos[1] = lo;
  pos[2] = size - hi;
  pos[3] = size;
  uv[0] = 0;
  uv[1] = sourceSize > 0 ? sourceLo / sourceSize : 0;
  uv[2] = sourceSize > 0 ? 1 - sourceHi / sourceSize : 1;
  uv[3] = 1;
}

// The point of the unit square's edge seen from its centre at `degrees` clockwise from up.
Vector2 SquareEdge(float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float dx = std::sin(r), dy = std::cos(r);
  const float m = std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

float AlignFactor(int column) { return column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f; }

bool StandardUv(const Vector2 uv[4]) {
  return uv[0].x == uv[1].x && uv[2].x == uv[3].x && uv[0].y == uv[3].y && uv[1].y == uv[2].y && uv[0].x < uv[3].x &&
         uv[0].y < uv[1].y;
}

}  // namespace

struct FrameRenderer::Impl {
  Impl(SDL_Renderer* r, TextRenderer& t) : renderer(r), text(t), textures(r), painter(r) {}

  SDL_Renderer* renderer;
  TextRenderer& text;
  TextureCache textures;
  Painter painter;
  FrameStats stats;
  std::vector<WorldDrawItem> worldItems;
  // Sees effects placed under a canvas, whose world space is screen pixels.
  Handle<Camera> canvasEffectsCamera;
  std::vector<DrawItem> uiItems;
  std::vector<int> gridIndex;
  std::vector<char> gridInFront;
  long long frame = 0;

  struct TextTexture {
    std::weak_ptr<const TextImage> image;
    TexturePtr texture;
    long long lastUsed = 0;
  };
  std::unordered_map<const TextImage*, TextTexture> textTextures;

  void Draw(int height) {
    ++frame;
    stats = {};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    painter.Begin(height, &stats);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (Camera* camera : Camera::AllCameras()) {
      if (camera->GetClearFlags() == Camera::ClearFlags::SolidColor) {
        painter.End();
        const SDL_Color c = ToSdl(camera->BackgroundColor());
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer);
      }
      BuildWorldDrawList(*camera, worldItems);
      const CameraView view = camera->View();
      for (const WorldDrawItem& item : worldItems)
        if (!UnderCanvas(item)) DrawWorldItem(item, view);
    }
    BuildUIDrawList(uiItems);
    for (const DrawItem& item : uiItems) DrawUIItem(item, height);
    DrawCanvasEffects();
    painter.End();
    uiItems.clear();  // its views point into the UI
    if (frame % 60 == 0) SweepTextTextures();
  }

  // Effects that belong to the interface (the cover's clouds, fireworks) sit under a canvas
  // in screen pixels; an orthographic pixel camera that no pass lists draws them over it.
  void DrawCanvasEffects() {
    Camera* camera = canvasEffectsCamera.Get();
    if (!camera) {
      GameObject* go = GameObject::Create("CanvasEffectsCamera");
      go->SetDontDestroyOnLoad(true);
      camera = go->AddComponent<Camera>();
      camera->SetOrthographic(true);
      camera->SetNearClipPlane(0.01f);
      camera->SetFarClipPlane(40000);
      camera->SetEnabled(false);
      canvasEffectsCamera = camera;
    }
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    camera->GetTransform()->SetPosition({w / 2, h / 2, -20000});
    camera->SetOrthographicSize(h / 2);
    BuildWorldDrawList(*camera, worldItems);
    const CameraView view = camera->View();
    for (const WorldDrawItem& item : worldItems)
      if (UnderCanvas(item)) DrawWorldItem(item, view);
  }

  // Particles of an effect placed in the interface, whose positions are screen pixels.
  static bool UnderCanvas(const WorldDrawItem& item) {
    if (item.kind != WorldDrawKind::Particle) return false;
    GameObject* owner = item.object.Get();
    return owner && owner->GetComponentInParent<Canvas>() != nullptr;
  }

  void DrawWorldItem(const WorldDrawItem& item, const CameraView& view) {
    float grey = 0, dissolve = 1;
    if (const auto& m = item.material) {
      grey = Mathf::Clamp01(m->GetFloat("_Grey", m->GetFloat("_Gray", 0)));
      if (m->HasFloat("_DissolveAmount")) dissolve = Mathf::Clamp01(m->GetFloat("_DissolveAmount"));
      else if (m->HasFloat("_Dissolve")) dissolve = Mathf::Clamp01(m->GetFloat("_Dissolve"));
    }
    Color color = item.color;
    if (color.a <= 0 || dissolve <= 0) return;
    if (grey > 0) color = Desaturate(color, grey);

    Region region;
    if (!item.texture.empty()) {
      const CachedTexture t = grey > 0 || dissolve < 1 ? textures.GetVariant(item.texture, grey, dissolve)
                                                       : textures.Get(item.texture);
      if (!t.texture) return;
      region = RegionFor(t, item.sourceRect);
    } else {
      color.a *= dissolve;
    }
    ++stats.worldItems;
    const SDL_Color c = ToSdl(color);

    // A perspective camera makes quads trapezoids, which SDL would map affinely: a grid
    // of projected points keeps the texture straight. Below two pixels of skew the
    // affine error stays under half a pixel, and one quad shows no seams.
    float nearest = view.Depth(item.world[0]);
    for (int i = 1; i < 4; ++i) nearest = std::min(nearest, view.Depth(item.world[i]));
    const Vector2 skew = (item.screen[0] + item.screen[2]) - (item.screen[1] + item.screen[3]);
    const float error = std::max(std::fabs(skew.x), std::fabs(skew.y));
    int n = 1;
    if (nearest < view.nearClip || error > 64) n = 8;
    else if (error > 2) n = 4;

    if (n == 1) {
      if (StandardUv(item.uv)) {
        painter.Quad(item.screen, region.Sub(item.uv[0].x, item.uv[0].y, item.uv[2].x, item.uv[2].y), c, nullptr);
        return;
      }
      painter.Use(region.texture, nullptr);
      int v[4];
      for (int i = 0; i < 4; ++i) v[i] = painter.Vertex(item.screen[i], c, region.Uv(item.uv[i].x, item.uv[i].y));
      painter.QuadIndices(v[0], v[1], v[2], v[3]);
      return;
    }
    painter.Use(region.texture, nullptr);
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(j * (n + 1) + i); };
    gridIndex.assign(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
    gridInFront.assign(gridIndex.size(), 0);
    for (int j = 0; j <= n; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(n);
      for (int i = 0; i <= n; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(n);
        const Vector3 p = Vector3::LerpUnclamped(Vector3::LerpUnclamped(item.world[0], item.world[3], s),
                                                 Vector3::LerpUnclamped(item.world[1], item.world[2], s), t);
        const Vector2 ub = item.uv[0] + (item.uv[3] - item.uv[0]) * s;
        const Vector2 ut = item.uv[1] + (item.uv[2] - item.uv[1]) * s;
        const Vector2 uv = ub + (ut - ub) * t;
        const Vector3 screen = view.WorldToScreen(p);
        gridInFront[at(i, j)] = screen.z >= view.nearClip ? 1 : 0;
        gridIndex[at(i, j)] = painter.Vertex({screen.x, screen.y}, c, region.Uv(uv.x, uv.y));
      }
    }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const std::size_t bl = at(i, j), tl = at(i, j + 1), tr = at(i + 1, j + 1), br = at(i + 1, j);
        // Points behind the camera project nowhere sensible: their cells are dropped.
        if (!gridInFront[bl] || !gridInFront[tl] || !gridInFront[tr] || !gridInFront[br]) continue;
        painter.QuadIndices(gridIndex[bl], gridIndex[tl], gridIndex[tr], gridIndex[br]);
      }
  }

  static bool ClipRect(const DrawItem& item, int height, SDL_Rect& out) {
    const int x0 = static_cast<int>(std::lround(item.clip.x));
    const int x1 = static_cast<int>(std::lround(item.clip.x + item.clip.width));
    const int y0 = static_cast<int>(std::lround(item.clip.y));
    const int y1 = static_cast<int>(std::lround(item.clip.y + item.clip.height));
    out = {x0, height - y1, x1 - x0, y1 - y0};
    return out.w > 0 && out.h > 0;
  }

  void DrawUIItem(const DrawItem& item, int height) {
    const bool visible = item.kind == DrawKind::Text ? item.color.a > 0 || item.colorBottom.a > 0 : item.color.a > 0;
    if (!visible || item.localSize.x <= 0 || item.localSize.y <= 0) return;
    SDL_Rect clip;
    if (item.hasClip && !ClipRect(item, height, clip)) return;
    const SDL_Rect* clipPtr = item.hasClip ? &clip : nullptr;
    if (item.kind == DrawKind::Text) {
      DrawText(item, clipPtr);
      return;
    }

    Region source;
    if (item.sprite && item.sprite->IsValid()) {
      const CachedTexture t = textures.Get(item.sprite->texture);
      if (!t.texture) return;
      source = RegionFor(t, item.sprite->rect);
    }
    const Region shown = source.Sub(item.uv.x, item.uv.y, item.uv.x + item.uv.width, item.uv.y + item.uv.height);
    ++stats.uiItems;
    const SDL_Color c = ToSdl(item.color);

    if (item.imageType == Image::Type::Filled && item.fillMethod == Image::FillMethod::Radial360) {
      DrawRadial(item, shown, c, clipPtr);
    } else if (item.imageType == Image::Type::Sliced && item.sprite) {
      DrawSliced(item, shown, c, clipPtr);
    } else {
      const Vector2 corners[4] = {item.corners[0].XY(), item.corners[1].XY(), item.corners[2].XY(), item.corners[3].XY()};
      painter.Quad(corners, shown, c, clipPtr);
    }
  }

  void DrawSliced(const DrawItem& item, const Region& shown, SDL_Color c, const SDL_Rect* clip) {
    const LocalFrame local(item.corners, item.localSize);
    const Sprite& sprite = *item.sprite;
    const Vector2 source = sprite.Size();
    float xs[4], us[4], ys[4], vs[4];
    Cuts(item.localSize.x, item.borderLocal.x, item.borderLocal.z, source.x, sprite.border.x, sprite.border.z, xs, us);
    Cuts(item.localSize.y, item.borderLocal.y, item.borderLocal.w, source.y, sprite.border.y, sprite.border.w, ys, vs);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        const Vector2 cell[4] = {local(xs[i], ys[j]), local(xs[i], ys[j + 1]), local(xs[i + 1], ys[j + 1]),
                                 local(xs[i + 1], ys[j])};
        painter.Quad(cell, shown.Sub(us[i], vs[j], us[i + 1], vs[j + 1]), c, clip);
      }
  }

  // A pie from the middle of the origin side, sweeping fillAmount of a turn.
  void DrawRadial(const DrawItem& item, const Region& shown, SDL_Color c, const SDL_Rect* clip) {
    const float amount = Mathf::Clamp01(item.fillAmount);
    if (amount <= 0) return;
    const LocalFrame local(item.corners, item.localSize);
    static constexpr float kStart[4] = {180, 90, 0, 270};  // bottom, right, top, left
    const float start = kStart[((item.fillOrigin % 4) + 4) % 4];
    const float sign = item.fillClockwise ? 1.0f : -1.0f;
    const float sweep = amount * 360.0f;
    float angles[8];
    int count = 0;
    angles[count++] = 0;
    for (float corner = 45; corner < sweep; corner += 90) angles[count++] = corner;
    angles[count++] = sweep;
    painter.Use(shown.texture, clip);
    auto vertexAt = [&](Vector2 unit) {
      return painter.Vertex(local(unit.x * item.localSize.x, unit.y * item.localSize.y), c, shown.Uv(unit.x, unit.y));
    };
    const int centre = vertexAt({0.5f, 0.5f});
    int previous = vertexAt(SquareEdge(start));
    for (int i = 1; i < count; ++i) {
      const int next = vertexAt(SquareEdge(start + sign * angles[i]));
      painter.Triangle(centre, previous, next);
      previous = next;
    }
  }

  SDL_Texture* TextureFor(const std::shared_ptr<const TextImage>& image) {
    auto it = textTextures.find(image.get());
    if (it != textTextures.end() && it->second.image.lock() == image) {
      it->second.lastUsed = frame;
      return it->second.texture.get();
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, image->surface.get()));
    if (!texture) {
      Log::Error(std::string("Cannot make a texture of a text: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* raw = texture.get();
    textTextures[image.get()] = TextTexture{image, std::move(texture), frame};
    return raw;
  }

  // Text textures live while their image is cached and they showed within two seconds.
  void SweepTextTextures() {
    for (auto it = textTextures.begin(); it != textTextures.end();) {
      if (it->second.image.expired() || frame - it->second.lastUsed > 120) it = textTextures.erase(it);
      else ++it;
    }
  }

  void DrawText(const DrawItem& item, const SDL_Rect* clip) {
    if (item.text.empty() || item.fontSize <= 0 || item.pixelsPerUnit <= 0) return;
    const float ppu = item.pixelsPerUnit;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(item.fontSize) * ppu));
    if (pixelSize < 1) return;
    const int anchor = static_cast<int>(item.alignment);
    const int column = anchor % 3, row = anchor / 3;
    TextStyle style;
    style.pixelSize = std::min(pixelSize, 1024);
    style.bold = item.bold;
    style.horizontal = static_cast<HorizontalAlign>(column);
    style.vertical = static_cast<VerticalAlign>(row);
    style.han = InterfaceHanVariant();
    // Plain texts are rasterised white and tinted when drawn, so a colour or fade tween
    // reuses the image. A gradient is part of the image; its shared alpha stays a tint.
    Color tint = item.color;
    const Color top = item.color, bottom = item.colorBottom;
    if (top.r != bottom.r || top.g != bottom.g || top.b != bottom.b || top.a != bottom.a) {
      const bool sameAlpha = top.a == bottom.a;
      style.color = {Byte(top.r), Byte(top.g), Byte(top.b), sameAlpha ? Uint8(255) : Byte(top.a)};
      style.gradientBottom = Rgba8{Byte(bottom.r), Byte(bottom.g), Byte(bottom.b), sameAlpha ? Uint8(255) : Byte(bottom.a)};
      tint = {1, 1, 1, sameAlpha ? top.a : 1.0f};
    }
    // Layout measured the text at another scale; a little slack keeps a text sized to
    // its own width from wrapping over a rounding difference.
    int wrap = 0;
    if (item.wrap) wrap = static_cast<int>(std::ceil(item.localSize.x * ppu + 0.05f * static_cast<float>(pixelSize)));
    const PlacedText placed = text.Render(item.text, style, TextBox{wrap, 0});
    const TextImage& image = *placed.image;
    if (!image.surface) return;
    SDL_Texture* texture = TextureFor(placed.image);
    if (!texture) return;
    ++stats.texts;
    ++stats.uiItems;

    // The image in local units, aligned in the rectangle (overflowing it evenly when centred).
    const float w = static_cast<float>(image.width) / ppu, h = static_cast<float>(image.height) / ppu;
    const float left = (item.localSize.x - w) * AlignFactor(column);
    const float topEdge = item.localSize.y - (item.localSize.y - h) * AlignFactor(row);
    const LocalFrame local(item.corners, item.localSize);
    Vector2 p[4] = {local(left, topEdge - h), local(left, topEdge), local(left + w, topEdge), local(left + w, topEdge - h)};
    // Upright text lands on whole pixels, so glyphs stay sharp.
    if (local.Upright()) {
      const Vector2 snap{std::round(p[1].x) - p[1].x, std::round(p[1].y) - p[1].y};
      for (Vector2& q : p) q += snap;
    }
    const float iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
    painter.Quad(p, Region{texture, 0, 0, iw, ih, iw, ih}, ToSdl(tint), clip);
  }
};

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, TextRenderer& text) : impl_(std::make_unique<Impl>(renderer, text)) {}
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(int screenHeight) { impl_->Draw(screenHeight); }
const FrameStats& FrameRenderer::LastStats() const { return impl_->stats; }
TextureCache& FrameRenderer::Textures() { return impl_->textures; }

}  // namespace engine::sdl
