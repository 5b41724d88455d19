#pragma once
// The asset catalogue: every file under the assets folder, addressed by key. A key is
// the file's path relative to that folder ("Assets/Tolvane/TextAssets/Levels/config.asset");
// a key without an extension names the one file with that stem ("save_0"). Keys are
// looked up in an index built from the folder, so no key can reach outside it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AssetCatalogue {
 public:
  // Indexes `root` (default: the folder found by DefaultRoot). Returns false and logs
  // when the folder is missing; the catalogue is then empty and every load misses.
  static bool Init(const std::filesystem::path& root);
  static bool IsInitialised();
  // TOLVANE_ASSETS when set, else "assets" next to the executable or in a parent of the
  // working directory.
  static std::filesystem::path DefaultRoot();
  static const std::filesystem::path& Root();

  // The file for a key, or nothing (unknown, ambiguous stem, or an unsafe key).
  static std::optional<std::filesystem::path> Resolve(const std::string& key);
  static bool Exists(const std::string& key) { return Resolve(key).has_value(); }

  // Whole-file loads; nothing on a miss. Misses are not logged here: callers own the
  // message (the game logs "Load config failed: " with the key).
  static std::optional<std::string> LoadText(const std::string& key);
  static std::optional<nlohmann::json> LoadJson(const std::string& key);

  // Keys below a folder key, sorted ("Assets/Tolvane/TextAssets/Names/").
  static std::vector<std::string> KeysUnder(const std::string& folderKey);

  static void Clear();
};

}  // namespace engine
