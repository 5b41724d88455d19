/*
 * Expands composite patterns such as "{0,6:F2}" and formats single values, with fixed separators
 * rather than the system locale's. TryFormatArgs walks the pattern and passes each placeholder's
 * argument to FormatOne, which branches on the type it holds. Numbers are first turned into exact
 * decimal digits, so rounding, grouping and padding are all done on text; dates and spans have
 * their own small formatters. A failure travels up as an empty optional with a reason string, and
 * FormatArgs and FormatValue, which must return text, log that reason and fall back.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// ---- Exact decimal digits of a number ----

// value = (negative ? -1 : 1) * 0.DIGITS * 10^intDigits. Digits carry no leading or
// trailing zeros; zero has none. Rounding works on these exact digits, so "F2" of
// 0.125 gives 0.13 (half away from zero) and 2.675, stored as 2.67499..., gives 2.67.
struct Digits {
  // May be set on a zero value too; Sign drops the minus in that case.
  bool negative = false;
  std::string digits;
  // Can be larger than the digit count or negative: 1200 is "12" with 4, and 0.005 is "5" with -2.
  int intDigits = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the form described above after digits were produced or changed. Dropping a leading zero
// moves the point, so intDigits shrinks with it; dropping trailing zeros changes nothing. The
// all-zero case returns early, which guarantees the last loop a nonzero digit to stop at.
void Normalize(Digits& d) {
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.intDigits = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.intDigits -= static_cast<int>(lead);
  while (d.digits.back() == '0') d.digits.pop_back();
}

// Takes the magnitude apart from the sign, so that the most negative int64_t fits as well. Zero
// becomes "0" and is emptied by Normalize.
Digits FromUnsigned(uint64_t magnitude, bool negative) {
  Digits d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.intDigits = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

Digits FromDouble(double value) {
  Digits d;
  d.negative = std::signbit(value);
  // Returns with no digits, as the zero form requires; negative zero keeps its flag.
  if (value == 0) return d;
  // 767 significant digits are enough to write any double exactly.
  char buffer[800];
  // One digit before the point and 766 after it make up those 767; the rest of the buffer leaves
  // room for the point and the exponent. The value must be finite, which FormatFloating ensures.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                 std::chars_format::scientific, 766);
  if (ec != std::errc()) return d;
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  size_t e = text.find('e');
  d.digits.push_back(text[0]);
  if (text.size() > 2 && text[1] == '.') d.digits.append(text.substr(2, e - 2));
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  // std::from_chars accepts a minus sign but not a plus.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  // Scientific form has one digit before the point, the Digits form none, hence the + 1: 0.125 is
  // 1.25e-01 and becomes "125" with intDigits 0.
  d.intDigits = exponent + 1;
  Normalize(d);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Digits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies left of the first digit by at least one place, so the value is less than half a
  // unit and rounds to zero. 0.004 at one decimal has keep = -2 + 1 = -1.
  if (keep < 0) {
    d.digits.clear();
    d.intDigits = 0;
    return;
  }
  // The digits are exact, so the first dropped one decides alone: 5 or more means at least half.
  // With keep 0 the whole number is dropped and may still round up to 1, as 0.6 does.
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    // The carry ran off the front. Digits 9996 with intDigits 1 and keep 3 become 000, then 1000
    // with intDigits 2, which is 10; Normalize strips the zeros again.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.intDigits += 1;
    } else {
      ++d.digits[i];
    }
  }
  Normalize(d);
}

void RoundToDecimals(Digits& d, int decimals) {
  if (d.IsZero()) return;
  // RoundAt counts from the first digit, while decimals count from the point; intDigits converts
  // between the two.
  RoundAt(d, d.intDigits + decimals);
}

// Empty for a value below 1, so callers decide whether to show a "0". The zeros removed by
// Normalize are put back: "12" with 4 gives "1200".
std::string IntegerPart(const Digits& d) {
  if (d.intDigits <= 0) return {};
  std::string out = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.intDigits));
  out.append(d.intDigits - out.size(), '0');
  return out;
}

std::string FractionPart(const Digits& d) {
  if (d.intDigits >= static_cast<int>(d.digits.size())) return {};
  std::string out;
  // Zeros between the point and the first digit are not stored: "5" with -2 gives "005".
  if (d.intDigits < 0) out.append(-d.intDigits, '0');
  out += d.digits.substr(std::max(d.intDigits, 0));
  return out;
}

std::string Grouped(const std::string& integer) {
  std::string out;
  size_t n = integer.size();
  for (size_t i = 0; i < n; ++i) {
    out += integer[i];
    size_t fromRight = n - 1 - i;
    // A comma follows a digit when the number of digits to its right is a nonzero multiple of
    // three.
    if (fromRight > 0 && fromRight % 3 == 0) out += ',';
  }
  return out;
}

// Call this after rounding: -0.001 with "F2" has then become zero and prints "0.00" without a
// minus.
std::string Sign(const Digits& d) { return d.negative && !d.IsZero() ? "-" : ""; }

// "F" and "N".
std::string FixedText(Digits d, int decimals, bool group) {
  // d is a copy, so rounding leaves the caller's digits alone.
  RoundToDecimals(d, decimals);
  std::string integer = IntegerPart(d);
  if (integer.empty()) integer = "0";
  std::string out = Sign(d) + (group ? Grouped(integer) : integer);
  if (decimals > 0) {
    std::string fraction = FractionPart(d);
    // This only ever pads: rounding has already limited the fraction to this many digits, and
    // Normalize removed its trailing zeros.
    fraction.resize(decimals, '0');
    out += '.';
    out += fraction;
  }
  return out;
}

// "G". precision 0 means every digit (integers only).
std::string GeneralText(Digits d, int precision) {
  if (precision > 0) RoundAt(d, precision);
  if (d.IsZero()) return "0";
  int exponent = d.intDigits - 1;
  // Without a precision the limit is at least intDigits, which exponent always stays below, so
  // integers never switch to scientific form on account of their size.
  int limit = precision > 0 ? precision : std::max<int>(static_cast<int>(d.digits.size()), d.intDigits);
  std::string out = Sign(d);
  // Plain notation covers exponents from -4 up to limit - 1. 0.0001 stays plain and 0.00001
  // becomes "1E-05"; 1234567 at precision 3 is "123" with exponent 6 and becomes "1.23E+06".
  if (exponent > -5 && exponent < limit) {
    std::string integer = IntegerPart(d);
    out += integer.empty() ? "0" : integer;
    std::string fraction = FractionPart(d);
    if (!fraction.empty()) out += "." + fraction;
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  std::string expDigits = std::to_string(exponent < 0 ? -exponent : exponent);
  // The exponent has at least two digits.
  if (expDigits.size() < 2) expDigits.insert(0, "0");
  out += expDigits;
  return out;
}

// ---- Custom numeric patterns ("00", "0.00", "#,##0") ----

struct CustomToken {
  enum Kind { Literal, IntDigit, Point, FracDigit } kind;
  char placeholder = 0;  // '0' or '#'
  std::string text;
};

// Works in two passes. The first turns the pattern into tokens and counts placeholders; the second
// writes the digits into them. One pass would not do, because scaling, rounding and the split of
// the integer digits depend on the whole pattern.
std::optional<std::string> CustomNumber(Digits d, std::string_view format, std::string& error) {
  std::vector<CustomToken> tokens;
  bool seenPoint = false;
  bool seenIntDigit = false;
  bool grouping = false;
  int pendingCommas = 0;
  int scaleCommas = 0;
  int intPlaceholders = 0;
  int firstIntZero = -1;  // index among integer placeholders
  int fracPlaceholders = 0;
  int lastFracZero = -1;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    switch (c) {
      case '0':
      case '#':
        if (!seenPoint) {
          // A comma's meaning depends on what follows. Another integer placeholder makes it a
          // grouping mark; the point or the end of the pattern makes it divide the value by 1000.
          // So 12345 is "12,345" with "#,##0" but "12" with "0,".
          if (pendingCommas > 0) grouping = true;
          pendingCommas = 0;
          if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
          ++intPlaceholders;
          seenIntDigit = true;
          tokens.push_back({CustomToken::IntDigit, c, {}});
        } else {
          if (c == '0') lastFracZero = fracPlaceholders;
          ++fracPlaceholders;
          tokens.push_back({CustomToken::FracDigit, c, {}});
        }
        break;
      case '.':
        if (!seenPoint) {
          seenPoint = true;
          scaleCommas += pendingCommas;
          pendingCommas = 0;
          tokens.push_back({CustomToken::Point, 0, {}});
        }
        break;
      case ',':
        if (!seenPoint && seenIntDigit) ++pendingCommas;
        break;
      case '\\':
        // The escaped character is taken literally, whatever it is. A lone backslash at the end of
        // the pattern is dropped.
        if (i + 1 < format.size()) tokens.push_back({CustomToken::Literal, 0, std::string(1, format[++i])});
        break;
      case '\'':
      case '"': {
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) {
          error = "unclosed quote in number format \"" + std::string(format) + "\"";
          return std::nullopt;
        }
        tokens.push_back({CustomToken::Literal, 0, std::string(format.substr(i + 1, close - i - 1))});
        i = close;
        break;
      }
      case ';':
      case '%':
      case 'E':
      case 'e':
        // Sections, percent and exponent patterns have no use in the game.
        error = "unsupported number format \"" + std::string(format) + "\"";
        return std::nullopt;
      default:
        tokens.push_back({CustomToken::Literal, 0, std::string(1, c)});
        break;
    }
  }
  if (!seenPoint) scaleCommas += pendingCommas;

  // Scaling moves the point, so it has to come before rounding. Zero is left out to keep its
  // intDigits at 0.
  if (!d.IsZero()) d.intDigits -= 3 * scaleCommas;
  RoundToDecimals(d, fracPlaceholders);

  std::string integer = IntegerPart(d);
  // Every integer placeholder from the first '0' rightwards must show a digit. "#,##0" has 4
  // placeholders with the first '0' at index 3, so at least 1 digit; "00" needs 2.
  int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
  if (static_cast<int>(integer.size()) < minInt) integer.insert(0, minInt - integer.size(), '0');
  std::string fraction = FractionPart(d);
  // Fraction digits are required up to the last '0'. With "0.0#", 2 gives "2.0" and 2.25 gives
  // "2.25".
  int minFrac = lastFracZero + 1;
  if (static_cast<int>(fraction.size()) < minFrac) fraction.resize(minFrac, '0');

  std::string out = Sign(d);
  // Integer digits fill the placeholders from the right; the leftmost one takes any
  // digits left over. Without integer placeholders they go just before the point.
  int total = static_cast<int>(integer.size());
  int emitted = 0;
  int placeholderIndex = 0;
  auto emitDigits = [&](int count) {
    for (int k = 0; k < count && emitted < total; ++k, ++emitted) {
      out += integer[emitted];
      // Counted over all integer digits rather than placeholders, so the commas stay right when
      // one placeholder writes several digits.
      int fromRight = total - 1 - emitted;
      if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    }
  };
  int fracIndex = 0;
  for (const CustomToken& token : tokens) {
    switch (token.kind) {
      case CustomToken::Literal:
        out += token.text;
        break;
      case CustomToken::IntDigit: {
        int remainingPlaceholders = intPlaceholders - placeholderIndex;  // including this one
        int remainingDigits = total - emitted;
        // 1234567 with "#,##0" has 7 digits for 4 placeholders, so the first writes 7 - 4 + 1 = 4
        // of them, "1,234,", and the other three write "567". With fewer digits than placeholders,
        // the leftmost placeholders write nothing.
        if (placeholderIndex == 0 && remainingDigits > remainingPlaceholders) {
          emitDigits(remainingDigits - remainingPlaceholders + 1);
        } else if (remainingDigits >= remainingPlaceholders) {
          emitDigits(1);
        }
        ++placeholderIndex;
        break;
      }
      case CustomToken::Point:
        if (intPlaceholders == 0) emitDigits(total);
        // No fraction, no point: 3 with "0.##" prints "3".
        if (!fraction.empty()) out += '.';
        break;
      case CustomToken::FracDigit:
        // An optional '#' past the last fraction digit prints nothing, but the index still
        // advances to keep later placeholders in step.
        if (fracIndex < static_cast<int>(fraction.size())) out += fraction[fracIndex];
        ++fracIndex;
        break;
    }
  }
  return out;
}

// ---- Numbers ----

struct StandardFormat {
  char letter = 0;  // upper case
  int precision = -1;  // -1 when not given
};

// A standard format is one letter and up to two digits ("D2", "N0", "f").
std::optional<StandardFormat> ParseStandard(std::string_view format) {
  // Three characters leave room for two digits, so a precision is at most 99.
  if (format.empty() || format.size() > 3) return std::nullopt;
  char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  StandardFormat result;
  // Clearing this bit turns an ASCII lower-case letter into its upper-case form.
  result.letter = static_cast<char>(letter & ~0x20);
  if (format.size() > 1) {
    int precision = 0;
    for (char c : format.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      precision = precision * 10 + (c - '0');
    }
    result.precision = precision;
  }
  return result;
}

// Accepts any number of digits, unlike ParseStandard. That way "F123" is reported as an error
// instead of being printed as a custom pattern with literal text.
bool LooksStandard(std::string_view format) {
  if (format.empty()) return false;
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (char digit : format.substr(1)) {
    if (digit < '0' || digit > '9') return false;
  }
  return true;
}

std::optional<std::string> FormatNumber(const Digits& d, bool isInteger, int defaultPrecision,
                                        std::string_view format, std::string& error) {
  if (format.empty()) {
    return GeneralText(d, isInteger ? 0 : defaultPrecision);
  }
  if (LooksStandard(format)) {
    std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
      error = "number format \"" + std::string(format) + "\" has too many digits";
      return std::nullopt;
    }
    int precision = standard->precision;
    switch (standard->letter) {
      case 'D': {
        if (!isInteger) {
          error = "\"D\" format needs an integer";
          return std::nullopt;
        }
        std::string integer = IntegerPart(d);
        if (integer.empty()) integer = "0";
        // The width counts digits, not the sign: -5 with "D2" gives "-05".
        if (precision > static_cast<int>(integer.size())) integer.insert(0, precision - integer.size(), '0');
        return Sign(d) + integer;
      }
      case 'F':
        return FixedText(d, precision < 0 ? 2 : precision, false);
      case 'N':
        return FixedText(d, precision < 0 ? 2 : precision, true);
      case 'G':
        // "G" and "G0" both mean the type's default precision.
        return GeneralText(d, precision <= 0 ? (isInteger ? 0 : defaultPrecision) : precision);
      default:
        error = "unsupported number format \"" + std::string(format) + "\"";
        return std::nullopt;
    }
  }
  return CustomNumber(d, format, error);
}

std::optional<std::string> FormatFloating(double value, int defaultPrecision, std::string_view format,
                                          std::string& error) {
  if (!std::isfinite(value)) {
    // Validate the format first so a bad one fails the same way for every value.
    if (!FormatNumber(Digits(), false, defaultPrecision, format, error)) return std::nullopt;
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
  }
  return FormatNumber(FromDouble(value), false, defaultPrecision, format, error);
}

// ---- Dates and spans ----

void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

std::optional<std::string> CustomDate(DateTime date, std::string_view format, std::string& error) {
  std::string out;
  int year = date.Year();
  int64_t fraction = date.Ticks() % TimeSpan::TicksPerSecond;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    // run is first the length of a stretch of equal characters and, at the end of the loop, the
    // distance to advance. Cases that consume something else, such as escapes and quotes, must set
    // it again.
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    auto unsupported = [&]() {
      error = "unsupported date format \"" + std::string(format) + "\"";
      return std::nullopt;
    };
    switch (c) {
      case 'y':
        // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
        if (run <= 2) {
          AppendPadded(out, year % 100, static_cast<int>(run));
        } else {
          AppendPadded(out, year, static_cast<int>(run));
        }
        break;
      case 'M':
        if (run > 2) return unsupported();  // month names are translated texts
        AppendPadded(out, date.Month(), static_cast<int>(run));
        break;
      case 'd':
        if (run > 2) return unsupported();  // day names are translated texts
        AppendPadded(out, date.Day(), static_cast<int>(run));
        break;
      case 'H':
        if (run > 2) return unsupported();
        AppendPadded(out, date.Hour(), static_cast<int>(run));
        break;
      case 'h':
        if (run > 2) return unsupported();
        // Maps 0..23 to the 12-hour dial: 0 gives 11 % 12 + 1 = 12, 12 gives 12 and 13 gives 1.
        AppendPadded(out, (date.Hour() + 11) % 12 + 1, static_cast<int>(run));
        break;
      case 'm':
        if (run > 2) return unsupported();
        AppendPadded(out, date.Minute(), static_cast<int>(run));
        break;
      case 's':
        if (run > 2) return unsupported();
        AppendPadded(out, date.Second(), static_cast<int>(run));
        break;
      case 'f': {
        if (run > 7) return unsupported();
        std::string digits;
        // Padding to seven digits first keeps the leading zeros: 50,000 ticks are "0050000", so
        // "fff" prints "005". The rest is cut off, not rounded.
        AppendPadded(digits, fraction, 7);
        out += digits.substr(0, run);
        break;
      }
      case 't':
        if (run > 2) return unsupported();
        out += date.Hour() < 12 ? "AM" : "PM";
        // A single 't' keeps just "A" or "P".
        if (run == 1) out.pop_back();
        break;
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        // Skips the backslash together with the character it escapes.
        run = i + 1 < format.size() ? 2 : 1;
        break;
      case '\'':
      case '"': {
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) {
          error = "unclosed quote in date format \"" + std::string(format) + "\"";
          return std::nullopt;
        }
        out += format.substr(i + 1, close - i - 1);
        // Covers both quotes and the text between them; an empty pair advances by 2.
        run = close - i + 1;
        break;
      }
      case '%':
        run = 1;  // "%d" marks a one-letter custom pattern
        break;
      case 'z':
      case 'K':
      case 'g':
      case 'F':
        return unsupported();
      default:
        // Anything else is copied as it stands, which is how the 'T' and the separators in the
        // patterns of FormatDate get through.
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

std::optional<std::string> FormatDate(DateTime date, std::string_view format, std::string& error) {
  if (format.empty()) format = "G";
  // A one-character format is always a named one, so "d" is the whole date; the day number alone
  // is written "%d".
  if (format.size() == 1) {
    switch (format[0]) {
      case 'd': return CustomDate(date, "MM/dd/yyyy", error);
      case 'G': return CustomDate(date, "MM/dd/yyyy HH:mm:ss", error);
      case 'g': return CustomDate(date, "MM/dd/yyyy HH:mm", error);
      case 's': return CustomDate(date, "yyyy-MM-ddTHH:mm:ss", error);
      case 'o':
      case 'O': return CustomDate(date, "yyyy-MM-ddTHH:mm:ss.fffffff", error);
      case 'T': return CustomDate(date, "HH:mm:ss", error);
      case 't': return CustomDate(date, "HH:mm", error);
      default:
        error = "unsupported date format \"" + std::string(format) + "\"";
        return std::nullopt;
    }
  }
  return CustomDate(date, format, error);
}

std::optional<std::string> FormatSpan(TimeSpan span, std::string_view format, std::string& error) {
  if (format.empty() || format == "c" || format == "t" || format == "T") return span.ToString();
  error = "unsupported time span format \"" + std::string(format) + "\"";
  return std::nullopt;
}

std::optional<std::string> FormatOne(const FormatArg& arg, std::string_view format, std::string& error) {
  const FormatArg::Value& value = arg.Get();
  if (const auto* v = std::get_if<int64_t>(&value)) {
    // Negating in unsigned arithmetic is defined even for INT64_MIN, whose magnitude does not fit
    // in int64_t.
    uint64_t magnitude = *v < 0 ? 0 - static_cast<uint64_t>(*v) : static_cast<uint64_t>(*v);
    return FormatNumber(FromUnsigned(magnitude, *v < 0), true, 0, format, error);
  }
  if (const auto* v = std::get_if<uint64_t>(&value)) return FormatNumber(FromUnsigned(*v, false), true, 0, format, error);
  // 7 and 15 are the significant digits used when the format gives none. They hide the binary
  // tail: 0.1f widens exactly to 0.10000000149..., and seven digits bring it back to "0.1".
  if (const auto* v = std::get_if<float>(&value)) return FormatFloating(*v, 7, format, error);
  if (const auto* v = std::get_if<double>(&value)) return FormatFloating(*v, 15, format, error);
  // Booleans and strings ignore the format, so a format on them never causes a failure.
  if (const auto* v = std::get_if<bool>(&value)) return std::string(*v ? "True" : "False");
  if (const auto* v = std::get_if<std::string>(&value)) return *v;
  if (const auto* v = std::get_if<DateTime>(&value)) return FormatDate(*v, format, error);
  if (const auto* v = std::get_if<TimeSpan>(&value)) return FormatSpan(*v, format, error);
  error = "unknown argument";
  return std::nullopt;
}

size_t CodePoints(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter
    // such as "é" counts once and alignment is not thrown off.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view pattern, size_t& pos) {
  while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
}

// Reads up to six digits (the composite grammar's limit is below 1,000,000).
bool ReadNumber(std::string_view pattern, size_t& pos, int& value) {
  size_t start = pos;
  value = 0;
  while (pos < pattern.size() && IsDigit(pattern[pos])) {
    // A seventh digit fails the read, so value stays at 999,999 or less and cannot overflow an
    // int. Having no digit at all fails too.
    if (pos - start >= 6) return false;
    value = value * 10 + (pattern[pos] - '0');
    ++pos;
  }
  return pos > start;
}

}  // namespace

std::optional<std::string> TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args,
                                         std::string* error) {
  std::string reason;
  auto fail = [&](std::string why) -> std::optional<std::string> {
    // error may be null when the caller does not want the reason.
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t pos = 0;
  while (pos < pattern.size()) {
    char c = pattern[pos];
    // Outside a placeholder a closing brace is valid only when doubled; a single one is an error
    // rather than literal text.
    if (c == '}') {
      if (pos + 1 < pattern.size() && pattern[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      return fail("unmatched '}' at " + std::to_string(pos));
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 < pattern.size() && pattern[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    // Kept for the error messages, which point at the opening brace rather than at the place where
    // reading stopped.
    size_t start = pos;
    ++pos;
    int index = 0;
    if (!ReadNumber(pattern, pos, index)) return fail("bad placeholder at " + std::to_string(start));
    SkipSpaces(pattern, pos);
    int alignment = 0;
    if (pos < pattern.size() && pattern[pos] == ',') {
      ++pos;
      SkipSpaces(pattern, pos);
      bool left = pos < pattern.size() && pattern[pos] == '-';
      if (left) ++pos;
      if (!ReadNumber(pattern, pos, alignment)) return fail("bad alignment at " + std::to_string(start));
      // The sign carries the side: negative pads on the right, positive on the left.
      if (left) alignment = -alignment;
      SkipSpaces(pattern, pos);
    }
    std::string_view format;
    if (pos < pattern.size() && pattern[pos] == ':') {
      // The format runs to the next brace of either kind, so it cannot contain one. Stopping at
      // '{' makes the check below report an unclosed placeholder.
      size_t formatStart = ++pos;
      while (pos < pattern.size() && pattern[pos] != '}' && pattern[pos] != '{') ++pos;
      format = pattern.substr(formatStart, pos - formatStart);
    }
    if (pos >= pattern.size() || pattern[pos] != '}') return fail("unclosed placeholder at " + std::to_string(start));
    ++pos;
    // index cannot be negative, since ReadNumber accepts digits only, so the upper bound is
    // enough.
    if (index >= static_cast<int>(args.size())) {
      return fail("placeholder {" + std::to_string(index) + "} but " + std::to_string(args.size()) +
                  " argument(s)");
    }
    std::optional<std::string> text = FormatOne(args[index], format, reason);
    if (!text) return fail(reason);
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    size_t length = CodePoints(*text);
    // "ab" with {0,5} gets three spaces in front, with {0,-5} three behind. Text longer than the
    // width is never cut.
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += *text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
  }
  return out;
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string error;
  std::optional<std::string> text = TryFormatArgs(pattern, args, &error);
  if (text) return *text;
  // The raw pattern is returned in place of the text, so the caller always has something to show
  // and any partly built output is dropped.
  Log::Warning("Format failed (" + error + "): " + std::string(pattern));
  return std::string(pattern);
}

std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format, std::string* error) {
  std::string reason;
  std::optional<std::string> text = FormatOne(value, format, reason);
  if (!text && error) *error = reason;
  return text;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
  std::string error;
  std::optional<std::string> text = FormatOne(value, format, error);
  if (text) return *text;
  // Logged before the retry below, which reuses error for its own reason.
  Log::Warning("Format failed (" + error + "): " + std::string(format));
  // Falls back to the value's default text, since an empty format is accepted for every type
  // FormatOne handles.
  return FormatOne(value, {}, error).value_or(std::string());
}

}  // namespace engine
