/*
 * Checks strict text-to-number parsing and the number writers that pair with it. Parsers must
 * consume the whole text and return an empty optional for stray characters or values out of range.
 * The round-trip test feeds writer output back into the parsers bit for bit, and the locale test
 * repeats samples under a decimal comma. Both change process-wide state, the random generator or
 * the C locale, and put it back at the end.
 */
#include "engine/base/parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

namespace engine {
namespace {

TEST(ParseTest, Integers) {
  struct Good {
    const char* text;
    int64_t value;
  };
  for (Good c : {Good{"0", 0}, Good{"-0", 0}, Good{"123", 123}, Good{"+5", 5}, Good{"007", 7},
                 Good{"-2147483648", INT32_MIN}, Good{"2147483647", INT32_MAX}}) {
    EXPECT_EQ(TryParseInt32(c.text), c.value) << c.text;
    EXPECT_EQ(TryParseInt64(c.text), c.value) << c.text;
  }
  EXPECT_EQ(TryParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);

  for (const char* text : {"", " 1", "1 ", "\t1", "1\n", "2147483648", "-2147483649", "1.0", "1e3", "0x10",
                           "+", "-", "+-1", "-+1", "++1", "--1", "1,000", "1_000", "12abc", "\xd9\xa1"}) {
    EXPECT_FALSE(TryParseInt32(text).has_value()) << text;
  }
  // The first two lie one step beyond each end of the 64-bit range; they must fail, not wrap or
  // clamp.
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "99999999999999999999", " 5"}) {
    EXPECT_FALSE(TryParseInt64(text).has_value()) << text;
  }
}

TEST(ParseTest, Floats) {
  struct Good {
    const char* text;
    double value;
  };
  for (Good c : {Good{"1.5", 1.5}, Good{"-0.5", -0.5}, Good{".5", 0.5}, Good{"-.25", -0.25}, Good{"5.", 5},
                 Good{"+2.5", 2.5}, Good{"3", 3}, Good{"1e3", 1000}, Good{"1E-3", 0.001},
                 Good{"2.5e+2", 250}, Good{"0.0", 0}}) {
    EXPECT_EQ(TryParseDouble(c.text), c.value) << c.text;
    EXPECT_EQ(TryParseFloat(c.text), static_cast<float>(c.value)) << c.text;
  }
  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
  // Needs signbit, because -0.0 == 0.0 is true and a plain comparison would miss a lost sign.
  EXPECT_TRUE(std::signbit(*TryParseDouble("-0")));

  // A point needs a digit on at least one side, so .5 and 5. parse but . does not. Overflow fails
  // too: 1e400 does not become infinity.
  for (const char* text : {"", " 1.5", "1.5 ", "1,5", "1.5f", "inf", "-inf", "nan", "NaN", "Infinity",
                           "e5", ".", "-.", "+", "1e", "0x1p3", "1.2.3", "+-1", "1e400", "-1e400"}) {
    EXPECT_FALSE(TryParseDouble(text).has_value()) << text;
    EXPECT_FALSE(TryParseFloat(text).has_value()) << text;
  }
  // The largest float is about 3.4e38, so 1e40 fails here yet parses as a double.
  EXPECT_FALSE(TryParseFloat("1e40").has_value());
  EXPECT_EQ(TryParseDouble("1e40"), 1e40);
}

TEST(ParseTest, NumberTextRoundTripsExactly) {
  Random::State saved = Random::GetState();
  Random::InitState(1234);
  // Compares bytes so that -0.0 and 0.0 count as different. A failed ASSERT returns only from the
  // lambda, so the test still reaches the line that restores the random state.
  auto floatRoundTrips = [](float value) {
    std::optional<float> back = TryParseFloat(FloatToText(value));
    ASSERT_TRUE(back.has_value()) << FloatToText(value);
    EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << FloatToText(value);
  };
  auto doubleRoundTrips = [](double value) {
    std::optional<double> back = TryParseDouble(DoubleToText(value));
    ASSERT_TRUE(back.has_value()) << DoubleToText(value);
    EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << DoubleToText(value);
  };
  for (float value : {0.0f, -0.0f, 0.1f, 1.0f / 3, std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                      std::numeric_limits<float>::denorm_min()}) {
    floatRoundTrips(value);
  }
  for (double value : {0.0, -0.0, 0.1, 0.1 + 0.2, std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
    doubleRoundTrips(value);
  }
  for (int i = 0; i < 20000; ++i) {
    // Random bits reinterpreted as a number spread over all exponents, including tiny subnormal
    // values, which drawing from a numeric range would hardly reach. Infinities and NaN are
    // filtered out because the parsers reject their texts.
    uint32_t bits = Random::Next();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) floatRoundTrips(f);
    uint64_t wide = (static_cast<uint64_t>(Random::Next()) << 32) | Random::Next();
    double d;
    std::memcpy(&d, &wide, sizeof d);
    if (std::isfinite(d)) doubleRoundTrips(d);
  }
  EXPECT_EQ(FloatToText(0.1f), "0.1");
  EXPECT_EQ(DoubleToText(2.5), "2.5");
  Random::SetState(saved);
}

// A decimal-comma C locale must not leak into parsing or any text the engine writes.
TEST(ParseTest, DecimalCommaLocaleChangesNothing) {
  // Copied into a string at once, because later setlocale calls may overwrite the buffer that the
  // returned pointer refers to.
  std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
  if (chosen == nullptr) GTEST_SKIP() << "no decimal-comma locale is installed";
  bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;

  EXPECT_EQ(TryParseDouble("1.5"), 1.5);
  EXPECT_EQ(TryParseFloat("2.25"), 2.25f);
  EXPECT_FALSE(TryParseDouble("1,5").has_value());
  EXPECT_EQ(TryParseInt32("1234"), 1234);
  EXPECT_EQ(DoubleToText(1.5), "1.5");
  EXPECT_EQ(FloatToText(0.25f), "0.25");
  // The point and the group commas stay fixed whatever the locale says; 0.25 under 0.0 is an exact
  // tie and rounds up to 0.3.
  EXPECT_EQ(Format("{0} {1:F2} {2:N0} {3:0.0}", 1.5, 2.0f, 1234567, 0.25), "1.5 2.00 1,234,567 0.3");
  EXPECT_EQ(DateTime(2024, 3, 5, 10, 11, 12).AddMilliseconds(500).ToIsoString(), "2024-03-05T10:11:12.5");

  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_TRUE(comma) << chosen << " does not use a decimal comma";
}

}  // namespace
}  // namespace engine
