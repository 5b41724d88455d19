#pragma once
// Walking UTF-8 by code point. Internal to engine/ui. Malformed bytes count as one
// code point each, so nothing is ever skipped or read past the end.

#include <cstddef>
#include <string_view>

namespace engine::ui_internal {

// Length in bytes of the code point starting at s[i].
inline std::size_t Utf8Length(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

inline char32_t Utf8Decode(std::string_view s, std::size_t i, std::size_t n) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (n == 1) return c;
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

inline int Utf8Count(std::string_view s) {
  int count = 0;
  for (std::size_t i = 0; i < s.size(); i += Utf8Length(s, i)) ++count;
  return count;
}

// Start of the last code point; 0 for an empty string.
inline std::size_t Utf8LastStart(std::string_view s) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < s.size(); i += Utf8Length(s, i)) last = i;
  return last;
}

}  // namespace engine::ui_internal
