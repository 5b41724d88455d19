#pragma once
// What the game runs on. The desktop build is never the editor and never a phone, so
// editor-only and phone-only branches of the game stay off.

#include <string_view>

namespace engine {

class Platform {
 public:
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsMobile() { return false; }
  static constexpr std::string_view Name() { return "desktop"; }
};

}  // namespace engine
