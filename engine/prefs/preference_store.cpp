/*
 * Holds typed values in a map and mirrors them to one JSON file. The setters meet in Store, which
 * marks the store dirty only on a real change; a flush then goes through Save to Write, which
 * encodes the whole map and swaps the new file in by rename. Open closes the previous file, sets
 * the path and lets Load fill the map or move an unusable file aside. Keys get the same UTF-8
 * repair when written and when looked up. An empty path means the store is not open.
 */
#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/log.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int FormatVersion = 1;

// Strict UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF): the same rule the
// JSON writer enforces, so text that passes here can always be written.
bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int extra = 0;
    // These bounds apply to the second byte only, and some lead bytes narrow them. After E0 a byte
    // below A0 would be overlong, after ED one above 9F would be a surrogate, after F0 one below
    // 90 would be overlong, and after F4 one above 8F would pass U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      // Reached by stray continuation bytes (80 to BF), by C0 and C1, which could only start
      // overlong forms, and by F5 and above.
      return false;
    }
    // Must come before p[1] is read. A three-byte lead with one byte after it has end - p = 2 and
    // extra = 2, so the cut-off sequence is refused.
    if (end - p <= extra) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (int i = 2; i <= extra; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    }
    p += extra + 1;
  }
  return true;
}

// Replaces every invalid sequence with U+FFFD, the way the JSON writer would.
std::string Sanitized(std::string_view text) {
  // The JSON library does the repair itself: dumping swaps the bad bytes while quoting the text,
  // and parsing takes the quotes and escapes off again.
  const std::string quoted =
      Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Json::parse(quoted).get<std::string>();
}

// A lookup key: the text itself when valid, else its sanitized form (which is what
// Set stored), so Get finds what Set wrote.
class KeyText {
 public:
  explicit KeyText(std::string_view key) : view_(key) {
    if (!IsValidUtf8(key)) {
      owned_ = Sanitized(key);
      view_ = *owned_;
    }
  }
  std::string_view View() const { return view_; }
  bool WasInvalid() const { return owned_.has_value(); }

 private:
  // When set, view_ points into this string; otherwise view_ points at the caller's text, which
  // must outlive the object. Copying a KeyText would leave the copy's view pointing into the
  // source object.
  std::optional<std::string> owned_;
  std::string_view view_;
};

// Reads errno as it is now, so call it before any other system call can overwrite the value.
std::string ErrnoText() { return std::strerror(errno); }

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// A name next to `file` that no other file has, so an earlier copy is never replaced.
fs::path AsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  std::error_code ec;
  fs::path candidate = base;
  // Two files set aside within the same second share a timestamp; the second then gets "-1", the
  // next "-2" and so on.
  for (int n = 1; fs::exists(candidate, ec) && n < 10000; ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// The whole file, or nullopt with `error` set.
std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot be opened: " + ErrnoText();
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data arrived; this is no failure, so try again.
      if (errno == EINTR) continue;
      error = "cannot be read: " + ErrnoText();
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than offered, so the next round continues from what was really
    // written.
    done += static_cast<size_t>(n);
  }
  return true;
}

Json EncodeFloat(float value) {
  // JSON has no NaN or infinities; they are kept as text.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);  // exact; the double prints back to the same float
}

std::optional<float> DecodeFloat(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  // Whole numbers pass too, so 2 in the file loads as 2.0.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Checked before the cast, since converting a double outside the float range is undefined. The
  // negated form refuses NaN as well.
  if (!(std::fabs(number) <= FLT_MAX)) return std::nullopt;  // would not fit a float
  return static_cast<float>(number);
}

std::optional<int32_t> DecodeInt(const Json& value) {
  // The library reports an unsigned number as an integer too, so this test has to come first. Read
  // as int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(number);
  }
  return std::nullopt;
}

}  // namespace

// Built on the first call. The class has no destructor that flushes, so pending changes must be
// written by FlushIfDirty, Save or Close before the process ends.
PreferenceStore& PreferenceStore::Instance() {
  static PreferenceStore store;
  return store;
}

fs::path PreferenceStore::DefaultDataDir() {
  // Relative XDG paths are to be ignored, like unset ones.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "tolvane";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    // The password database stands in when HOME is unset or empty. The returned entry belongs to
    // the C library, and its folder name is copied into the path before this function returns.
    const passwd* entry = ::getpwuid(::getuid());
    home = entry != nullptr ? entry->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] == '\0') return fs::path(".") / "tolvane";
  return fs::path(home) / ".local" / "share" / "tolvane";
}

void PreferenceStore::Open(const fs::path& dataDir) {
  // Has to run before filePath_ changes: it flushes pending changes to the old path and empties
  // the map, so values of one file cannot leak into another.
  Close();
  filePath_ = (dataDir.empty() ? fs::path(".") : dataDir) / FileName;
  Load();
}

bool PreferenceStore::Close() {
  // A store that is not open or has no changes counts as flushed. The dirty test is needed because
  // FlushIfDirty also returns false when there is nothing to write. The values are dropped below
  // even if the flush failed.
  const bool flushed = !IsOpen() || !dirty_ || FlushIfDirty();
  values_.clear();
  filePath_.clear();
  dirty_ = false;
  failing_ = false;
  folderSyncWarned_ = false;
  return flushed;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Store(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Store(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (IsValidUtf8(value)) {
    Store(key, std::string(value));
    return;
  }
  std::string text = Sanitized(value);
  // The key is logged in its repaired form, so the log line stays valid UTF-8 even when the key
  // was bad as well.
  Log::Warning("Prefs: value of \"" + std::string(KeyText(key).View()) +
               "\" is not valid UTF-8; stored with replacement characters");
  Store(key, std::move(text));
}

// Shared by the three setters: inserts a new key, replaces a changed value, or does nothing.
// Setting the same value every frame therefore causes no file writes.
void PreferenceStore::Store(std::string_view key, Value value) {
  const KeyText name(key);
  if (name.WasInvalid()) {
    Log::Warning("Prefs: key \"" + std::string(name.View()) +
                 "\" is not valid UTF-8; stored with replacement characters");
  }
  auto it = values_.find(name.View());
  if (it == values_.end()) {
    values_.emplace(std::string(name.View()), std::move(value));
    MarkDirty();
    return;
  }
  Value& old = it->second;
  // The index is the kind, so replacing int 1 with float 1 is a change even though the numbers are
  // equal.
  bool same = old.index() == value.index();
  if (same && std::holds_alternative<float>(value)) {
    // Bitwise, so 0 and -0 differ and NaN equals itself.
    const float a = std::get<float>(old), b = std::get<float>(value);
    same = std::memcmp(&a, &b, sizeof a) == 0;
  } else if (same) {
    same = old == value;
  }
  if (same) return;
  old = std::move(value);
  MarkDirty();
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  // The temporary KeyText lives until the end of this statement, which covers the whole lookup.
  // The map's transparent comparison lets find take the view without building a string.
  auto it = values_.find(KeyText(key).View());
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<int32_t>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(KeyText(key).View());
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(KeyText(key).View());
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(KeyText(key).View()) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(KeyText(key).View());
  if (it == values_.end()) return;
  values_.erase(it);
  MarkDirty();
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  MarkDirty();
}

// False means either nothing to write or a failed write; IsDirty tells them apart. On a store that
// is not open, dirty_ stays set after a change and this keeps returning false.
bool PreferenceStore::FlushIfDirty() {
  if (!dirty_) return false;
  return Save();
}

bool PreferenceStore::Save() {
  if (!IsOpen()) return false;
  if (!Write()) return false;
  // Logged only when this save ends a streak of failures, so failing_ must be read before it is
  // cleared. Both flags change only after Write succeeded, which is what keeps a failed save
  // pending.
  if (failing_) Log::Info("Prefs: saved " + filePath_.string() + " again");
  failing_ = false;
  dirty_ = false;
  return true;
}

bool PreferenceStore::Write() {
  // Logs the first failure of a streak only, since a flush on every frame would otherwise repeat
  // the message. It returns false so that callers can return its result directly.
  auto fail = [this](const std::string& what) {
    if (!failing_) {
      Log::Error("Prefs: could not save " + filePath_.string() + ": " + what +
                 "; changes stay in memory and are retried");
    }
    failing_ = true;
    return false;
  };

  std::string text;
  try {
    Json values = Json::object();
    for (const auto& [key, value] : values_) {
      if (const auto* i = std::get_if<int32_t>(&value)) {
        // Each value is wrapped in an object whose single member names its kind: int 3 becomes
        // {"i": 3} and float 3 becomes {"f": 3.0}. Load restores the kind from that name, so a
        // change here needs a matching one there.
        values[key] = {{"i", *i}};
      } else if (const auto* f = std::get_if<float>(&value)) {
        values[key] = {{"f", EncodeFloat(*f)}};
      } else {
        values[key] = {{"s", std::get<std::string>(value)}};
      }
    }
    const Json document = {{"version", FormatVersion}, {"values", std::move(values)}};
    text = document.dump(1, '\t', false, Json::error_handler_t::replace);
    text += '\n';
  } catch (const std::exception& e) {
    return fail(std::string("cannot encode: ") + e.what());
  }

  const fs::path folder = filePath_.parent_path();
  std::error_code ec;
  // A folder that already exists is not an error here.
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot create folder " + folder.string() + ": " + ec.message());

  // The temporary lives in the same folder so the rename cannot cross file systems.
  const fs::path temp = filePath_.string() + ".tmp";
  // The name is fixed, so a temporary left by a killed run is truncated and reused instead of
  // piling up.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp.string() + ": " + ErrnoText());
  const auto discard = [&](const std::string& what) {
    // The reason is built first because close and unlink may overwrite errno.
    const std::string reason = what + ": " + ErrnoText();
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(reason);
  };
  if (!WriteAll(fd, text)) return discard("cannot write " + temp.string());
  // The data must reach the disk before the rename; otherwise a power loss could leave the final
  // name on an incomplete file.
  if (::fsync(fd) != 0) return discard("cannot sync " + temp.string());
  // close can still report a late write error, so it is checked before the old file is replaced.
  // The descriptor must not be closed a second time, which is why discard is not used from here
  // on.
  if (::close(fd) != 0) {
    const std::string reason = "cannot close " + temp.string() + ": " + ErrnoText();
    ::unlink(temp.c_str());
    return fail(reason);
  }
  // rename replaces the target in one step, so a reader finds either the whole old file or the
  // whole new one.
  if (::rename(temp.c_str(), filePath_.c_str()) != 0) {
    const std::string reason = "cannot replace the file: " + ErrnoText();
    ::unlink(temp.c_str());
    return fail(reason);
  }

  // The new file is in place; syncing the folder makes the rename itself durable.
  // Some file systems refuse to sync folders, so this only warns, once.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = dirFd >= 0 && ::fsync(dirFd) == 0;
  if (!synced && !folderSyncWarned_) {
    Log::Warning("Prefs: could not sync folder " + folder.string() + ": " + ErrnoText());
    folderSyncWarned_ = true;
  }
  if (dirFd >= 0) ::close(dirFd);
  return true;
}

void PreferenceStore::Load() {
  std::error_code ec;
  const fs::file_status status = fs::status(filePath_, ec);
  // Only a missing file counts as a first run. Other status errors fall through to ReadFile, which
  // supplies the reason for the log.
  if (status.type() == fs::file_type::not_found) return;  // first run

  // Every use comes before the loop below adds to values_, so the store is left empty. dirty_
  // stays clear, so no new file is written until something changes.
  const auto moveAside = [this](const std::string& reason) {
    const fs::path aside = AsideName(filePath_);
    std::error_code renameError;
    fs::rename(filePath_, aside, renameError);
    if (renameError) {
      Log::Error("Prefs: " + filePath_.string() + " is damaged (" + reason +
                 ") and could not be moved aside (" + renameError.message() +
                 "); starting from defaults");
    } else {
      Log::Error("Prefs: " + filePath_.string() + " is damaged (" + reason + "); moved to " +
                 aside.string() + "; starting from defaults");
    }
  };

  std::string error;
  const std::optional<std::string> text = ReadFile(filePath_, error);
  if (!text) return moveAside(error);

  // With exceptions turned off, bad input comes back as a discarded value, which has to be tested
  // before anything else.
  const Json document = Json::parse(*text, nullptr, false);
  if (document.is_discarded()) return moveAside("not valid JSON");
  if (!document.is_object()) return moveAside("not a JSON object");
  const auto version = document.find("version");
  // The end test must stay first, as the later ones dereference the iterator. A version written as
  // 1.0 is not an integer and is refused.
  if (version == document.end() || !version->is_number_integer() || *version != FormatVersion) {
    return moveAside("missing or unknown version");
  }
  const auto values = document.find("values");
  if (values == document.end() || !values->is_object()) return moveAside("no \"values\" object");

  int skipped = 0;
  for (const auto& [key, entry] : values->items()) {
    // Stays null for a good entry. A bad one sets the reason and is left out, while the loop goes
    // on with the remaining keys.
    const char* problem = nullptr;
    if (!entry.is_object() || entry.size() != 1) {
      problem = "not an object with one member";
    } else if (const auto i = entry.find("i"); i != entry.end()) {
      if (const auto value = DecodeInt(*i)) {
        // The decoded type selects the kind held in the variant: int32_t here, float in the next
        // branch.
        values_.emplace(key, *value);
      } else {
        problem = "\"i\" is not a 32-bit integer";
      }
    } else if (const auto f = entry.find("f"); f != entry.end()) {
      if (const auto value = DecodeFloat(*f)) {
        values_.emplace(key, *value);
      } else {
        problem = "\"f\" is not a 32-bit float";
      }
    } else if (const auto s = entry.find("s"); s != entry.end()) {
      if (s->is_string()) {
        values_.emplace(key, s->get<std::string>());
      } else {
        problem = "\"s\" is not a string";
      }
    } else {
      problem = "unknown kind";
    }
    if (problem != nullptr) {
      Log::Warning("Prefs: skipped key \"" + key + "\" in " + filePath_.string() + ": " + problem);
      ++skipped;
    }
  }
  // Everything loaded, so the store starts clean and the file is not rewritten.
  if (skipped == 0) return;

  // Keep the original bytes for repair, then let the next flush write a clean file so
  // the copy is made once, not at every start. Without a copy the file is left alone.
  const fs::path aside = AsideName(filePath_);
  std::error_code copyError;
  fs::copy_file(filePath_, aside, copyError);
  if (copyError) {
    Log::Warning("Prefs: could not keep a copy of " + filePath_.string() + ": " + copyError.message());
    return;
  }
  Log::Warning("Prefs: kept a copy of " + filePath_.string() + " as " + aside.string());
  MarkDirty();
}

}  // namespace engine
