/*
 * Runs the text helpers over hand-picked strings: UTF-8 conversion, script lookup, cluster starts
 * and line breaks. The tests share no state, and positions in the cluster and break tables are
 * indices into the char32_t string, not byte offsets. The table loops use EXPECT checks under
 * SCOPED_TRACE, so a failing row is identified and the rows after it still run.
 */
#include "engine/sdl/text_segment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

using ::testing::ElementsAreArray;

TEST(TextSegment, DecodesUtf8AndReplacesBadBytes) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // A malformed sequence costs one U+FFFD per byte, not one per sequence: E0 B8 without its third
  // byte gives two, the surrogate ED A0 80 gives three. Decoding picks up again at the next byte,
  // so the z after FF survives.
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xE0\xB8\x81", U"\u0E01"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xFFz", U"a\uFFFDz"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xE0\xB8", U"\uFFFD\uFFFD"},      // cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
  }
  const std::u32string mixed = U"Việt ไทย 日本 \U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(mixed)), mixed);
}

TEST(TextSegment, ClassifiesScripts) {
  struct Case {
    char32_t c;
    Script script;
  };
  // Kana and fullwidth punctuation are grouped with Han. Thai tone marks and the Devanagari virama
  // keep their own script, while the combining accent U+0301 is Inherited.
  const Case cases[] = {
      {U'a', Script::Latin},      {U'Z', Script::Latin},       {U'1', Script::Common},
      {U' ', Script::Common},     {U'!', Script::Common},      {0x1EC7, Script::Latin},  // ệ
      {0x0301, Script::Inherited}, {0x0416, Script::Cyrillic}, {0x0E01, Script::Thai},
      {0x0E48, Script::Thai},     {0x0915, Script::Devanagari}, {0x094D, Script::Devanagari},
      {0x65E5, Script::Han},      {0x3042, Script::Han},       {0x30AB, Script::Han},
      {0x3002, Script::Han},      {0xFF01, Script::Han},       {0xC120, Script::Hangul},
      {0x2026, Script::Common},   {0x05D0, Script::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(ScriptOf(c.c), c.script);
  }
}

TEST(TextSegment, KeepsMarksWithTheirBase) {
  struct Case {
    const char* name;
    std::u32string text;
    std::vector<std::size_t> starts;
  };
  // In the Thai tone row the vowel (1) and tone (2) join the consonant at 0, and U+0E32 starts a
  // new cluster at 3. Sara am (U+0E33) does join the cluster before it, hence the single start.
  const Case cases[] = {
      {"latin", U"abc", {0, 1, 2}},
      {"decomposed vietnamese", U"e\u0302\u0301a", {0, 3}},
      {"thai tone above vowel", U"\u0E01\u0E35\u0E48\u0E32", {0, 3}},
      {"thai sara am", U"\u0E19\u0E49\u0E33", {0}},
      {"devanagari conjunct", U"\u0915\u094D\u0937\u093F\u0915", {0, 4}},
      {"joiner", U"a\u200Db", {0}},
      {"mark after newline starts a cluster", U"\n\u0301", {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(ClusterStarts(c.text), ElementsAreArray(c.starts));
  }
}

TEST(TextSegment, BreakOpportunities) {
  struct Case {
    const char* name;
    std::u32string text;
    std::size_t pos;
    bool soft;
    bool emergency;
  };
  // pos names the gap between text[pos - 1] and text[pos]: in "ab cd", 3 lies just after the
  // space. A soft break is an emergency break too, but not the reverse; the two Thai vowel rows
  // refuse both.
  const Case cases[] = {
      {"after a space", U"ab cd", 3, true, true},
      {"not before a space", U"ab cd", 2, false, true},
      {"inside a word", U"abcd", 2, false, true},
      {"between ideographs", U"商品", 1, true, true},
      {"ideograph then latin", U"商a", 1, true, true},
      {"not before a full stop", U"商。", 1, false, true},
      {"not before small kana", U"シャ", 1, false, true},
      {"not before the long vowel mark", U"ゲーム", 1, false, true},
      {"not after an opening bracket", U"「商", 1, false, true},
      {"after a closing bracket", U"」商", 1, true, true},
      {"hangul is spaced", U"선반", 1, false, true},
      {"thai leading vowel stays with its consonant", U"\u0E40\u0E01", 1, false, false},
      {"thai sara aa stays with its syllable", U"\u0E01\u0E32", 1, false, false},
      {"between thai syllables", U"\u0E01\u0E32\u0E23", 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSoftBreak(c.text, c.pos), c.soft);
    EXPECT_EQ(IsEmergencyBreak(c.text, c.pos), c.emergency);
  }
}

}  // namespace
}  // namespace engine::sdl
