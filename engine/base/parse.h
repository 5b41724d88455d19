#pragma once
// Locale-independent number parsing and round-trip number text. The C locale's
// decimal comma never applies here.
//
// Accepted text: the whole string must be the number. An optional leading '-' or '+'
// is allowed; whitespace anywhere (leading or trailing too), thousands separators and
// hex are refused. Integers are decimal digits and must fit the type. Floats take
// a '.' decimal point and an optional exponent ("1.5", "-.5", "2e-3"); infinities,
// NaN and values beyond the type's range are refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The shortest text that parses back to exactly the same value ("0.1", "1e+20").
// Non-finite values give "inf", "-inf" or "nan", which the parsers above refuse.
std::string FloatToText(float value);
std::string DoubleToText(double value);

}  // namespace engine
