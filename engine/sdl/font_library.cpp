/*
 * Locates a fixed set of Noto font files, opens them on demand and caches them by face, weight and
 * pixel size. The constructor resolves the file paths; Chain gives the order of faces to try for a
 * script, and Get returns one font, going through Open when the cache has no entry. Get stamps
 * each use from a running counter, and Trim closes the entries with the oldest stamps. Failures
 * are remembered too, in the file record and as null cache entries, so a bad file is not opened
 * over and over. Trim may run only while no caller still holds a pointer from Get.
 */
#include "engine/sdl/font_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"

namespace engine::sdl {
namespace {

// A null familyTag means the index is taken on trust; only the collection faces carry a tag to
// check.
struct FaceEntry {
  const char* regular;
  const char* bold;
  long index;
  const char* familyTag;
};

// Indexed by FontFace. The CJK collections hold JP, KR, SC, TC at 0..3; the tag is
// checked on first open in case a different build orders them otherwise.
constexpr std::array<FaceEntry, kFaceCount> kFaces{{
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, nullptr},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", 0, nullptr},
    {"NotoLoopedThai-Regular.ttf", "NotoLoopedThai-Bold.ttf", 0, nullptr},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", 0, nullptr},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0, " JP"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1, " KR"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, " SC"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 3, " TC"},
}};

// Han characters look different by region, so the variant picks the face. Auto falls through to
// Simplified Chinese.
FontFace CjkFace(HanVariant han) {
  switch (han) {
    case HanVariant::Japanese: return FontFace::CjkJapanese;
    case HanVariant::Korean: return FontFace::CjkKorean;
    case HanVariant::TraditionalChinese: return FontFace::CjkTraditional;
    case HanVariant::SimplifiedChinese:
    case HanVariant::Auto: break;
  }
  return FontFace::CjkSimplified;
}

// The tags start with a space so that they match the beginning of a word in the family name, not
// letters inside one.
bool FamilyHasTag(TTF_Font* font, const char* tag) {
  const char* family = TTF_FontFaceFamilyName(font);
  return family != nullptr && std::string_view(family).find(tag) != std::string_view::npos;
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> directories, std::size_t maxOpenFonts)
    : directories_(std::move(directories)), maxOpenFonts_(std::max<std::size_t>(maxOpenFonts, 4)) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  }
  std::string searched;
  for (const std::string& dir : directories_) searched += (searched.empty() ? "" : ", ") + dir;
  // The first directory that has the file wins, so the order of the directories is their priority.
  // The error code form makes an unreadable directory count as a miss instead of throwing. A file
  // not found keeps an empty path, which Open turns into null.
  auto locate = [&](FaceFile& file, const char* name, long index, const char* tag) {
    file.name = name;
    file.index = index;
    file.familyTag = tag;
    std::error_code ec;
    for (const std::string& dir : directories_) {
      std::filesystem::path candidate = std::filesystem::path(dir) / name;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        file.path = candidate.string();
        return;
      }
    }
    // Collections hold several faces: say so once per file.
    if (reported_.insert(file.name).second) {
      Log::Error("Font not found: " + file.name + " (searched " + searched + ")");
    }
  };
  for (int i = 0; i < kFaceCount; ++i) {
    const FaceEntry& entry = kFaces[static_cast<std::size_t>(i)];
    locate(regular_[static_cast<std::size_t>(i)], entry.regular, entry.index, entry.familyTag);
    locate(bold_[static_cast<std::size_t>(i)], entry.bold, entry.index, entry.familyTag);
  }
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed before TTF_Quit. Entries for failed opens hold null and are skipped.
  for (auto& [key, slot] : open_) {
    if (slot.font != nullptr) TTF_CloseFont(slot.font);
  }
  open_.clear();
  TTF_Quit();
}

std::vector<FontFace> FontLibrary::Chain(Script script, HanVariant han) const {
  const FontFace cjk = CjkFace(han);
  std::vector<FontFace> chain;
  switch (script) {
    case Script::Thai: chain = {FontFace::Thai, FontFace::LoopedThai}; break;
    case Script::Devanagari: chain = {FontFace::Devanagari}; break;
    case Script::Han: chain = {cjk}; break;
    case Script::Hangul: chain = {FontFace::CjkKorean}; break;
    default: chain = {FontFace::Sans}; break;
  }
  // The user's CJK face comes ahead of the other regional ones, so shared characters take its
  // shapes, and find keeps out duplicates. Han with Japanese gives CjkJapanese, Sans,
  // CjkSimplified, CjkTraditional, CjkKorean, Thai, LoopedThai, Devanagari.
  for (FontFace face : {FontFace::Sans, cjk, FontFace::CjkJapanese, FontFace::CjkSimplified,
                        FontFace::CjkTraditional, FontFace::CjkKorean, FontFace::Thai,
                        FontFace::LoopedThai, FontFace::Devanagari}) {
    if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
  }
  return chain;
}

TTF_Font* FontLibrary::Open(FaceFile& file, int pixelSize) {
  if (file.path.empty() || file.broken) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  // Checked once per file record: an index that proved right, or was corrected below, serves all
  // later sizes.
  if (font != nullptr && file.familyTag != nullptr && !file.checked) {
    file.checked = true;
    if (!FamilyHasTag(font, file.familyTag)) {
      const long faces = TTF_FontFaces(font);
      TTF_CloseFont(font);
      font = nullptr;
      // The expected index held another face, so each face is opened in turn until one carries the
      // tag. Wrong candidates are closed, and the index found is stored for the next Open.
      for (long i = 0; i < faces && font == nullptr; ++i) {
        TTF_Font* candidate = TTF_OpenFontIndex(file.path.c_str(), pixelSize, i);
        if (candidate != nullptr && FamilyHasTag(candidate, file.familyTag)) {
          file.index = i;
          font = candidate;
        } else if (candidate != nullptr) {
          TTF_CloseFont(candidate);
        }
      }
      if (font == nullptr) {
        file.broken = true;
        Log::Error("Font " + file.path + " has no face with" + file.familyTag + " in its name");
        return nullptr;
      }
    }
  }
  if (font == nullptr) {
    file.broken = true;
    // Keyed by path, since several faces share one collection file: each record gets its own
    // broken flag, but the message appears once.
    if (reported_.insert(file.path).second) {
      Log::Error("Cannot open font " + file.path + ": " + TTF_GetError());
    }
  }
  return font;
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
  const auto key = std::make_tuple(static_cast<int>(face), bold, pixelSize);
  auto it = open_.find(key);
  // A hit may be a null from an earlier failure, returned without another try.
  if (it != open_.end()) {
    it->second.lastUse = ++clock_;
    return it->second.font;
  }
  const auto i = static_cast<std::size_t>(face);
  TTF_Font* font = nullptr;
  if (bold) font = Open(bold_[i], pixelSize);
  // Reached for a regular request and for a bold one whose file failed. The fallback is a separate
  // TTF_Font stored under the bold key, so the style set on it does not leak into the regular
  // entry of the same size.
  if (font == nullptr) {
    font = Open(regular_[i], pixelSize);
    // No bold file: let FreeType embolden the regular face.
    if (font != nullptr && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  open_[key] = Slot{font, ++clock_};
  return font;
}

void FontLibrary::Trim() {
  // Null entries count towards the limit as well. With a limit of 4 and 6 entries, the two with
  // the lowest stamps go; asking for one of them later opens it anew.
  while (open_.size() > maxOpenFonts_) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& x, const auto& y) { return x.second.lastUse < y.second.lastUse; });
    if (oldest->second.font != nullptr) TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
}

void FontLibrary::NoteShapingResult(bool ok) {
  if (ok) return;
  // One failed run turns shaping off for the life of the library; nothing here sets it back to
  // true.
  shapingAvailable_ = false;
  if (!shapingWarned_) {
    shapingWarned_ = true;
    Log::Warning("SDL_ttf has no HarfBuzz: Thai and Devanagari are drawn unshaped");
  }
}

}  // namespace engine::sdl
