#pragma once
// JSON for the game's records, over nlohmann::json.
//
// A record opts in with one line after its definition, in the record's own namespace:
//     struct DayData { bool unlocked = false; bool completed = false; };
//     ENGINE_JSON_RECORD(DayData, unlocked, completed)
// The record must be default-constructible; its default values are the defaults of
// reading. Reading: absent or null members keep their defaults, unknown members are
// ignored, and a member of the wrong type (text for a number, a fraction for an integer,
// an integer out of range, a bad date) fails the whole read with JsonError, which
// TryReadJson/TryFromJson turn into nullopt. Writing puts every member.
// Forms: enums as integers, DateTime as ISO-8601 text ("2026-12-26T09:05:00"), maps with
// integer keys as objects keyed by the decimal text ({"202405": ...}), std::optional as
// null when empty.

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/datetime.h"
#include "engine/base/parse.h"

namespace engine {

using Json = nlohmann::json;

// A record that does not match its JSON. Path() names the member ("npcs[3].score").
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, std::string reason);
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// DateTime as ISO-8601 text; from_json throws JsonError on text that is not a date.
void to_json(Json& json, const DateTime& value);
void from_json(const Json& json, DateTime& value);

// Parses text; nullopt for anything that is not one JSON value. Comments are allowed.
std::optional<Json> TryParseJson(std::string_view text);
// Compact text. Invalid UTF-8 in strings is replaced rather than thrown on.
std::string ToJsonText(const Json& json);

namespace json_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

[[noreturn]] void Fail(std::string_view expected, const Json& json);
// Re-throws the current exception with `segment` put in front of its path.
[[noreturn]] void Rethrow(std::string_view segment);

template <typename T>
void ReadValue(const Json& json, T& out);
template <typename T>
void WriteValue(Json& json, const T& value);

template <typename T>
void ReadInteger(const Json& json, T& out) {
  if (!json.is_number_integer()) Fail("an integer", json);
  bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                        : std::in_range<T>(json.get<int64_t>());
  if (!fits) Fail("an integer in range", json);
  out = json.is_number_unsigned() ? static_cast<T>(json.get<uint64_t>()) : static_cast<T>(json.get<int64_t>());
}

template <typename K>
K ReadKey(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else {
    static_assert(std::is_integral_v<K>, "map keys must be text or integers");
    std::optional<int64_t> value = TryParseInt64(text);
    if (!value || !std::in_range<K>(*value)) throw JsonError({}, "expected an integer key");
    return static_cast<K>(*value);
  }
}

template <typename T>
void ReadValue(const Json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail("a boolean", json);
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(json, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) Fail("a number", json);
    double value = json.get<double>();
    if (std::isfinite(value) && !std::isfinite(static_cast<T>(value))) Fail("a number in range", json);
    out = static_cast<T>(value);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(json, raw);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail("a string", json);
    out = json.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      ReadValue(json, value);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) Fail("an array", json);
    T result;
    result.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      try {
        ReadValue(json[i], item);
      } catch (...) {
        Rethrow("[" + std::to_string(i) + "]");
      }
      result.push_back(std::move(item));
    }
    out = std::move(result);
  } else if constexpr (IsMap<T>::value) {
    if (!json.is_object()) Fail("an object", json);
    T result;
    for (auto it = json.begin(); it != json.end(); ++it) {
      typename T::mapped_type item{};
      try {
        auto key = ReadKey<typename T::key_type>(it.key());
        ReadValue(it.value(), item);
        result[std::move(key)] = std::move(item);
      } catch (...) {
        Rethrow(it.key());
      }
    }
    out = std::move(result);
  } else {
    // Records (ENGINE_JSON_RECORD), DateTime and anything else with a from_json.
    json.get_to(out);
  }
}

template <typename T>
void WriteValue(Json& json, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    json = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    // Written as the float's shortest text ("0.1", not 0.10000000149011612) whenever
    // that reads back to the same float.
    std::optional<double> shortest = TryParseDouble(FloatToText(value));
    json = (shortest && static_cast<float>(*shortest) == value) ? *shortest : static_cast<double>(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteValue(json, *value);
    } else {
      json = nullptr;
    }
  } else if constexpr (IsVector<T>::value) {
    json = Json::array();
    for (const auto& item : value) {
      Json element;
      WriteValue(element, item);
      json.push_back(std::move(element));
    }
  } else if constexpr (IsMap<T>::value) {
    json = Json::object();
    for (const auto& [key, item] : value) {
      Json element;
      WriteValue(element, item);
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        json[key] = std::move(element);
      } else {
        json[std::to_string(key)] = std::move(element);
      }
    }
  } else {
    json = value;
  }
}

template <typename T>
void ReadMember(const Json& object, const char* name, T& out, const T& fallback) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) {
    out = fallback;
    return;
  }
  try {
    ReadValue(*it, out);
  } catch (...) {
    Rethrow(name);
  }
}

template <typename T>
void WriteMember(Json& object, const char* name, const T& value) {
  WriteValue(object[name], value);
}

void RequireObject(const Json& json, const char* typeName);

}  // namespace json_detail

// Reads a value or record from parsed JSON; nullopt (with the reason in `error`) when
// it does not fit.
template <typename T>
std::optional<T> TryFromJson(const Json& json, std::string* error = nullptr) {
  try {
    T value{};
    json_detail::ReadValue(json, value);
    return value;
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// The same from JSON text.
template <typename T>
std::optional<T> TryReadJson(std::string_view text, std::string* error = nullptr) {
  std::optional<Json> json = TryParseJson(text);
  if (!json) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  return TryFromJson<T>(*json, error);
}

template <typename T>
Json ToJson(const T& value) {
  Json json;
  json_detail::WriteValue(json, value);
  return json;
}

template <typename T>
std::string WriteJson(const T& value) {
  return ToJsonText(ToJson(value));
}

// One member of an object, or `fallback` when the object lacks it, holds null or holds
// something of another type. Never throws.
template <typename T>
T ValueOr(const Json& object, std::string_view name, T fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return fallback;
  std::optional<T> value = TryFromJson<T>(*it);
  return value ? std::move(*value) : std::move(fallback);
}

}  // namespace engine

#define ENGINE_JSON_DETAIL_WRITE(member) \
  ::engine::json_detail::WriteMember(engineJsonOut, #member, engineJsonValue.member);
#define ENGINE_JSON_DETAIL_READ(member) \
  ::engine::json_detail::ReadMember(engineJsonIn, #member, engineJsonValue.member, engineJsonDefaults.member);

// Defines to_json/from_json for a record from its member list (at most 63 members).
#define ENGINE_JSON_RECORD(Type, ...)                                                   \
  inline void to_json(::engine::Json& engineJsonOut, const Type& engineJsonValue) {     \
    engineJsonOut = ::engine::Json::object();                                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__))    \
  }                                                                                     \
  inline void from_json(const ::engine::Json& engineJsonIn, Type& engineJsonValue) {    \
    ::engine::json_detail::RequireObject(engineJsonIn, #Type);                          \
    const Type engineJsonDefaults{};                                                    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_READ, __VA_ARGS__))     \
  }
