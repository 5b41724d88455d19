/*
 * Classifies code points with fixed range tables and answers questions that layout asks about
 * decoded text. UTF-8 is first turned into code points; the cluster and break functions then take
 * indexes into that array, not byte offsets. Break queries look only at the two code points around
 * a position, so they rely on the caller to pass cluster starts. The functions keep no state
 * between calls, and the tables are compile-time constants.
 */
#include "engine/sdl/text_segment.h"

#include <algorithm>
#include <array>

namespace engine::sdl {
namespace {

// Both ends are inclusive, so a single code point is written with first equal to last.
struct Range {
  char32_t first;
  char32_t last;
};

// A linear scan, so the order of ranges in a table does not matter here, unlike the
// binary-searched tables below.
template <std::size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t c) {
  for (const Range& r : ranges) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// Besides combining marks this holds Hangul medial and final jamo (1160-11FF), so 1112 1161 11AB
// forms one cluster, and the joiners 200C-200D. Thai 0E33 is here too, which is why the Thai vowel
// tests below can leave it out.
constexpr std::array<Range, 22> kMarks{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0900, 0x0903}, {0x093A, 0x093C},
    {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
    {0x0E33, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
    {0x1CD0, 0x1CF9}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},
    {0x2DE0, 0x2DFF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
}};

bool IsMark(char32_t c) { return InRanges(kMarks, c); }

bool IsDevanagariConsonant(char32_t c) {
  return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) || (c >= 0x0978 && c <= 0x097F);
}

constexpr std::array<Range, 11> kLatin{{
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00BA, 0x00BA},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x1D00, 0x1D7F},
    {0x1E00, 0x1EFF}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF},
}};
constexpr std::array<Range, 2> kGreek{{{0x0370, 0x03FF}, {0x1F00, 0x1FFF}}};
constexpr std::array<Range, 4> kCyrillic{{{0x0400, 0x052F}, {0x1C80, 0x1C8F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}}};
constexpr std::array<Range, 3> kDevanagari{{{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}}};
constexpr std::array<Range, 6> kHangul{{
    {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF},
    {0xD7B0, 0xD7FF}, {0xFFA0, 0xFFDC},
}};
constexpr std::array<Range, 10> kHan{{
    {0x2E80, 0x2FDF}, {0x2FF0, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x312F},
    {0x3190, 0x31FF}, {0x3200, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0x20000, 0x3FFFF},
}};
// Full-width forms and half-width katakana sit with the ideographs.
constexpr std::array<Range, 3> kFullWidth{{{0xFF01, 0xFF60}, {0xFF61, 0xFF9F}, {0xFFE0, 0xFFE6}}};
constexpr std::array<Range, 6> kCommonBlocks{{
    {0x02B0, 0x02FF}, {0x2000, 0x2BFF}, {0x2E00, 0x2E7F}, {0xFE50, 0xFE6F},
    {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF},
}};

// Sorted for binary search.
constexpr std::array<char32_t, 74> kNoBreakBefore{{
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', 0x00BB, 0x2010, 0x2013,
    0x2019, 0x201D, 0x2025, 0x2026, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D,
    0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301C, 0x301F, 0x303B, 0x3041, 0x3043,
    0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096,
    0x309D, 0x309E, 0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3,
    0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01,
    0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E,
    0xFF60,
}};
// Must stay sorted as well. In both tables the array size has to equal the number of entries: a
// larger size would append zeros at the end and break the order the search depends on.
constexpr std::array<char32_t, 21> kNoBreakAfter{{
    U'(', U'[', U'{', 0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
    0x3014, 0x3016, 0x3018, 0x301D, 0xFF04, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFFE5,
}};

bool IsThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
bool IsThaiFollowingVowel(char32_t c) { return c == 0x0E30 || c == 0x0E32 || c == 0x0E45 || c == 0x0E46; }

}  // namespace

// The order of the tests decides overlapping ranges, so moving one changes results.
Script ScriptOf(char32_t c) {
  if (c < 0x80) {
    // Setting bit 0x20 folds upper case onto lower: 'A' 0x41 becomes 0x61. The neighbours stay
    // outside, as '@' gives 0x60 and '[' gives 0x7B.
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Script::Latin : Script::Common;
  }
  // Thai, Devanagari and Cyrillic are tested before marks, so their own marks, such as 0E31 or
  // 0483, report the script itself rather than Inherited.
  if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
  if (InRanges(kDevanagari, c)) return Script::Devanagari;
  if (InRanges(kCyrillic, c)) return Script::Cyrillic;
  // Must precede the Hangul, Han and common blocks, which contain marks: 1161, 3099 and 200D come
  // out as Inherited.
  if (IsMark(c)) return Script::Inherited;
  if (InRanges(kLatin, c)) return Script::Latin;
  if (InRanges(kGreek, c)) return Script::Greek;
  if (InRanges(kHangul, c)) return Script::Hangul;
  if (InRanges(kHan, c) || InRanges(kFullWidth, c)) return Script::Han;
  // 00D7 and 00F7 are the multiplication and division signs, the two gaps left between the Latin
  // ranges.
  if (c <= 0x00BF || c == 0x00D7 || c == 0x00F7 || InRanges(kCommonBlocks, c)) return Script::Common;
  return Script::Other;
}

const char* ShapingTag(Script script) {
  switch (script) {
    case Script::Latin: return "Latn";
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Thai: return "Thai";
    case Script::Devanagari: return "Deva";
    case Script::Han: return "Hani";
    case Script::Hangul: return "Hang";
    case Script::Inherited: return "Zinh";
    case Script::Common:
    case Script::Other: break;
  }
  return "Zyyy";
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each pass consumes at least one byte and emits one code point, so the byte count is an upper
  // bound.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4, c = b0 & 0x07, minimum = 0x10000;
    }
    // A stray continuation byte or an impossible lead byte leaves length at 0 and fails here, as
    // does a sequence cut off by the end of the text.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (b & 0x3F);
      }
    }
    // Rejects overlong forms, values past the Unicode limit and surrogates. C0 80 decodes to 0,
    // below its minimum of 0x80, and so yields two U+FFFD.
    if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
    if (valid) {
      out.push_back(c);
      i += length;
    } else {
      out.push_back(0xFFFD);
      // Advancing by one byte, not by length, lets a valid character that follows a broken lead
      // byte still be decoded.
      ++i;
    }
  }
  return out;
}

// Does no range check; DecodeUtf8 never produces surrogates or values above 10FFFF, so its output
// can be passed straight in.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

bool ExtendsCluster(char32_t prev, char32_t c) {
  if (IsMark(c)) return true;
  if (prev == 0x200D) return true;  // a joiner glues what follows
  // The virama is itself a mark, so 0915 094D 0937 stays one cluster: the first test takes 094D
  // and this one takes 0937.
  return prev == 0x094D && IsDevanagariConsonant(c);  // virama: conjunct
}

std::vector<std::size_t> ClusterStarts(std::u32string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A mark right after a newline starts its own cluster, so it is not attached to the line
    // break.
    if (i == 0 || !ExtendsCluster(text[i - 1], text[i]) || text[i - 1] == U'\n') starts.push_back(i);
  }
  return starts;
}

// No-break spaces 00A0, 2007 and 202F are left out on purpose of the ranges, and so is '\n', which
// callers have to handle themselves.
bool IsBreakSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) ||
         (c >= 0x2008 && c <= 0x200B) || c == 0x205F || c == 0x3000;
}

bool IsDefaultIgnorable(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsIdeographic(char32_t c) {
  return c != 0x3000 && (InRanges(kHan, c) || InRanges(kFullWidth, c));
}

bool ProhibitsBreakBefore(char32_t c) {
  return std::binary_search(kNoBreakBefore.begin(), kNoBreakBefore.end(), c);
}

bool ProhibitsBreakAfter(char32_t c) {
  return std::binary_search(kNoBreakAfter.begin(), kNoBreakAfter.end(), c);
}

bool IsSoftBreak(std::u32string_view text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return false;
  const char32_t prev = text[pos - 1];
  const char32_t cur = text[pos];
  // Tested before prev so that a run of spaces stays with the line it ends: in "a  b" positions 1
  // and 2 refuse and only 3 allows a break.
  if (IsBreakSpace(cur)) return false;
  if (IsBreakSpace(prev)) return true;
  // One ideographic side is enough, so a break fits between a Latin letter and a kanji. Hangul is
  // not ideographic here, so Korean words break at spaces.
  if (IsIdeographic(prev) || IsIdeographic(cur)) {
    return !ProhibitsBreakBefore(cur) && !ProhibitsBreakAfter(prev);
  }
  return false;
}

bool IsEmergencyBreak(std::u32string_view text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return false;
  // Thai leading vowels are stored before their consonant, so 0E40 0E01 is not split at 1; 0E01
  // 0E32 is not split there either, as 0E32 follows its consonant.
  return !IsThaiFollowingVowel(text[pos]) && !IsThaiLeadingVowel(text[pos - 1]);
}

}  // namespace engine::sdl
