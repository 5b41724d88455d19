#pragma once
// Command-line options of the game binary, shared by every backend.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RuntimeOptions {
  int width = 540;             // window or offscreen size in pixels
  int height = 960;
  bool offscreen = false;      // render into memory with the software renderer
  bool headless = false;       // no rendering at all
  long long frames = -1;       // quit after this many frames; -1 runs until closed
  std::string screenshotPath;  // PNG of the last frame
  bool fixedDt = false;        // step time by 1/60 s per frame
  std::optional<uint32_t> seed;
  std::filesystem::path dataDir;    // where the player's save lives; empty: the default
  std::filesystem::path assetsDir;  // empty: found next to the binary or the working folder
  bool memoryOnlyPrefs = false;     // tests: keep preferences in memory, write nothing
  bool help = false;
};

struct ParsedOptions {
  RuntimeOptions options;
  std::vector<std::string> errors;  // one line per bad argument
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string OptionsHelp(const std::string& program);

}  // namespace engine
