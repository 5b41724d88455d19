/*
 * Keeps SDL textures by image key in two maps, one for plain images and one for greyed or
 * dissolving variants. A plain image is loaded once and stays as long as the cache. A variant
 * reads the image again into a surface, changes its pixels on the CPU and uploads the result,
 * falling back to the plain texture when a step fails. The variant map and the age list hold the
 * same keys, so an insert or an eviction must touch both.
 */
#include "engine/sdl/internal/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/sdl/image_loader.h"

namespace engine::sdl {
namespace {

std::uint32_t Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Lattice(int x, int y) { return static_cast<float>(Hash(x, y) & 0xffffu) / 65536.0f; }

// Smooth value noise in 0..1 with the given cell size in texels.
float ValueNoise(float x, float y, float cell) {
  const float fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  // The smoothed fraction has zero slope at 0 and 1, so neighbouring cells join without a crease;
  // 0.25 becomes 0.0625 * 2.5 = 0.156.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = Lattice(ix, iy), b = Lattice(ix + 1, iy), c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

int Step(float amount, int steps) { return static_cast<int>(std::lround(std::clamp(amount, 0.0f, 1.0f) * steps)); }

}  // namespace

// The renderer is borrowed and must outlive the cache, whose textures belong to it.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextureCache::~TextureCache() = default;

float TextureCache::DissolveCoverage(int x, int y, float amount) {
  if (amount >= 1) return 1;
  if (amount <= 0) return 0;
  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  const float n = 0.7f * ValueNoise(fx, fy, 9) + 0.3f * ValueNoise(fx + 101, fy + 37, 3);
  // The soft band keeps the edge from flickering as the amount moves.
  constexpr float kEdge = 0.08f;
  // Stretching the amount by the band lets texels with noise near 1 become whole as it nears 1. At
  // 0.5 the threshold is 0.54: noise up to 0.46 is kept, 0.50 gives half, 0.54 or more is gone.
  return std::clamp((amount * (1 + kEdge) - n) / kEdge, 0.0f, 1.0f);
}

SurfacePtr TextureCache::LoadSurface(const std::string& key, bool& placeholder) {
  placeholder = false;
  auto path = AssetCatalogue::Resolve(key);
  if (!path) {
    if (reported_.insert(key).second) Log::Error("Image not found: " + key);
    placeholder = true;
    return MakePlaceholderSurface();
  }
  return LoadImageSurface(path->string());
}

TextureCache::Entry& TextureCache::Load(const std::string& key) {
  auto it = base_.find(key);
  if (it != base_.end()) return it->second;
  // The entry exists before the load, so a failure is remembered as a null texture and not tried
  // again.
  Entry& e = base_[key];
  bool placeholder = false;
  SurfacePtr surface = LoadSurface(key, placeholder);
  if (surface) {
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!e.texture) {
      Log::Error("Cannot make a texture of image " + key + ": " + SDL_GetError());
      surface = MakePlaceholderSurface();
      placeholder = true;
      if (surface) e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    }
  }
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.info = {e.texture.get(), surface->w, surface->h, placeholder};
  }
  return e;
}

CachedTexture TextureCache::Get(const std::string& key) { return Load(key).info; }

CachedTexture TextureCache::GetVariant(const std::string& key, float grey, float dissolve) {
  // Rounding decides which variant is shared: grey 0.5 is step 8 of 16, while dissolve 0.99 rounds
  // to 32 of 32 and counts as whole.
  const int g = Step(grey, kGreySteps), d = Step(dissolve, kDissolveSteps);
  if (g == 0 && d == kDissolveSteps) return Get(key);
  VariantKey vk{key, g, d};
  if (auto it = variants_.find(vk); it != variants_.end()) {
    variantAges_.splice(variantAges_.begin(), variantAges_, it->second.age);
    return it->second.info;
  }
  if (d == 0) return {};  // dissolved away
  const CachedTexture base = Get(key);
  if (!base.texture) return base;

  // Variants are rare (a greyed button, a chain breaking): read the file again rather
  // than keep every image's pixels around.
  bool placeholder = false;
  SurfacePtr surface = LoadSurface(key, placeholder);
  if (!surface || SDL_LockSurface(surface.get()) != 0) return base;
  const float greyAmount = static_cast<float>(g) / kGreySteps;
  const float dissolveAmount = static_cast<float>(d) / kDissolveSteps;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      std::uint8_t* p = row + x * 4;  // RGBA32: bytes r, g, b, a
      if (g > 0) {
        const float lum = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
        // The weights add up to 1, so results stay within a byte. Pure red has luminance 76.2; at
        // half grey its red becomes 166, its green and blue 38.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::lround(p[c] + (lum - p[c]) * greyAmount));
      }
      if (d < kDissolveSteps) p[3] = static_cast<std::uint8_t>(std::lround(p[3] * DissolveCoverage(x, y, dissolveAmount)));
    }
  }
  SDL_UnlockSurface(surface.get());
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return base;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

  // Making room first keeps the map within kMaxVariants after the insert. Eviction destroys the
  // texture, so callers must not hold on to a variant's pointer across later calls.
  while (variants_.size() >= kMaxVariants) {
    variants_.erase(variantAges_.back());
    variantAges_.pop_back();
  }
  variantAges_.push_front(vk);
  Variant& v = variants_[vk];
  // The raw pointer is read before the move below empties the handle.
  v.info = {texture.get(), surface->w, surface->h, base.placeholder};
  v.texture = std::move(texture);
  v.age = variantAges_.begin();
  return v.info;
}

}  // namespace engine::sdl
