/*
 * Holds typed key/value pairs in a list and converts them from JSON. Reading goes from the list's
 * from_json to the pair's for each element; a wrong shape throws. Order and repeated keys survive
 * in dict, and uniqueness is checked when ToDictionary builds its map.
 */
#pragma once
// Key/value config assets: a list of pairs in authoring order, stored as JSON
// [{"key": ..., "value": ...}, ...].

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/json.h"

namespace Fennix::DicResource {

template <class TK, class TV>
struct Kvp {
  TK key{};
  TV value{};
  Kvp() = default;
  Kvp(TK k, TV v) : key(std::move(k)), value(std::move(v)) {}
};

template <class TK, class TV>
void to_json(engine::Json& j, const Kvp<TK, TV>& p) {
  j = engine::Json{{"key", p.key}, {"value", p.value}};
}
template <class TK, class TV>
void from_json(const engine::Json& j, Kvp<TK, TV>& p) {
  // Both members are required; further members are ignored.
  if (!j.is_object() || !j.contains("key") || !j.contains("value"))
    throw engine::JsonError("", "a pair needs \"key\" and \"value\"");
  p.key = j.at("key").get<TK>();
  p.value = j.at("value").get<TV>();
}

template <class TK, class TV>
class DicResource {
 public:
  std::vector<Kvp<TK, TV>> dict;
  virtual ~DicResource() = default;

  // Throws std::invalid_argument when a key occurs twice.
  std::map<TK, TV> ToDictionary() const {
    std::map<TK, TV> out;
    for (const auto& p : dict)
      if (!out.emplace(p.key, p.value).second) throw std::invalid_argument("duplicate key in config");
    return out;
  }
};

template <class TK, class TV>
void from_json(const engine::Json& j, DicResource<TK, TV>& r) {
  if (!j.is_array()) throw engine::JsonError("", "a key/value config is a list of pairs");
  // The whole list converts before the assignment, so a bad pair leaves the old dict untouched.
  r.dict = j.get<std::vector<Kvp<TK, TV>>>();
}

}  // namespace Fennix::DicResource
