#pragma once
// The game's preference store: a thin adapter over the engine store. Booleans are 1/0
// (only 1 reads true), enums their integers, records JSON text.

#include <string>
#include <type_traits>

#include "engine/app/architecture.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Fennix::Interface {

class IPrefs {
 public:
  virtual ~IPrefs() = default;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual void Save() = 0;

  template <class T>
  void SetEnum(const std::string& key, T value) {
    static_assert(std::is_enum_v<T>);
    SetInt(key, static_cast<int>(value));
  }
  template <class T>
  T GetEnum(const std::string& key, T defaultValue) {
    static_assert(std::is_enum_v<T>);
    return static_cast<T>(GetInt(key, static_cast<int>(defaultValue)));
  }

  // Primitive kinds go to their native slot; anything else is stored as JSON text.
  template <class T>
  void Set(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) SetBool(key, value);
    else if constexpr (std::is_enum_v<T>) SetEnum(key, value);
    else if constexpr (std::is_integral_v<T>) SetInt(key, static_cast<int>(value));
    else if constexpr (std::is_floating_point_v<T>) SetFloat(key, static_cast<float>(value));
    else if constexpr (std::is_convertible_v<T, std::string>) SetString(key, std::string(value));
    else {
      engine::Json json = value;
      SetString(key, engine::ToJsonText(json));
    }
  }

  // Records only. An absent key or "" gives the default; so does text that does not
  // read as the record (with a warning naming the key), so a damaged save never stops
  // a model from starting.
  template <class T>
  T Get(const std::string& key, const T& defaultValue) {
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    auto json = engine::TryParseJson(text);
    if (!json || json->is_null()) {
      engine::Log::Warning("Prefs: stored value of " + key + " is not readable; using the default");
      return defaultValue;
    }
    try {
      return json->template get<T>();
    } catch (const std::exception& e) {
      engine::Log::Warning("Prefs: stored value of " + key + " does not match its record (" + e.what() +
                           "); using the default");
      return defaultValue;
    }
  }
};

}  // namespace Fennix::Interface

namespace Tolvane::Utility {

class IPrefsUtility : public Fennix::Interface::IPrefs, public engine::IUtility {};

class PlayerPrefPrefsUtility : public IPrefsUtility {
 public:
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetBool(const std::string& key, bool value) override;
  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  void Save() override;

  int GetInt(const std::string& key) { return GetInt(key, 0); }
  std::string GetString(const std::string& key) { return GetString(key, ""); }
};

}  // namespace Tolvane::Utility
