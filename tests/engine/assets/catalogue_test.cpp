/*
 * Checks key lookup and loading in the asset catalogue against real files in a temporary folder,
 * and template building against a live World. Both the catalogue and the template registry are
 * static, so the tests clear them when they finish. Failures are expected to give an empty result
 * together with a log message, and the tests check both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id gives each running test process a root of its own; the next line removes what
    // an aborted run may have left under the same name.
    root = fs::temp_directory_path() / ("tolvane-assets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Write("Assets/Tolvane/TextAssets/Levels/config.asset", R"({"tableName":"Levels"})");
    Write("save_0.json", "\xEF\xBB\xBF{\"a\":1}");
    Write("dup.json", "{}");
    Write("dup.txt", "x");
    Write("broken.json", "{not json");
    Write("UI/UILauncher.json", "{}");
    // Lies beside the root and holds a real file. The keys that climb out or go through the link
    // therefore name something that exists, and a miss means the key was refused.
    fs::create_directories(root.parent_path() / "outside");
    std::ofstream(root.parent_path() / "outside" / "secret.txt") << "secret";
    fs::create_directory_symlink(root.parent_path() / "outside", root / "link");
    ASSERT_TRUE(AssetCatalogue::Init(root));
  }
  void TearDown() override {
    // Forgets the folder before its files are deleted, so the catalogue never refers to a root
    // that is gone.
    AssetCatalogue::Clear();
    fs::remove_all(root);
    fs::remove_all(root.parent_path() / "outside");
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    // Binary mode writes the bytes as given, which the byte-order mark case relies on.
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  fs::path root;
};

}  // namespace

TEST_F(CatalogueTest, KeysResolveByPathAndByStem) {
  struct Case {
    const char* key;
    bool found;
  } cases[] = {
      {"Assets/Tolvane/TextAssets/Levels/config.asset", true},
      {"Assets/Tolvane/TextAssets/Levels/config", true},
      {"save_0", true},
      {"save_0.json", true},
      {"UI/UILauncher", true},
      {"UILauncher", false},                // stems are whole relative paths
      {"dup", false},                       // two files share the stem
      {"dup.txt", true},
      {"../outside/secret.txt", false},     // never outside the folder
      {"link/secret.txt", false},           // links are not followed
      {"/etc/passwd", false},
      {"", false},
  };
  // Capturing starts after Init has run in SetUp, so the ambiguity message has to come from the
  // lookup of "dup".
  LogCapture logs;
  for (const auto& c : cases) EXPECT_EQ(AssetCatalogue::Exists(c.key), c.found) << c.key;
  EXPECT_TRUE(logs.Contains("ambiguous: dup"));
}

TEST_F(CatalogueTest, LoadsTextAndJson) {
  auto save = AssetCatalogue::LoadJson("save_0");
  ASSERT_TRUE(save.has_value()) << "a byte-order mark must not break JSON";
  EXPECT_EQ((*save)["a"], 1);
  LogCapture logs;
  EXPECT_FALSE(AssetCatalogue::LoadJson("broken").has_value());
  EXPECT_TRUE(logs.Contains("not valid JSON: broken"));
  EXPECT_FALSE(AssetCatalogue::LoadText("missing").has_value());
  // Keys come back as paths from the root with their extension, not relative to the folder asked
  // for.
  EXPECT_EQ(AssetCatalogue::KeysUnder("UI"), std::vector<std::string>{"UI/UILauncher.json"});
}

// Does without the fixture, which would set up a valid folder first.
TEST(CatalogueInit, MissingFolderLogsAndMisses) {
  LogCapture logs;
  EXPECT_FALSE(AssetCatalogue::Init("/nonexistent/tolvane"));
  EXPECT_TRUE(logs.Contains("Asset folder not found"));
  EXPECT_FALSE(AssetCatalogue::Exists("save_0"));
  AssetCatalogue::Clear();
}

namespace {
struct Marker : Component {
  bool sawSibling = false;
  // The lid is created after this component is added, so a count of 1 is possible only if Awake
  // waits until the builder has returned.
  void Awake() override { sawSibling = GetGameObject()->GetTransform()->ChildCount() == 1; }
};

struct Counted : Component {
  // Static, so the count can still be read after the failed build has destroyed the objects.
  static inline int woken = 0;
  void Awake() override { ++woken; }
};
}  // namespace

TEST(TemplatesTest, InstantiateRunsCreationAfterTheWholeTemplateExists) {
  World world;
  Templates::Register("Box", [](Transform* parent) {
    auto* root = GameObject::Create("Box", parent);
    root->AddComponent<Marker>();
    GameObject::Create("Lid", root->GetTransform());
    return root;
  });
  auto* box = Templates::Instantiate("Box");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetComponent<Marker>()->sawSibling);
  LogCapture logs;
  EXPECT_EQ(Templates::Instantiate("Nope"), nullptr);
  EXPECT_TRUE(logs.Contains("Template not found: Nope"));
  Templates::Clear();
}

// A builder that throws half-way leaves nothing behind: its objects go before any of
// their components wakes, inner templates it had made included, and the parent stays.
TEST(TemplatesTest, ABuilderThatFailsHalfWayLeavesNothingBehind) {
  World world;
  auto* shelf = GameObject::Create("Shelf");
  Templates::Register("Lid", [](Transform* parent) {
    auto* lid = GameObject::Create("Lid", parent);
    lid->AddComponent<Counted>();
    return lid;
  });
  // The return type is spelled out because the body has no return statement and would otherwise be
  // deduced as void.
  Templates::Register("Box", [](Transform* parent) -> GameObject* {
    auto* root = GameObject::Create("Box", parent);
    root->AddComponent<Counted>();
    // Hangs under neither the box nor the shelf, so removing the box's tree alone would leave it
    // behind.
    GameObject::Create("Loose");  // a root of its own
    Templates::Instantiate("Lid", root->GetTransform());
    throw std::runtime_error("no paint");
  });
  Counted::woken = 0;
  LogCapture logs;
  EXPECT_EQ(Templates::Instantiate("Box", shelf->GetTransform()), nullptr);
  EXPECT_TRUE(logs.Contains("Template Box failed to build: no paint"));
  // Gives any wake-up still waiting a chance to run, so the zero below is not merely checked too
  // early.
  world.Step(0.016f);
  EXPECT_EQ(Counted::woken, 0);
  EXPECT_EQ(shelf->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(GameObject::Find("Loose"), nullptr);
  // Asserted, because the next line indexes the first root.
  ASSERT_EQ(world.Roots().size(), 1u);
  EXPECT_EQ(world.Roots()[0].get(), shelf);

  // The next build works as before.
  auto* lid = Templates::Instantiate("Lid", shelf->GetTransform());
  ASSERT_NE(lid, nullptr);
  // Only the new lid has woken; the one from the failed build never did, and the failure does not
  // hold back later wake-ups.
  EXPECT_EQ(Counted::woken, 1);
  Templates::Clear();
}
