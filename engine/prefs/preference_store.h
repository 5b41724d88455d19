#pragma once
// The engine's key-value preference store: ints, floats and strings under text keys,
// kept in memory and written to one JSON file in the player's data folder.
//
// Kinds are strict: a Get of another kind than the key holds returns the default
// (a float key read as int gives the default), and a Set replaces value and kind.
// Changes only mark the store dirty; the frame loop calls FlushIfDirty at the end of
// every frame and at quit, so many changes in a frame cost one write. Writes are
// atomic (temporary file, fsync, rename, fsync of the folder): a kill loses at most
// the current frame and never leaves a torn file. Main thread only; nothing throws.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  static constexpr const char* FileName = "prefs.json";

  // The process-wide store the engine and the game share.
  static PreferenceStore& Instance();

  // $XDG_DATA_HOME/tolvane, else ~/.local/share/tolvane (the current folder when no
  // home folder can be found).
  static std::filesystem::path DefaultDataDir();

  // A store that was never opened lives in memory only; nothing is ever written.
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Closes the current file (flushing it) and loads `dataDir`/prefs.json. A missing
  // file or folder gives an empty store; the folder is created on the first write.
  // A damaged file is moved aside as prefs.json.corrupt-<time>, an error is logged
  // and the store starts empty. Single damaged entries in an otherwise good file are
  // skipped with a warning; a copy of the file is kept aside the same way and the
  // next flush rewrites it without them.
  void Open(const std::filesystem::path& dataDir);
  // Flushes pending changes, then forgets every value and the file (back to the
  // never-opened state). Returns false when the final flush failed.
  bool Close();
  bool IsOpen() const { return !filePath_.empty(); }
  const std::filesystem::path& FilePath() const { return filePath_; }

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  // Text that is not valid UTF-8 (in key or value) is stored with U+FFFD in place of
  // the bad bytes and a warning is logged, so memory and file always agree.
  void SetString(std::string_view key, std::string_view value);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // True when the key holds a value of any kind.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // True when something changed since the last successful write.
  bool IsDirty() const { return dirty_; }
  // Writes the file when something changed. True when it wrote. A failed write logs
  // an error once per streak of failures and leaves the store dirty for a retry.
  bool FlushIfDirty();
  // Writes the file now, changed or not. False when not open or the write failed.
  bool Save();

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Store(std::string_view key, Value value);
  void MarkDirty() { dirty_ = true; }
  void Load();
  bool Write();

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path filePath_;
  bool dirty_ = false;
  bool failing_ = false;
  bool folderSyncWarned_ = false;
};

}  // namespace engine
