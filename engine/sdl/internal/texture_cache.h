#pragma once
// Image textures by asset key for one renderer, with the tinted-shader stand-ins baked
// into variant textures: a grey amount desaturates, a dissolve amount eats the image
// away from a noisy edge. Internal to engine/sdl.

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // owned by the cache; null when nothing can be drawn
  int width = 0;
  int height = 0;
  bool placeholder = false;  // the checker of a missing or broken image
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The image under an asset key, loaded on first use. An unknown key is logged once and
  // shows the placeholder.
  CachedTexture Get(const std::string& key);
  // The image with `grey` (0..1, toward its luminance) and `dissolve` (1 whole, 0 gone)
  // applied. Amounts are stepped so a tween reuses a handful of textures. Nothing (a
  // null texture) once the image has dissolved away.
  CachedTexture GetVariant(const std::string& key, float grey, float dissolve);

  // How far a dissolve leaves a texel at (x, y): 1 kept, 0 gone.
  static float DissolveCoverage(int x, int y, float amount);
  static constexpr int kGreySteps = 16;
  static constexpr int kDissolveSteps = 32;
  static constexpr std::size_t kMaxVariants = 96;

  std::size_t Size() const { return base_.size(); }
  std::size_t VariantCount() const { return variants_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    CachedTexture info;
  };
  using VariantKey = std::tuple<std::string, int, int>;
  struct Variant {
    TexturePtr texture;
    CachedTexture info;
    std::list<VariantKey>::iterator age;
  };

  Entry& Load(const std::string& key);
  SurfacePtr LoadSurface(const std::string& key, bool& placeholder);

  SDL_Renderer* renderer_;
  std::map<std::string, Entry> base_;
  std::map<VariantKey, Variant> variants_;
  std::list<VariantKey> variantAges_;  // most recently used first
  std::set<std::string> reported_;
};

}  // namespace engine::sdl
