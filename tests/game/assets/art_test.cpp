// The shipped pictures: every sprite list and every kit image must resolve through the
// asset catalogue to a PNG the renderer can size, and nine-slice borders must leave a
// stretchable middle inside their image.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/image_info.h"

namespace {

using engine::AssetCatalogue;

class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(AssetCatalogue::Init(TOLVANE_SOURCE_DIR "/assets")); }
  void TearDown() override { AssetCatalogue::Clear(); }

  static nlohmann::json Load(const std::string& key) {
    auto json = AssetCatalogue::LoadJson(key);
    return json ? *json : nlohmann::json();
  }

  // The pixel size of the PNG behind an image key; fails the test when the key does not
  // name exactly one readable PNG.
  static engine::Vector2 PngSize(const std::string& key) {
    auto path = AssetCatalogue::Resolve(key);
    EXPECT_TRUE(path.has_value()) << "missing image " << key;
    if (!path) return {};
    EXPECT_EQ(path->extension(), ".png") << key;
    auto size = engine::ImageSize(key);
    EXPECT_TRUE(size.has_value()) << "not a PNG: " << key;
    if (!size) return {};
    EXPECT_GT(size->x, 0) << key;
    EXPECT_GT(size->y, 0) << key;
    return *size;
  }

  static std::string Bytes(const std::string& key) {
    auto path = AssetCatalogue::Resolve(key);
    if (!path) return {};
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(ArtTest, SpriteListsHaveTheirSizesAndResolveToPngs) {
  struct Case {
    const char* key;
    size_t minCount;
    size_t maxCount;
  };
  // The goods list needs room for the largest type pool plus the special good; themes
  // are indexed by theme id 0..8, reward icons by RewardType 0..9.
  const Case cases[] = {
      {"CargoSprites", 75, SIZE_MAX}, {"WallSprites", 9, 9},     {"FloorSprites", 9, 9},
      {"ThemeCoverSprites", 9, 9},    {"RwdSprites", 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto list = Load(c.key);
    ASSERT_TRUE(list.is_array());
    EXPECT_GE(list.size(), c.minCount);
    EXPECT_LE(list.size(), c.maxCount);
    std::vector<engine::Vector2> sizes;
    for (const auto& entry : list) {
      ASSERT_TRUE(entry.is_string());
      sizes.push_back(PngSize(entry.get<std::string>()));
    }
    // Pictures of one list are swapped for each other at run time, so they share a size.
    for (const auto& size : sizes) EXPECT_EQ(size, sizes.front());
  }
}

TEST_F(ArtTest, EveryGoodHasItsOwnPicture) {
  auto list = Load("CargoSprites");
  ASSERT_TRUE(list.is_array());
  std::set<std::string> keys;
  std::set<std::string> pictures;
  for (const auto& entry : list) {
    auto key = entry.get<std::string>();
    EXPECT_TRUE(keys.insert(key).second) << "listed twice: " << key;
    EXPECT_TRUE(pictures.insert(Bytes(key)).second) << "same picture as another good: " << key;
  }
  auto size = PngSize(list.front().get<std::string>());
  EXPECT_EQ(size.x, size.y) << "goods pictures are square";
}

TEST_F(ArtTest, KitImagesExistAndBordersLeaveAMiddle) {
  auto kit = Load("UI/Kit/kit.json");
  ASSERT_TRUE(kit.is_object());
  int slices = 0;
  for (const auto& [name, item] : kit.items()) {
    if (!item.is_object() || !item.contains("image")) continue;
    SCOPED_TRACE(name);
    auto size = PngSize(item.at("image").get<std::string>());
    const auto& border = item.at("border");
    ASSERT_TRUE(border.is_array());
    ASSERT_EQ(border.size(), 4u);  // left, bottom, right, top
    for (const auto& b : border) ASSERT_TRUE(b.is_number_integer() && b.get<int>() >= 0);
    int left = border[0], bottom = border[1], right = border[2], top = border[3];
    if (left + bottom + right + top == 0) continue;  // drawn whole, never sliced
    ++slices;
    EXPECT_LT(left + right, size.x);
    EXPECT_LT(bottom + top, size.y);
  }
  EXPECT_GE(slices, 10);

  ASSERT_TRUE(kit.contains("icons") && kit["icons"].is_object());
  for (const auto& [name, key] : kit["icons"].items()) {
    SCOPED_TRACE(name);
    PngSize(key.get<std::string>());
  }
}

TEST_F(ArtTest, KitColoursAndFontSizesAreUsable) {
  auto kit = Load("UI/Kit/kit.json");
  ASSERT_TRUE(kit.contains("colors") && kit["colors"].is_object());
  const std::regex hex("#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?");
  for (const auto& [name, value] : kit["colors"].items()) {
    ASSERT_TRUE(value.is_string()) << name;
    EXPECT_TRUE(std::regex_match(value.get<std::string>(), hex)) << name << ": " << value;
  }
  ASSERT_TRUE(kit.contains("fontSizes") && kit["fontSizes"].is_object());
  for (const auto& [name, value] : kit["fontSizes"].items())
    EXPECT_TRUE(value.is_number_integer() && value.get<int>() > 0) << name;
  ASSERT_TRUE(kit.contains("referenceResolution"));
  EXPECT_EQ(kit["referenceResolution"], nlohmann::json({1080, 1920}));
}

}  // namespace
