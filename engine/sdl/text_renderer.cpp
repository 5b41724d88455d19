/*
 * Turns UTF-8 text into measured, wrapped and coloured images using SDL_ttf. Prepare decodes the
 * text and picks a script and font for each code point, Layout breaks it into lines, BlockMetrics
 * and SizeOf give the dimensions, and Rasterise paints a coverage mask that is then coloured.
 * Render caches finished images and MeasureText caches sizes, both under keys made by KeyFor.
 * Measuring and drawing share the same preparation and layout, so a measured size matches the
 * drawn one.
 */
#include "engine/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/text_segment.h"

namespace engine::sdl {
namespace {

constexpr int kMaxPixelSize = 1024;

// Holds what can change the pixels of an image. Vertical alignment is absent because it just moves
// the finished image. The gradient flag is separate from the bottom colour, so a gradient ending
// in the default colour differs from no gradient. A new style field that affects drawing must be
// added here and in KeyFor.
struct CacheKey {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  HanVariant han = HanVariant::Auto;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  int wrapWidth = 0;
  Rgba8 color;
  bool gradient = false;
  Rgba8 bottom;
  bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
  std::size_t operator()(const CacheKey& key) const noexcept {
    std::size_t h = std::hash<std::string>{}(key.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    auto rgba = [](Rgba8 c) { return static_cast<std::size_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a; };
    mix(static_cast<std::size_t>(key.pixelSize));
    // Small fields share one word: bold in bit 0, han from bit 1, horizontal from bit 4, gradient
    // in bit 6. An overlap would cost speed, not correctness, as equality compares the full key.
    mix(static_cast<std::size_t>(key.bold) | static_cast<std::size_t>(key.han) << 1 |
        static_cast<std::size_t>(key.horizontal) << 4 | static_cast<std::size_t>(key.gradient) << 6);
    mix(static_cast<std::size_t>(key.wrapWidth));
    mix(rgba(key.color));
    mix(rgba(key.bottom));
    return h;
  }
};

// Least recently used first out, bounded by entries and by bytes. The newest entry is
// kept even when it alone is over the byte budget.
template <class V>
class LruCache {
 public:
  LruCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

  // A hit moves to the front; splice keeps the iterators in the index valid. The returned pointer
  // lasts until its entry is evicted or replaced by an Insert.
  const V* Find(const CacheKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->value;
  }

  void Insert(CacheKey key, V value, std::size_t bytes) {
    // A limit of 0 entries turns the cache off.
    if (maxEntries_ == 0) return;
    // An old entry under the same key is removed first, so its bytes are not counted twice.
    if (auto it = index_.find(key); it != index_.end()) {
      bytes_ -= it->second->bytes;
      items_.erase(it->second);
      index_.erase(it);
    }
    items_.push_front(Item{std::move(key), std::move(value), bytes});
    // The key was moved into the list, so the index copies it from there.
    index_.emplace(items_.front().key, items_.begin());
    bytes_ += bytes;
    // With a budget of 100 bytes, adding 70 to an existing 60 evicts the older entry. Adding 150
    // evicts the rest and stays alone.
    while (items_.size() > 1 && (items_.size() > maxEntries_ || bytes_ > maxBytes_)) {
      bytes_ -= items_.back().bytes;
      // The index goes first because the key it is looked up by lives in the list item.
      index_.erase(items_.back().key);
      items_.pop_back();
    }
  }

  std::size_t Size() const { return items_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Item {
    CacheKey key;
    V value;
    std::size_t bytes;
  };
  std::size_t maxEntries_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Item> items_;
  std::unordered_map<CacheKey, typename std::list<Item>::iterator, CacheKeyHash> index_;
};

bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9D); }

// Guesses which regional Han shapes suit the text. Kana settles it at once, while Hangul has to
// wait for the end of the scan because a later kana wins. Han characters alone give Simplified
// Chinese.
HanVariant ResolveHan(HanVariant han, std::u32string_view text) {
  if (han != HanVariant::Auto) return han;
  bool hangul = false;
  for (char32_t c : text) {
    if (IsKana(c)) return HanVariant::Japanese;
    hangul = hangul || ScriptOf(c) == Script::Hangul;
  }
  return hangul ? HanVariant::Korean : HanVariant::SimplifiedChinese;
}

// Takes 0 as start, 2 as end and other values as centre; callers cast their alignment enums to
// these numbers, so the enum order matters. Floor keeps centring consistent when the text is
// larger than its box: a space of -3 gives -2, where integer division would give -1.
int AlignOffset(int space, int align) {
  if (align == 0) return 0;
  if (align == 2) return space;
  return static_cast<int>(std::floor(space / 2.0));
}

std::string CodePointName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The text decoded, with a script and a font for every code point.
struct Prepared {
  // This and the next three vectors run in parallel, one element per code point kept by Prepare.
  // Line ranges index into them.
  std::u32string cps;
  std::vector<Script> scripts;
  std::vector<TTF_Font*> fonts;
  std::vector<char> clusterStart;
  std::vector<char32_t> missing;
  TTF_Font* primary = nullptr;  // metrics of an empty line
};

// A half-open range of code points. The width stays 0 until Layout measures the finished lines.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // trailing spaces excluded
  int width = 0;
};

// A stretch with one font and one script, the unit handed to SDL_ttf in a single call.
struct Run {
  TTF_Font* font;
  Script script;
  std::string utf8;
};

}  // namespace

std::vector<std::string> TextRendererSettings::DefaultFontDirectories() {
  return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

struct TextRenderer::Impl {
  explicit Impl(TextRendererSettings s)
      : settings(std::move(s)),
        fontLibrary(settings.fontDirectories, settings.maxOpenFonts),
        images(settings.cacheEntries, settings.cacheBytes),
        sizes(settings.cacheEntries, settings.cacheBytes) {}

  // Must stay the first member: the font library and both caches are constructed from it.
  TextRendererSettings settings;
  FontLibrary fontLibrary;
  LruCache<std::shared_ptr<const TextImage>> images;
  LruCache<TextSize> sizes;
  std::unordered_set<char32_t> warnedMissing;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;

  static int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

  // Newlines and ignorable code points need no glyph, so they do not rule a font out.
  bool Provides(TTF_Font* font, std::u32string_view cps, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const char32_t c = cps[i];
      if (c == U'\n' || IsDefaultIgnorable(c)) continue;
      if (!TTF_GlyphIsProvided32(font, c)) return false;
    }
    return true;
  }

  // Builds the per-code-point data that the later steps use. A tab becomes one space and dropped
  // controls leave no gap, so indices refer to the filtered text, not to the input.
  Prepared Prepare(std::string_view text, const TextStyle& style) {
    Prepared p;
    for (char32_t c : DecodeUtf8(text)) {
      if (c == U'\t') c = U' ';
      if ((c < 0x20 && c != U'\n') || c == 0x7F) continue;  // CR and other controls draw nothing
      p.cps.push_back(c);
    }
    const std::size_t n = p.cps.size();
    const HanVariant han = ResolveHan(style.han, p.cps);
    const int size = ClampSize(style.pixelSize);

    // Spaces, digits and marks take the script around them.
    p.scripts.resize(n);
    std::optional<Script> last;
    // The first pass copies the script from the left. What precedes the first real script is
    // filled in below from that script, so the digits in "12 가" become Hangul; text without a real
    // script counts as Latin.
    for (std::size_t i = 0; i < n; ++i) {
      Script s = ScriptOf(p.cps[i]);
      if (s == Script::Common || s == Script::Inherited) {
        if (last) s = *last;
      } else {
        last = s;
      }
      p.scripts[i] = s;
    }
    Script leading = Script::Latin;
    for (Script s : p.scripts) {
      if (s != Script::Common && s != Script::Inherited) {
        leading = s;
        break;
      }
    }
    for (std::size_t i = 0; i < n && (p.scripts[i] == Script::Common || p.scripts[i] == Script::Inherited); ++i) {
      p.scripts[i] = leading;
    }

    p.clusterStart.assign(n, 0);
    for (std::size_t start : ClusterStarts(p.cps)) p.clusterStart[start] = 1;

    // The first font that opens serves lines without characters; it can stay null when none does.
    for (FontFace face : fontLibrary.Chain(leading, han)) {
      p.primary = fontLibrary.Get(face, style.bold, size);
      if (p.primary != nullptr) break;
    }

    p.fonts.assign(n, nullptr);
    std::unordered_set<char32_t> missingSeen;
    std::size_t runStart = 0;
    while (runStart < n) {
      std::size_t runEnd = runStart + 1;
      while (runEnd < n && p.scripts[runEnd] == p.scripts[runStart]) ++runEnd;
      // Fonts of the chain are opened only as far as they are needed.
      const std::vector<FontFace> faces = fontLibrary.Chain(p.scripts[runStart], han);
      std::vector<TTF_Font*> opened;
      std::size_t tried = 0;
      // Returns the k-th font that could be opened, skipping faces that failed, and null past the
      // end of the chain.
      auto fontAt = [&](std::size_t k) -> TTF_Font* {
        while (opened.size() <= k && tried < faces.size()) {
          if (TTF_Font* font = fontLibrary.Get(faces[tried++], style.bold, size)) opened.push_back(font);
        }
        return k < opened.size() ? opened[k] : nullptr;
      };
      auto firstProviding = [&](std::size_t begin, std::size_t end) -> TTF_Font* {
        for (std::size_t k = 0; TTF_Font* font = fontAt(k); ++k) {
          if (Provides(font, p.cps, begin, end)) return font;
        }
        return nullptr;
      };
      // One font for the whole run comes first, which avoids mixing typefaces within a word.
      if (TTF_Font* whole = firstProviding(runStart, runEnd)) {
        std::fill(p.fonts.begin() + static_cast<long>(runStart), p.fonts.begin() + static_cast<long>(runEnd), whole);
      } else {
        // No single font has the whole run: choose per cluster.
        std::size_t c = runStart;
        while (c < runEnd) {
          std::size_t d = c + 1;
          while (d < runEnd && !p.clusterStart[d]) ++d;
          TTF_Font* chosen = firstProviding(c, d);
          if (chosen == nullptr) {
            for (std::size_t i = c; i < d; ++i) {
              // A cluster can fail although its parts exist in different fonts. A code point is
              // reported missing when no font of the chain has it, and once per text.
              if (!firstProviding(i, i + 1) && missingSeen.insert(p.cps[i]).second) p.missing.push_back(p.cps[i]);
            }
            chosen = firstProviding(c, c + 1);  // the base at least, marks may show as boxes
            // This is null if no font opened at all; measuring and drawing then skip the run.
            if (chosen == nullptr) chosen = fontAt(0);
          }
          std::fill(p.fonts.begin() + static_cast<long>(c), p.fonts.begin() + static_cast<long>(d), chosen);
          c = d;
        }
      }
      runStart = runEnd;
    }
    return p;
  }

  void WarnMissing(const Prepared& p) {
    for (char32_t c : p.missing) {
      if (warnedMissing.insert(c).second) Log::Warning("No font has a glyph for " + CodePointName(c));
    }
  }

  std::vector<Run> Runs(const Prepared& p, std::size_t begin, std::size_t end) {
    std::vector<Run> runs;
    for (std::size_t i = begin; i < end; ++i) {
      if (runs.empty() || runs.back().font != p.fonts[i] || runs.back().script != p.scripts[i]) {
        runs.push_back(Run{p.fonts[i], p.scripts[i], {}});
      }
      AppendUtf8(runs.back().utf8, p.cps[i]);
    }
    return runs;
  }

  // The script is a setting of the font object, which runs of other scripts may share, so it must
  // be set again before a run is measured or drawn.
  void SetUpShaping(const Run& run) {
    fontLibrary.NoteShapingResult(TTF_SetFontScriptName(run.font, ShapingTag(run.script)) == 0);
    TTF_SetFontDirection(run.font, TTF_DIRECTION_LTR);
  }

  int RunWidth(const Run& run) {
    if (run.font == nullptr || run.utf8.empty()) return 0;
    SetUpShaping(run);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  // Shapes the range afresh instead of adding up single characters, since kerning and joined forms
  // depend on the neighbours.
  int Width(const Prepared& p, std::size_t begin, std::size_t end) {
    int width = 0;
    for (const Run& run : Runs(p, begin, end)) width += RunWidth(run);
    return width;
  }

  static std::size_t TrimEnd(const Prepared& p, std::size_t begin, std::size_t end) {
    while (end > begin && IsBreakSpace(p.cps[end - 1])) --end;
    return end;
  }

  // Where a word wider than the line is cut: the last cluster boundary that still fits,
  // at least one cluster in.
  std::size_t SplitWord(const Prepared& p, std::size_t begin, std::size_t end, int wrapWidth) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = begin + 1; i < end; ++i) {
      // Preferred cuts come first; any cluster boundary will do if there are none, so a base is
      // not parted from its marks.
      if (p.clusterStart[i] && IsEmergencyBreak(p.cps, i)) cuts.push_back(i);
    }
    if (cuts.empty()) {
      for (std::size_t i = begin + 1; i < end; ++i) {
        if (p.clusterStart[i]) cuts.push_back(i);
      }
    }
    // A single cluster cannot be cut, and the caller lets it overflow.
    if (cuts.empty()) return end;
    std::size_t lo = 0;
    std::size_t hi = cuts.size();  // cuts[0, lo) fit, cuts[hi, ...) do not
    // Binary search keeps the number of shaping calls low and relies on longer prefixes being
    // wider. For prefix widths 10, 20, 30, 40, 50 and a limit of 35, lo ends at 3 and the cut is
    // the one with width 30.
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (Width(p, begin, cuts[mid]) <= wrapWidth) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    // Even when no cut fits, the first one is returned, so the caller's loop moves forward.
    return lo == 0 ? cuts.front() : cuts[lo - 1];
  }

  // Fills lines greedily, taking as many words as fit before starting the next line. A word too
  // wide for an empty line is cut by SplitWord.
  void BreakParagraph(const Prepared& p, std::size_t begin, std::size_t end, int wrapWidth, std::vector<Line>& lines) {
    std::size_t s = begin;
    // An empty paragraph still takes a line, so a blank line in the text keeps its height.
    if (s == end) {
      lines.push_back(Line{s, s, 0});
      return;
    }
    while (s < end) {
      if (wrapWidth <= 0) {
        lines.push_back(Line{s, TrimEnd(p, s, end), 0});
        return;
      }
      std::optional<std::size_t> lastFit;
      std::size_t firstWordEnd = end;
      bool first = true;
      for (std::size_t e = s + 1; e <= end; ++e) {
        if (e != end && !(p.clusterStart[e] && IsSoftBreak(p.cps, e))) continue;
        if (first) {
          firstWordEnd = e;
          first = false;
        }
        // Trailing spaces do not count towards the limit. With characters 10 wide, breaks after
        // the spaces and a limit of 55, "aa bb cc" tries 20, 50 and 80, and so breaks after "bb".
        if (Width(p, s, TrimEnd(p, s, e)) > wrapWidth) break;
        lastFit = e;
      }
      if (lastFit) {
        lines.push_back(Line{s, TrimEnd(p, s, *lastFit), 0});
        // The next line starts at the break itself, leaving the trimmed spaces out of both lines.
        s = *lastFit;
        continue;
      }
      const std::size_t wordEnd = TrimEnd(p, s, firstWordEnd);
      const std::size_t cut = SplitWord(p, s, wordEnd, wrapWidth);
      // The word could not be cut, so it stands alone and may stick out; the next line starts
      // after its spaces.
      if (cut >= wordEnd) {
        lines.push_back(Line{s, wordEnd, 0});
        s = firstWordEnd;
      } else {
        lines.push_back(Line{s, cut, 0});
        // The rest of the word goes through the loop again and can share its line with the words
        // that follow.
        s = cut;
      }
    }
  }

  std::vector<Line> Layout(const Prepared& p, int wrapWidth) {
    std::vector<Line> lines;
    const std::size_t n = p.cps.size();
    if (n == 0) return lines;
    std::size_t begin = 0;
    // The end of the text acts as one more newline, so "a" followed by a newline gives two lines,
    // the second empty. Empty text gives none.
    for (std::size_t i = 0; i <= n; ++i) {
      if (i == n || p.cps[i] == U'\n') {
        BreakParagraph(p, begin, i, wrapWidth, lines);
        begin = i + 1;
      }
    }
    for (Line& line : lines) line.width = Width(p, line.begin, line.end);
    return lines;
  }

  struct Metrics {
    int ascent = 0;
    int lineHeight = 0;
    int advance = 0;
  };

  // Takes the largest values over the fonts used in the block, so its lines are evenly spaced even
  // when one of them needs a taller fallback font.
  static Metrics BlockMetrics(const Prepared& p, const std::vector<Line>& lines) {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
    auto take = [&](TTF_Font* font) {
      if (font == nullptr) return;
      ascent = std::max(ascent, TTF_FontAscent(font));
      // SDL_ttf reports the descent as a negative number below the baseline.
      descent = std::max(descent, -TTF_FontDescent(font));
      skip = std::max(skip, TTF_FontLineSkip(font));
    };
    TTF_Font* previous = nullptr;
    for (const Line& line : lines) {
      for (std::size_t i = line.begin; i < line.end; ++i) {
        if (p.fonts[i] != previous) take(previous = p.fonts[i]);
      }
    }
    // Reached when no character supplied a font, as with blank lines.
    if (ascent == 0 && descent == 0) take(p.primary);
    Metrics m;
    m.ascent = ascent;
    m.lineHeight = ascent + descent;
    // Lines do not overlap even if a font asks for a small skip: ascent 20, descent 6 and skip 24
    // give an advance of 26.
    m.advance = std::max(skip, m.lineHeight);
    return m;
  }

  static TextSize SizeOf(const std::vector<Line>& lines, const Metrics& m) {
    TextSize size;
    size.lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) size.width = std::max(size.width, line.width);
    // The last line adds its height without the gap below. Three lines with advance 30 and height
    // 26 take 2 * 30 + 26 = 86.
    if (!lines.empty()) size.height = (size.lineCount - 1) * m.advance + m.lineHeight;
    return size;
  }

  static CacheKey KeyFor(std::string_view text, const TextStyle& style, int wrapWidth) {
    CacheKey key;
    key.text = std::string(text);
    // Size and wrap width are normalised as the layout treats them, so requests with the same
    // result share an entry.
    key.pixelSize = ClampSize(style.pixelSize);
    key.bold = style.bold;
    key.han = style.han;
    key.horizontal = style.horizontal;
    key.wrapWidth = std::max(wrapWidth, 0);
    key.color = style.color;
    key.gradient = style.gradientBottom.has_value();
    key.bottom = style.gradientBottom.value_or(Rgba8{});
    return key;
  }

  // Glyph coverage from a white blended render, composited "over" what is there.
  static void BlitCoverage(SDL_Surface* glyphs, std::vector<std::uint8_t>& coverage, int width, int height, int x0, int y0) {
    SDL_Surface* argb = glyphs;
    SurfacePtr converted;
    // The loop below reads alpha from the top byte of a 32-bit pixel, which holds for this format.
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
      converted.reset(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
      if (!converted) return;
      argb = converted.get();
    }
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const int ty = y0 + y;
      // Glyphs can reach outside the measured box; those pixels are cut off.
      if (ty < 0 || ty >= height) continue;
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const int tx = x0 + x;
        if (tx < 0 || tx >= width) continue;
        const unsigned a = row[x] >> 24;
        if (a == 0) continue;
        std::uint8_t& dst = coverage[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)];
        // Where runs overlap, coverage builds up without passing 255: 128 over 128 gives 128 + 64
        // = 192.
        dst = static_cast<std::uint8_t>(dst + (a * (255u - dst) + 127u) / 255u);
      }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  }

  std::shared_ptr<const TextImage> Rasterise(const Prepared& p, const std::vector<Line>& lines, const TextStyle& style) {
    auto image = std::make_shared<TextImage>();
    const Metrics m = BlockMetrics(p, lines);
    const TextSize size = SizeOf(lines, m);
    image->width = size.width;
    image->height = size.height;
    image->lineCount = size.lineCount;
    // Nothing to paint: the image carries its size and line count but no surface.
    if (size.width <= 0 || size.height <= 0) return image;

    const int w = size.width;
    const int h = size.height;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < lines.size(); ++li) {
      const Line& line = lines[li];
      // Lines are aligned within the widest line; Render later places the whole block in the box.
      int pen = AlignOffset(w - line.width, static_cast<int>(style.horizontal));
      const int baseline = static_cast<int>(li) * m.advance + m.ascent;
      for (const Run& run : Runs(p, line.begin, line.end)) {
        const int advance = RunWidth(run);  // also sets the run's script on the font
        if (run.font == nullptr) continue;
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white));
        // Fonts of different height share the baseline: with a block ascent of 20, a font with
        // ascent 16 starts 4 pixels lower.
        if (glyphs) BlitCoverage(glyphs.get(), coverage, w, h, pen, baseline - TTF_FontAscent(run.font));
        pen += advance;
      }
    }

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
      Log::Error(std::string("Cannot create a text surface: ") + SDL_GetError());
      return image;
    }
    const Rgba8 top = style.color;
    const Rgba8 bottom = style.gradientBottom.value_or(style.color);
    auto lerp = [](std::uint8_t a, std::uint8_t b, float t) {
      return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    };
    SDL_LockSurface(surface.get());
    for (int y = 0; y < h; ++y) {
      // The gradient starts again on each line. With advance 30 and height 26, row 35 is row 5 of
      // the second line, so t is 5 / 25 = 0.2. The clamp holds rows in the gap at the bottom
      // colour.
      const int li = std::min(static_cast<int>(lines.size()) - 1, y / std::max(1, m.advance));
      const float t = std::clamp(static_cast<float>(y - li * m.advance) / static_cast<float>(std::max(1, m.lineHeight - 1)), 0.0f, 1.0f);
      const auto r = static_cast<std::uint8_t>(std::lround(lerp(top.r, bottom.r, t)));
      const auto g = static_cast<std::uint8_t>(std::lround(lerp(top.g, bottom.g, t)));
      const auto b = static_cast<std::uint8_t>(std::lround(lerp(top.b, bottom.b, t)));
      const float alpha = lerp(top.a, bottom.a, t);
      auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
      const std::uint8_t* cov = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) {
        std::uint8_t* px = row + 4 * x;
        // Colour is written even where coverage is 0, so filtered scaling does not pull black into
        // the glyph edges.
        px[0] = r;
        px[1] = g;
        px[2] = b;
        px[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(cov[x]) * alpha / 255.0f));
      }
    }
    SDL_UnlockSurface(surface.get());
    image->surface = std::move(surface);
    return image;
  }
};

TextRenderer::TextRenderer(TextRendererSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

TextRenderer::~TextRenderer() = default;

PlacedText TextRenderer::Render(std::string_view text, const TextStyle& style, TextBox box) {
  // Trimming comes before Prepare takes raw font pointers. None of them is kept after the call, as
  // the caches store pixels and sizes.
  impl_->fontLibrary.Trim();
  const CacheKey key = Impl::KeyFor(text, style, box.width);
  std::shared_ptr<const TextImage> image;
  if (const auto* cached = impl_->images.Find(key)) {
    ++impl_->hits;
    image = *cached;
  } else {
    ++impl_->misses;
    const Prepared p = impl_->Prepare(text, style);
    impl_->WarnMissing(p);
    image = impl_->Rasterise(p, impl_->Layout(p, box.width), style);
    const std::size_t bytes = sizeof(TextImage) + key.text.size() +
                              static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4;
    // The image is shared, so a caller still holding it keeps it alive after an eviction.
    impl_->images.Insert(key, image, bytes);
  }
  PlacedText placed;
  placed.image = image;
  // The offset is negative when the image is larger than the box, and centred text then sticks out
  // on both sides.
  placed.x = AlignOffset(box.width - image->width, static_cast<int>(style.horizontal));
  placed.y = AlignOffset(box.height - image->height, static_cast<int>(style.vertical));
  return placed;
}

TextSize TextRenderer::MeasureText(std::string_view text, const TextStyle& style, int wrapWidth) {
  impl_->fontLibrary.Trim();
  // Colours and alignment do not change the size.
  TextStyle shape;
  shape.pixelSize = style.pixelSize;
  shape.bold = style.bold;
  shape.han = style.han;
  const CacheKey key = Impl::KeyFor(text, shape, wrapWidth);
  if (const auto* cached = impl_->sizes.Find(key)) return *cached;
  const Prepared p = impl_->Prepare(text, style);
  const std::vector<Line> lines = impl_->Layout(p, wrapWidth);
  const TextSize size = Impl::SizeOf(lines, Impl::BlockMetrics(p, lines));
  impl_->sizes.Insert(key, size, sizeof(TextSize) + key.text.size());
  return size;
}

// Works without the caches, so the layout is done again on each call.
std::vector<std::string> TextRenderer::BreakLines(std::string_view text, const TextStyle& style, int wrapWidth) {
  impl_->fontLibrary.Trim();
  const Prepared p = impl_->Prepare(text, style);
  std::vector<std::string> out;
  for (const Line& line : impl_->Layout(p, wrapWidth)) {
    out.push_back(EncodeUtf8(std::u32string_view(p.cps).substr(line.begin, line.end - line.begin)));
  }
  return out;
}

std::vector<char32_t> TextRenderer::MissingGlyphs(std::string_view text, const TextStyle& style) {
  impl_->fontLibrary.Trim();
  return impl_->Prepare(text, style).missing;
}

// Covers the image cache alone; hits and misses count Render calls, not measurements.
TextCacheStats TextRenderer::CacheStats() const {
  TextCacheStats stats;
  stats.entries = impl_->images.Size();
  stats.bytes = impl_->images.Bytes();
  stats.hits = impl_->hits;
  stats.misses = impl_->misses;
  return stats;
}

bool TextRenderer::ShapingAvailable() const { return impl_->fontLibrary.ShapingAvailable(); }

}  // namespace engine::sdl
