#include "engine/base/json.h"

namespace engine {
namespace {

std::string JoinPath(std::string_view segment, const std::string& inner) {
  std::string path(segment);
  if (!inner.empty()) {
    if (inner.front() != '[') path += '.';
    path += inner;
  }
  return path;
}

}  // namespace

JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

void to_json(Json& json, const DateTime& value) { json = value.ToIsoString(); }

void from_json(const Json& json, DateTime& value) {
  if (!json.is_string()) json_detail::Fail("a date text", json);
  std::optional<DateTime> parsed = DateTime::TryParseIso(json.get_ref<const std::string&>());
  if (!parsed) throw JsonError({}, "expected a date text, got \"" + json.get<std::string>() + "\"");
  value = *parsed;
}

std::optional<Json> TryParseJson(std::string_view text) {
  Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false,
                          /*ignore_comments=*/true);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

std::string ToJsonText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

void Fail(std::string_view expected, const Json& json) {
  throw JsonError({}, "expected " + std::string(expected) + ", got " + json.type_name());
}

void Rethrow(std::string_view segment) {
  try {
    throw;
  } catch (const JsonError& e) {
    throw JsonError(JoinPath(segment, e.Path()), e.Reason());
  } catch (const Json::exception& e) {
    throw JsonError(std::string(segment), e.what());
  }
}

void RequireObject(const Json& json, const char* typeName) {
  if (!json.is_object()) {
    throw JsonError({}, std::string(typeName) + ": expected an object, got " + json.type_name());
  }
}

}  // namespace json_detail
}  // namespace engine
