#pragma once
// Unicode helpers the text layout needs: UTF-8 decoding, a coarse script per code
// point, grapheme-like clusters (a base with its marks) and line-break opportunities.
// Tables cover the scripts of the game's interface languages; anything else falls
// back to sensible defaults (its own "Other" script, breaks at spaces).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

enum class Script : std::uint8_t {
  Common,     // spaces, digits, punctuation: take the script of their neighbours
  Inherited,  // combining marks: take the script of their base
  Latin,
  Greek,
  Cyrillic,
  Thai,
  Devanagari,
  Han,  // ideographs, kana, CJK punctuation and full-width forms
  Hangul,
  Other,
};

Script ScriptOf(char32_t c);
// ISO 15924 tag handed to the shaper.
const char* ShapingTag(Script script);

// Invalid sequences become U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// True when `c` belongs to the cluster that ends with `prev` (marks, virama conjuncts,
// joiners).
bool ExtendsCluster(char32_t prev, char32_t c);
// Index of the first code point of every cluster; empty for empty text.
std::vector<std::size_t> ClusterStarts(std::u32string_view text);

// Spaces a line may break after; they vanish at the end of a line.
bool IsBreakSpace(char32_t c);
// Code points drawn without a glyph of their own (joiners, selectors, soft hyphen).
bool IsDefaultIgnorable(char32_t c);
// Scripts written without spaces where a line may break around any character.
bool IsIdeographic(char32_t c);
// Closing punctuation, small kana and the like never start a line.
bool ProhibitsBreakBefore(char32_t c);
// Opening brackets never end a line.
bool ProhibitsBreakAfter(char32_t c);

// May a line break before text[pos] (a cluster start, pos > 0) between words or
// ideographs?
bool IsSoftBreak(std::u32string_view text, std::size_t pos);
// May a too-long word be split before text[pos] (a cluster start, pos > 0)? Keeps a
// Thai leading vowel with its consonant and a following vowel with its syllable.
bool IsEmergencyBreak(std::u32string_view text, std::size_t pos);

}  // namespace engine::sdl
