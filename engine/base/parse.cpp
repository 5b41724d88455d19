/*
 * Converts text to numbers and back on top of from_chars and to_chars. The public functions only
 * choose the type for one of three templates. Both parsing templates drop a leading plus first,
 * then demand that from_chars used up the whole text, and report every refusal as an empty
 * optional.
 */
#include "engine/base/parse.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// from_chars takes '-' but not '+'; strip one '+' that a digit (or '.') follows.
bool StripPlus(std::string_view& text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // A lone "+" is refused, and so is a second sign: without this test "+-5" would be stripped to
    // "-5" and accepted.
    return !text.empty() && text.front() != '-' && text.front() != '+';
  }
  return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  if (!StripPlus(text) || text.empty()) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  // from_chars stops quietly at the first character it cannot use, so "12a" leaves ec clear and
  // ptr short of end. A number too large for T sets ec instead.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  if (!StripPlus(text) || text.empty()) return std::nullopt;
  // from_chars would take "inf" and "nan"; only digits and '.' may start a number here.
  std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  // For "-.5" the test sees ".5" and passes; a lone "-" leaves nothing to test and is refused.
  if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.')) {
    return std::nullopt;
  }
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::string ShortestText(T value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (ec != std::errc()) return {};
  return std::string(buffer, ptr);
}

}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::string FloatToText(float value) { return ShortestText(value); }
std::string DoubleToText(double value) { return ShortestText(value); }

}  // namespace engine
