/*
 * Turns the command line into RuntimeOptions. ParseOptions walks the arguments once from left to
 * right and collects problems as messages instead of stopping, so one run can report several
 * mistakes. Options that take a value get it through a helper that also moves the loop index past
 * it.
 */
#include "engine/runtime/options.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12a" fails although from_chars reads 12, and an empty text
  // fails too.
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
  // Splits at the first 'x', so "10x20x30" fails because "20x30" is not a number. Each side must
  // lie in 1 to 8192.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 &&
         h <= 8192;
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions result;
  RuntimeOptions& o = result.options;
  // Takes the next argument whatever it looks like: in "--size --headless" the second word becomes
  // the size, is reported as wrong and does not switch headless on.
  auto need = [&](int& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= argc) {
      result.errors.push_back(flag + " needs a value");
      return std::nullopt;
    }
    return std::string(argv[++i]);
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--offscreen") {
      if (auto v = need(i, a)) {
        // Writes the same width and height as --size, so the later of the two options wins.
        if (ParseSize(*v, o.width, o.height)) o.offscreen = true;
        else result.errors.push_back("--offscreen wants WxH, got " + *v);
      }
    } else if (a == "--size") {
      if (auto v = need(i, a); v && !ParseSize(*v, o.width, o.height))
        result.errors.push_back("--size wants WxH, got " + *v);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      // A missing value was already reported by need, so testing v first avoids a second message.
      if (auto v = need(i, a); v && (!ParseNumber(*v, o.frames) || o.frames < 0))
        result.errors.push_back("--frames wants a whole number, got " + *v);
    } else if (a == "--screenshot") {
      if (auto v = need(i, a)) o.screenshotPath = *v;
    } else if (a == "--fixed-dt") {
      o.fixedDt = true;
    } else if (a == "--seed") {
      // Parsed into a local so that o.seed is set only from a good value. Being unsigned, it
      // refuses "-1".
      uint32_t s = 0;
      if (auto v = need(i, a)) {
        if (ParseNumber(*v, s)) o.seed = s;
        else result.errors.push_back("--seed wants a whole number, got " + *v);
      }
    } else if (a == "--data-dir") {
      if (auto v = need(i, a)) o.dataDir = *v;
    } else if (a == "--assets") {
      if (auto v = need(i, a)) o.assetsDir = *v;
    } else {
      result.errors.push_back("unknown option " + a);
    }
  }
  return result;
}

std::string OptionsHelp(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "  --size WxH         window size in pixels (default 540x960)\n"
         "  --offscreen WxH    render into memory with the software renderer, no display needed\n"
         "  --headless         run without rendering\n"
         "  --frames N         quit after N frames\n"
         "  --screenshot PATH  write the last frame as PNG\n"
         "  --fixed-dt         step time by 1/60 s per frame\n"
         "  --seed N           seed the random generator\n"
         "  --data-dir DIR     where the player's save lives\n"
         "  --assets DIR       the assets folder\n"
         "  --help             this text\n";
}

}  // namespace engine
