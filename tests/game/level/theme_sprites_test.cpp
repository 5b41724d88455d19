// The theme system's sprite lists: the goods pictures decide how many kinds of goods a
// board can hold, the last one being the special good.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "game/foundation/main.h"
#include "game/home/theme_system.h"
#include "game/level/board_model.h"

namespace {

using Tolvane::Architectures::Main;
using Tolvane::Models::BoardModel;
using Tolvane::Systems::ThemeSystem;

class ThemeSpritesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Main::ResetForTests();
    if (!folder.empty()) std::filesystem::remove_all(folder);
    // Later tests read the shipped assets again.
    engine::AssetCatalogue::Init(engine::AssetCatalogue::DefaultRoot());
  }

  // An asset folder with a goods list of `count` pictures (copies of the shipped ones),
  // or none when count is negative.
  engine::RuntimeOptions OptionsWithGoods(int count) {
    folder = std::filesystem::temp_directory_path() / ("tolvane_theme_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Sprites/Cargo");
    const std::filesystem::path shipped = std::filesystem::path(TOLVANE_SOURCE_DIR) / "assets";
    if (count >= 0) {
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "cargo_%02d.png", i);
        std::filesystem::copy_file(shipped / "Sprites/Cargo" / name, folder / "Sprites/Cargo" / name);
        list.push_back("Sprites/Cargo/" + std::string(name).substr(0, 8));
      }
      std::ofstream(folder / "CargoSprites.json") << list.dump();
    }
    auto options = engine::HeadlessApp::DefaultOptions();
    options.assetsDir = folder;
    return options;
  }

  std::filesystem::path folder;
};

}  // namespace

TEST_F(ThemeSpritesTest, ShippedListsGiveSeventyFourKindsAndTheGemLast) {
  engine::HeadlessApp app;
  auto& main = Main::Interface();
  auto* themes = main.GetSystem<ThemeSystem>();
  auto* board = main.GetModel<BoardModel>();
  ASSERT_NE(themes, nullptr);
  EXPECT_EQ(board->NormalTypeCount, 74);
  EXPECT_EQ(board->SpecialTypeId, 74);
  EXPECT_EQ(themes->GetCargoSprite(0).texture, "Sprites/Cargo/cargo_00");
  EXPECT_EQ(themes->GetCargoSprite(74).texture, "Sprites/Cargo/cargo_74");
  EXPECT_EQ(themes->GetWallSprite(0).texture, "Sprites/Theme/wall_0");
  EXPECT_EQ(themes->GetWallSprite(8).texture, "Sprites/Theme/wall_8");
  EXPECT_EQ(themes->GetFloorSprite(3).texture, "Sprites/Theme/floor_3");
  EXPECT_THROW(themes->GetCargoSprite(75), std::out_of_range);
  EXPECT_THROW(themes->GetCargoSprite(-1), std::out_of_range);
  EXPECT_THROW(themes->GetWallSprite(9), std::out_of_range);
  EXPECT_THROW(themes->GetFloorSprite(-1), std::out_of_range);
}

TEST_F(ThemeSpritesTest, ElevenPicturesGiveTenKindsAndSpecialTen) {
  engine::LogCapture logs;
  engine::HeadlessApp app(OptionsWithGoods(11));
  auto* board = Main::Interface().GetModel<BoardModel>();
  EXPECT_EQ(board->NormalTypeCount, 10);
  EXPECT_EQ(board->SpecialTypeId, 10);
  EXPECT_EQ(Main::Interface().GetSystem<ThemeSystem>()->GetCargoSprite(10).texture, "Sprites/Cargo/cargo_10");
  // This folder has no themes: those lists are missing, and say so.
  EXPECT_TRUE(logs.Contains("Load config failed: WallSprites"));
  EXPECT_TRUE(logs.Contains("Load config failed: FloorSprites"));
}

TEST_F(ThemeSpritesTest, WithoutGoodsPicturesTheKindsStayUnset) {
  engine::LogCapture logs;
  engine::HeadlessApp app(OptionsWithGoods(-1));
  auto* board = Main::Interface().GetModel<BoardModel>();
  EXPECT_TRUE(logs.Contains("Load config failed: CargoSprites"));
  // Never -1: that is the mark of an empty cell.
  EXPECT_EQ(board->SpecialTypeId, 0);
  EXPECT_EQ(board->NormalTypeCount, 0);
  EXPECT_THROW(Main::Interface().GetSystem<ThemeSystem>()->GetCargoSprite(0), std::out_of_range);
}
