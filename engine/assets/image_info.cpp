/*
 * Finds an image's size by resolving its key, reading at most the first 4096 bytes and choosing a
 * parser by file extension. An SVG's opening tag must therefore end within that block.
 */
#include "engine/assets/image_info.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/assets/asset_catalogue.h"

namespace engine {
namespace {

std::optional<Vector2> PngSize(const std::string& bytes) {
  static const char sig[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, sig, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
  // PNG stores numbers with the highest byte first: 00 00 01 2C reads as 256 + 44 = 300. The
  // uint8_t casts keep bytes above 0x7F from being sign-extended where char is signed.
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
  };
  return Vector2(float(be32(16)), float(be32(20)));
}

std::optional<Vector2> SvgSize(const std::string& text) {
  std::smatch m;
  static const std::regex svgTag(R"(<svg[^>]*>)");
  if (!std::regex_search(text, m, svgTag)) return std::nullopt;
  std::string tag = m.str();
  // A missing attribute yields 0, which sends the caller on to the viewBox; there "0 0 64 32"
  // gives 64 by 32.
  auto attr = [&](const char* name) -> float {
    std::smatch a;
    std::regex re(std::string(name) + R"(\s*=\s*["']([0-9.]+))");
    return std::regex_search(tag, a, re) ? std::strtof(a.str(1).c_str(), nullptr) : 0.0f;
  };
  float w = attr("width"), h = attr("height");
  if (w > 0 && h > 0) return Vector2(w, h);
  std::smatch vb;
  static const std::regex viewBox(R"(viewBox\s*=\s*["']\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+))");
  if (std::regex_search(tag, vb, viewBox))
    return Vector2(std::strtof(vb.str(1).c_str(), nullptr), std::strtof(vb.str(2).c_str(), nullptr));
  return std::nullopt;
}

}  // namespace

std::optional<Vector2> ImageSize(const std::string& key) {
  auto path = AssetCatalogue::Resolve(key);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cuts the buffer to what was really read, so the length check in PngSize sees the true size of
  // a short file.
  head.resize(static_cast<size_t>(in.gcount()));
  std::string ext = path->extension().string();
  if (ext == ".png") return PngSize(head);
  if (ext == ".svg") return SvgSize(head);
  return std::nullopt;
}

std::optional<Sprite> SpriteFromImage(const std::string& key) {
  auto size = ImageSize(key);
  if (!size) return std::nullopt;
  Sprite s;
  s.texture = key;
  s.name = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
  s.nativeSize = *size;
  return s;
}

}  // namespace engine
