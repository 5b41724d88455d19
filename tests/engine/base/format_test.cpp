/*
 * Checks formatted text against exact expected strings. Tables of pattern, arguments and result go
 * through ExpectFormats, which calls TryFormatArgs, while malformed patterns have their own loop
 * that wants no value and a filled error. The last two tests cover the one-call forms: Format and
 * FormatValue return fallback text and log a warning, TryFormat and TryFormatValue return an empty
 * optional. Those tests count warnings, so their LogCapture must exist before the first call that
 * fails.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/log.h"

namespace formattest {
enum class Fruit { Apple, Pear };
// Lives beside its enum, outside engine, so an unqualified call from engine code reaches it
// through argument-dependent lookup.
std::string ToString(Fruit fruit) { return fruit == Fruit::Apple ? "apple" : "pear"; }
}  // namespace formattest

namespace engine {
namespace {

// Rows are written inside the ExpectFormats call, so temporaries such as std::string("owned") stay
// alive until the whole table has run.
struct Case {
  const char* pattern;
  std::vector<FormatArg> args;
  const char* expected;
};

void ExpectFormats(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string error;
    std::optional<std::string> text = TryFormatArgs(c.pattern, c.args, &error);
    // Leaves the helper at the first row that fails to format, because the next line dereferences
    // the optional.
    ASSERT_TRUE(text.has_value()) << c.pattern << ": " << error;
    EXPECT_EQ(*text, c.expected) << c.pattern;
  }
}

TEST(FormatTest, PlaceholdersAndBraces) {
  // In {{{0}}} the outer pairs are literal braces around a placeholder, so 7 gives {7}; {{0}} is
  // all literal and leaves its argument unused. Alignment comes after the format: {0, 4:00} turns
  // 5 into 05, then adds two spaces.
  ExpectFormats({
      {"", {}, ""},
      {"plain", {}, "plain"},
      {"{0}", {12}, "12"},
      {"Lv.{0}", {7}, "Lv.7"},
      {"{0}/{1}", {3, 10}, "3/10"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0}box_{1}.json", {"Levels/", 71}, "Levels/box_71.json"},
      {"{{0}}", {1}, "{0}"},
      {"{{{0}}}", {7}, "{7}"},
      {"a}}b{{c", {}, "a}b{c"},
      {"{0}\r\n{1}/3", {"x", 2}, "x\r\n2/3"},
      {"{0 }|{0:00 }", {5}, "5|05 "},  // a space after the index is allowed; one in the format is kept
      {"货物总数：{0}", {42}, "货物总数：42"},
      // Alignment pads with spaces, counting characters rather than bytes.
      {"[{0,5}]", {42}, "[   42]"},
      {"[{0,-5}]", {42}, "[42   ]"},
      {"[{0, 4:00}]", {5}, "[  05]"},
      {"[{0,3}]", {"日本語"}, "[日本語]"},
      {"[{0,4}]", {"日本"}, "[  日本]"},
      {"[{0,1}]", {12345}, "[12345]"},
  });
}

TEST(FormatTest, DefaultTextsOfEachKind) {
  // Without a format a double shows at most 15 significant digits and a float 7, so 0.1 + 0.2
  // gives 0.3. Larger integer parts switch to an exponent: 123456789012345.0 has 15 digits and
  // stays plain, 1e15 has 16 and does not. Negative zero loses its sign.
  ExpectFormats({
      {"{0}", {-17}, "-17"},
      {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
      {"{0}", {5.0}, "5"},
      {"{0}", {5.0f}, "5"},
      {"{0}", {90 / 60.0}, "1.5"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {0.1 + 0.2}, "0.3"},
      {"{0}", {1.0 / 3}, "0.333333333333333"},
      {"{0}", {1.0f / 3}, "0.3333333"},
      {"{0}", {1.99f}, "1.99"},
      {"{0}", {-2.5}, "-2.5"},
      {"{0}", {-0.0}, "0"},
      {"{0}", {123456789.0f}, "1.234568E+08"},
      {"{0}", {1e15}, "1E+15"},
      {"{0}", {123456789012345.0}, "123456789012345"},
      {"{0}", {1e-5}, "1E-05"},
      {"{0}", {0.00012}, "0.00012"},
      {"{0}", {0.0001}, "0.0001"},
      {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
      {"{0}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
      {"{0} {1}", {true, false}, "True False"},
      {"{0}", {'x'}, "x"},
      {"{0}", {static_cast<const char*>(nullptr)}, ""},
      {"{0}", {std::string_view("view")}, "view"},
      {"{0}", {std::string("owned")}, "owned"},
      {"{0}", {formattest::Fruit::Pear}, "pear"},
      {"{0}", {LogLevel::Warning}, "warning"},
      {"{0}", {DateTime(2024, 3, 5, 10, 11, 12)}, "03/05/2024 10:11:12"},
      {"{0}", {TimeSpan(1, 2, 3, 4)}, "1.02:03:04"},
      {"{0}", {-TimeSpan::FromSeconds(90)}, "-00:01:30"},
      // Texts and booleans ignore a format.
      {"{0:D2}{1:N0}", {"ab", true}, "abTrue"},
  });
}

TEST(FormatTest, StandardNumberFormats) {
  // The precision of D counts digits without the sign, so -5 under D2 is -05. Ties go away from
  // zero, not to even: 2.5 under F0 is 3. Rounding sees the stored binary value, so 0.995, held
  // slightly below that, gives 0.99.
  ExpectFormats({
      {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
      {"{0:D2}:{1:D2}:{2:D3}", {1, 2, 3}, "01:02:003"},
      {"{0:D2}", {123}, "123"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:d}", {0}, "0"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N0}", {999}, "999"},
      {"{0:N0}", {1000}, "1,000"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:N0}", {0}, "0"},
      {"{0:N0}", {std::numeric_limits<int64_t>::max()}, "9,223,372,036,854,775,807"},
      {"{0:N0}", {1234.5}, "1,235"},
      {"{0:N0}", {-1234.5}, "-1,235"},
      {"{0:N}", {1234.5}, "1,234.50"},
      {"{0:n1}", {999.96}, "1,000.0"},
      {"{0:F2}", {2.0}, "2.00"},
      {"{0:F2}", {0.125}, "0.13"},   // exact tie: away from zero
      {"{0:F2}", {2.675}, "2.67"},   // stored as 2.67499999...
      {"{0:F2}", {-0.001}, "0.00"},  // no minus on a value that rounds to zero
      {"{0:F2}", {1.005f}, "1.00"},
      {"{0:F2}", {0.995}, "0.99"},
      {"{0:F2}", {9.999}, "10.00"},
      {"{0:F2}", {5}, "5.00"},
      {"{0:F}", {1.5f}, "1.50"},
      {"{0:F0}", {2.5}, "3"},
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F3}", {1e-10}, "0.000"},
      {"{0:F1}", {1e20}, "100000000000000000000.0"},
      {"{0:F2}", {std::numeric_limits<double>::infinity()}, "Infinity"},
      {"{0:G3}", {12345}, "1.23E+04"},
      {"{0:G}", {12345}, "12345"},
      {"{0:G2}", {0.000123}, "0.00012"},
      {"{0:G}", {2.5f}, "2.5"},
  });
}

TEST(FormatTest, CustomNumberFormats) {
  // A comma just before the decimal point or the end divides by 1000: 1500 under 0, becomes 1.5
  // and rounds to 2. Between digit places it groups instead. A # prints nothing for a missing
  // digit, so zero under # gives no text.
  ExpectFormats({
      {"{0:00}:{1:00}", {5, 7}, "05:07"},
      {"{0:00}:{1:00}", {60, 0}, "60:00"},
      {"{0:00}", {123}, "123"},
      {"{0:000}", {-7}, "-007"},
      {"{0}d{1:00}h", {1, 2}, "1d02h"},
      {"{0:00}h{1:00}m{2:00}s", {3, 7, 9}, "03h07m09s"},
      {"{0:00}", {7.5}, "08"},
      {"{0:0.0}", {2.25}, "2.3"},
      {"{0:0.0}", {2.0}, "2.0"},
      {"{0:0.00}", {1.5f}, "1.50"},
      {"{0:0.##}", {1.5}, "1.5"},
      {"{0:0.##}", {1}, "1"},
      {"{0:0.##}", {1.006}, "1.01"},
      {"{0:#.##}", {0.5}, ".5"},
      {"{0:#}", {0}, ""},
      {"{0:#,##0}", {1234567}, "1,234,567"},
      {"{0:#,##0}", {0}, "0"},
      {"{0:#,##0.00}", {-1234.5}, "-1,234.50"},
      {"{0:0,}", {1500}, "2"},
      {"{0:0,.0}", {1234567}, "1234.6"},
      {"{0:0'x'}", {5}, "5x"},
      {"{0:x\\#0}", {5}, "x#5"},
      {"{0:(###) ###-####}", {int64_t{5551234567}}, "(555) 123-4567"},
      {"{0:0.00}", {-0.004}, "0.00"},
  });
}

TEST(FormatTest, DateFormats) {
  // With 27 milliseconds, fff prints 027 and %f only the first digit, 0. A lone d is a standard
  // format giving 03/05/2024; the % makes it a custom one giving 5.
  const DateTime date(2024, 3, 5, 13, 4, 9, 27);
  ExpectFormats({
      {"{0:yyyy_MM_dd}", {date}, "2024_03_05"},
      {"{0:yyyy-MM-dd}", {date}, "2024-03-05"},
      {"{0:HH:mm:ss}", {date}, "13:04:09"},
      {"{0:d/M/yy H:m:s}", {date}, "5/3/24 13:4:9"},
      {"{0:hh tt}|{0:h t}", {date}, "01 PM|1 P"},
      {"{0:fff}|{0:%f}", {date}, "027|0"},
      {"{0:yyyy'年'MM\\M}", {date}, "2024年03M"},
      {"{0:%d}", {date}, "5"},
      {"{0:d}", {date}, "03/05/2024"},
      {"{0:s}", {date}, "2024-03-05T13:04:09"},
      {"{0:o}", {date}, "2024-03-05T13:04:09.0270000"},
      {"{0:yyyy}", {DateTime(7, 1, 1)}, "0007"},
  });
}

TEST(FormatTest, BadPatternsFailWithoutThrowing) {
  struct Bad {
    const char* pattern;
    std::vector<FormatArg> args;
  };
  // Some rows sit close to accepted patterns: a space may follow an index but not precede it, and
  // hh works for a DateTime but not for a TimeSpan.
  const std::vector<Bad> cases = {
      {"{1}", {1}},
      {"{0}", {}},
      {"{", {1}},
      {"}", {1}},
      {"a{0", {1}},
      {"{0}{", {1}},
      {"{}", {1}},
      {"{a}", {1}},
      {"{-1}", {1}},
      {"{ 0}", {1}},
      {"{0,}", {1}},
      {"{0,x}", {1}},
      {"{0:D2", {1}},
      {"{0:{D2}}", {1}},
      {"{1234567}", {1}},
      {"{0:D2}", {1.5}},    // D takes integers only
      {"{0:X}", {255}},     // hex has no use in the game
      {"{0:D100}", {1}},
      {"{0:0;(0)}", {1}},   // sections
      {"{0:0%}", {0.5}},
      {"{0:0.0E+0}", {1.0}},
      {"{0:'abc}", {1}},
      {"{0:MMMM}", {DateTime(2024, 1, 1)}},
      {"{0:dddd}", {DateTime(2024, 1, 1)}},
      {"{0:zz}", {DateTime(2024, 1, 1)}},
      {"{0:Q}", {DateTime(2024, 1, 1)}},
      {"{0:hh}", {TimeSpan(1)}},
  };
  for (const Bad& c : cases) {
    std::string error;
    EXPECT_FALSE(TryFormatArgs(c.pattern, c.args, &error).has_value()) << c.pattern;
    EXPECT_FALSE(error.empty()) << c.pattern;
  }
}

TEST(FormatTest, FormatFallsBackToThePatternAndWarns) {
  LogCapture logs;
  // One missing argument rejects the whole pattern, so the raw text comes back, not a partly
  // filled one.
  EXPECT_EQ(Format("{0}/{1}", 3), "{0}/{1}");
  EXPECT_TRUE(logs.Contains("{0}/{1}", LogLevel::Warning));
  EXPECT_EQ(Format("{0}/{1}", 3, 4), "3/4");
  EXPECT_EQ(Format("no args {{here}}"), "no args {here}");
  EXPECT_EQ(TryFormat("{0:D2}", 4), "04");
  EXPECT_FALSE(TryFormat("{0:D2}", 4.0).has_value());
  // The single warning comes from the first call; the failed TryFormat above adds none.
  EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

TEST(FormatTest, SingleValues) {
  EXPECT_EQ(FormatValue(1234567, "N0"), "1,234,567");
  EXPECT_EQ(FormatValue(0.5f, "F2"), "0.50");
  EXPECT_EQ(FormatValue(7, "D2"), "07");
  EXPECT_EQ(FormatValue(3.14159, "0.00"), "3.14");
  EXPECT_EQ(FormatValue(1.99f), "1.99");
  EXPECT_EQ(TryFormatValue(DateTime(2024, 3, 5), "yyyy_MM_dd"), "2024_03_05");

  LogCapture logs;
  std::string error;
  EXPECT_FALSE(TryFormatValue(2.5, "D2", &error).has_value());
  EXPECT_FALSE(error.empty());
  // The fallback here is the value's default text, not the format. Only this call warns; the
  // failed TryFormatValue above reports through error.
  EXPECT_EQ(FormatValue(2.5, "D2"), "2.5");
  EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
