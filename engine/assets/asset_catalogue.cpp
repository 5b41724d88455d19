/*
 * Builds an in-memory index of the asset folder once, then answers lookups from it. Init fills two
 * maps, one by full relative path and one by path without extension; Resolve consults them in that
 * order, and the text and JSON loaders go through Resolve before touching the disk. The state is
 * one process-wide object, which Init clears before indexing again.
 */
#include "engine/assets/asset_catalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct CatalogueState {
  bool initialised = false;
  fs::path root;
  std::map<std::string, fs::path> byPath;                // "a/b/c.json"
  std::map<std::string, std::vector<fs::path>> byStem;  // "a/b/c"
};

CatalogueState& S() {
  static CatalogueState s;
  return s;
}

std::string StemKey(const std::string& relative) {
  size_t slash = relative.rfind('/');
  size_t dot = relative.rfind('.');
  // Only a dot inside the file name, and not at its start, begins an extension: "a/b.c.json" gives
  // "a/b.c", while "a.b/c" and "a/.hidden" stay whole. With no slash, npos + 1 wraps to 0, so
  // ".hidden" stays whole too.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) return relative;
  return relative.substr(0, dot);
}

bool HasExtension(const std::string& key) {
  size_t slash = key.rfind('/');
  size_t dot = key.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

}  // namespace

fs::path AssetCatalogue::DefaultRoot() {
  if (const char* env = std::getenv("TOLVANE_ASSETS"); env && *env) return fs::path(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> starts;
  if (!ec) starts.push_back(exe.parent_path());
  starts.push_back(fs::current_path(ec));
  for (fs::path dir : starts) {
    // Tries the starting folder and up to five parents, stopping early at the filesystem root,
    // which is its own parent. The executable's folder is searched before the working directory.
    for (int i = 0; i < 6 && !dir.empty(); ++i) {
      if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
      if (dir == dir.parent_path()) break;
      dir = dir.parent_path();
    }
  }
  return fs::path("assets");
}

bool AssetCatalogue::Init(const fs::path& root) {
  Clear();
  CatalogueState& s = S();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    Log::Error("Asset folder not found: " + root.string());
    // A missing folder still counts as initialised, with both maps empty, so lookups simply miss.
    s.initialised = true;
    return false;
  }
  s.root = fs::canonical(root, ec);
  // Links are not followed: whatever the folder holds stays inside it.
  for (auto it = fs::recursive_directory_iterator(s.root, fs::directory_options::skip_permission_denied, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), s.root, ec).generic_string();
    if (ec || rel.empty()) continue;
    s.byPath[rel] = it->path();
    // Files that differ only in extension collect under one stem: "a/b.json" and "a/b.png" both
    // land in "a/b", which Resolve then refuses as ambiguous, though each full path still works.
    s.byStem[StemKey(rel)].push_back(it->path());
  }
  s.initialised = true;
  return true;
}

bool AssetCatalogue::IsInitialised() { return S().initialised; }
const fs::path& AssetCatalogue::Root() { return S().root; }
void AssetCatalogue::Clear() { S() = CatalogueState{}; }

std::optional<fs::path> AssetCatalogue::Resolve(const std::string& key) {
  CatalogueState& s = S();
  if (key.empty()) return std::nullopt;
  if (auto it = s.byPath.find(key); it != s.byPath.end()) return it->second;
  // A key with an extension must match exactly, so asking for "a/b.png" never falls back to
  // "a/b.json".
  if (HasExtension(key)) return std::nullopt;
  auto it = s.byStem.find(key);
  if (it == s.byStem.end()) return std::nullopt;
  if (it->second.size() > 1) {
    Log::Error("Asset key is ambiguous: " + key);
    return std::nullopt;
  }
  return it->second.front();
}

std::optional<std::string> AssetCatalogue::LoadText(const std::string& key) {
  auto path = Resolve(key);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log::Error("Asset could not be read: " + key);
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // A UTF-8 byte-order mark is not part of the text.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

std::optional<nlohmann::json> AssetCatalogue::LoadJson(const std::string& key) {
  auto text = LoadText(key);
  if (!text) return std::nullopt;
  // With exceptions off, malformed input comes back as a discarded value, which is what the next
  // check tests.
  auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    Log::Error("Asset is not valid JSON: " + key);
    return std::nullopt;
  }
  return parsed;
}

std::vector<std::string> AssetCatalogue::KeysUnder(const std::string& folderKey) {
  std::string prefix = folderKey;
  // The added slash keeps folder "Names" from matching "Names2/x.json". An empty folder key leaves
  // the prefix empty and returns all keys.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  for (auto& [rel, path] : S().byPath)
    if (rel.compare(0, prefix.size(), prefix) == 0) out.push_back(rel);
  return out;
}

}  // namespace engine
