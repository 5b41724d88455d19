#pragma once
// The Noto faces the text renderer draws with: where they are on disk, which ones a
// script tries in order, and the opened fonts per (face, bold, pixel size).
// Internal to engine/sdl.

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/text_renderer.h"
#include "engine/sdl/text_segment.h"

namespace engine::sdl {

enum class FontFace : std::uint8_t {
  Sans,
  Thai,
  LoopedThai,
  Devanagari,
  CjkJapanese,
  CjkKorean,
  CjkSimplified,
  CjkTraditional,
  Count,
};

constexpr int kFaceCount = static_cast<int>(FontFace::Count);

class FontLibrary {
 public:
  FontLibrary(std::vector<std::string> directories, std::size_t maxOpenFonts);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Faces to try for a run of `script`, best first, ending with every other face so a
  // stray code point still finds a glyph somewhere.
  std::vector<FontFace> Chain(Script script, HanVariant han) const;

  // The opened font, or null when the face is missing or broken (logged once per file).
  // Pointers stay valid until the next Trim.
  TTF_Font* Get(FontFace face, bool bold, int pixelSize);
  // Closes the least recently used fonts beyond the limit. Called between operations.
  void Trim();

  bool ShapingAvailable() const { return shapingAvailable_; }
  // Called after each run is set up; warns once when the library cannot shape.
  void NoteShapingResult(bool ok);

 private:
  struct FaceFile {
    std::string name;    // file name searched in the directories
    std::string path;    // empty when not found
    long index = 0;      // face inside a collection
    const char* familyTag = nullptr;  // expected in the family name of a collection face
    bool checked = false;  // collection index verified
    bool broken = false;
  };
  struct Slot {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };

  FaceFile* FileFor(FontFace face, bool bold);
  TTF_Font* Open(FaceFile& file, int pixelSize);

  std::vector<std::string> directories_;
  std::size_t maxOpenFonts_;
  std::array<FaceFile, kFaceCount> regular_;
  std::array<FaceFile, kFaceCount> bold_;
  std::map<std::tuple<int, bool, int>, Slot> open_;
  std::set<std::string> reported_;  // files already logged as missing or broken
  std::uint64_t clock_ = 0;
  bool shapingAvailable_ = true;
  bool shapingWarned_ = false;
};

}  // namespace engine::sdl
