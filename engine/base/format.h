#pragma once
// Composite formatting of the game's texts, always with the invariant culture:
//   "{index[,alignment][:format]}", with "{{" and "}}" for literal braces.
// Number formats: "D2" (integers, minimum digits), "N0" ("," thousands groups), "F2"
// (fixed decimals), "G"/"G7" (general); custom patterns such as "00", "0.00", "#,##0".
// Rounding is half away from zero. Default texts: integers in decimal, float with up to
// 7 and double up to 15 significant digits ("1.5", "5"), bools "True"/"False".
// Date formats: "yyyy-MM-dd", "yyyy_MM_dd", "HH:mm:ss" and the like, "d", "s", "o";
// a DateTime without a format reads "MM/dd/yyyy HH:mm:ss". Texts ignore any format.
//
// A bad pattern or format never throws: TryFormat gives nullopt, Format logs a warning and
// returns the pattern unchanged.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/datetime.h"

namespace engine {

// A type opts in to formatting by offering a free ToString(const T&) (found by ADL)
// that returns text; enums do this to print their names.
template <typename T>
concept HasFreeToString = !std::is_arithmetic_v<T> && requires(const T& value) {
  { ToString(value) } -> std::convertible_to<std::string_view>;
};

// One formatting argument. Texts are copied, so an argument never dangles. The
// constructors are implicit so that call sites read Format("{0}/{1}", done, total).
class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string, DateTime, TimeSpan>;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else {
      value_ = static_cast<uint64_t>(value);
    }
  }
  template <std::same_as<bool> T>
  FormatArg(T value) : value_(static_cast<bool>(value)) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const std::string& value) : value_(value) {}
  FormatArg(std::string&& value) : value_(std::move(value)) {}
  FormatArg(DateTime value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  template <HasFreeToString T>
  FormatArg(const T& value) : value_(std::string(std::string_view(ToString(value)))) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

// The non-template core. `error`, when given, receives why formatting failed.
std::optional<std::string> TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args,
                                         std::string* error = nullptr);
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::optional<std::string> TryFormat(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return TryFormatArgs(pattern, list);
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

// One value with one format, as inside a placeholder ("N0", "F2", "D2", "0.00", "yyyy-MM-dd").
std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format,
                                          std::string* error = nullptr);
// Falls back to the value's default text (and logs a warning) when the format is bad.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

}  // namespace engine
