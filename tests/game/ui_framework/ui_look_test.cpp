/*
 * Checks the shared look at two levels: the values read from the kit, and a finished screen built
 * from them. The second test shows the demo pop-up over the demo full-screen panel, lets both
 * settle, then reads the draw list for order, colours and textures. It ends by clicking a button
 * of the pop-up to see that control returns to the panel below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/ui/draw_list.h"
#include "game/ui_framework/ui_look.h"
#include "tests/game/ui_framework/ui_demo_panels.h"
#include "tests/game/ui_framework/ui_test_support.h"

namespace ui_framework_test {
namespace {

namespace Look = Tolvane::UI::Look;

TEST(UILookTest, ReadsTheKitsPaletteSizesAndPlates) {
  engine::HeadlessApp app;
  const engine::Color primary = Look::Colour("primary");
  // Palette channels are bytes scaled to 0..1, so 0x4a (74) becomes about 0.29; the tolerance only
  // absorbs float rounding.
  EXPECT_NEAR(primary.r, 0x4a / 255.0f, 1e-6f);
  EXPECT_NEAR(primary.g, 0xa3 / 255.0f, 1e-6f);
  EXPECT_NEAR(primary.b, 0xff / 255.0f, 1e-6f);
  EXPECT_EQ(primary.a, 1);
  EXPECT_NEAR(Look::Colour("dim").a, 0xa6 / 255.0f, 1e-6f);
  EXPECT_EQ(Look::FontSize("title"), 72);
  EXPECT_EQ(Look::FontSize("body"), 44);

  const engine::Sprite green = Look::KitSprite("ButtonGreen");
  EXPECT_EQ(green.texture, "UI/Kit/button_green");
  EXPECT_EQ(green.nativeSize, (engine::Vector2{200, 124}));
  EXPECT_EQ(green.border, (engine::Vector4{48, 56, 48, 44}));
  EXPECT_TRUE(engine::AssetCatalogue::Exists(Look::Icon("coin").texture));

  // Each missing name is reported once per run; a fresh name for every pass.
  static int pass = 0;
  const std::string missing = "nope" + std::to_string(++pass);
  engine::LogCapture logs;
  // An unknown colour comes back as opaque magenta with a warning, so a wrong name shows on screen
  // instead of stopping the game. An unknown sprite comes back invalid.
  EXPECT_EQ(Look::Colour(missing), (engine::Color{1, 0, 1, 1}));
  EXPECT_FALSE(Look::KitSprite("Nope").IsValid());
  EXPECT_TRUE(logs.Contains("no colour " + missing, engine::LogLevel::Warning));
}

class DemoTest : public UiFixture {
 protected:
  // Runs after the base fixture is built and before the test body, so the templates are known by
  // the first ShowUI.
  DemoTest() { RegisterUiDemoTemplates(); }
};

// The pair to screenshot: a pop-up over a full-screen panel, both settled.
TEST_F(DemoTest, APopUpOverAFullScreenPanelLooksFinished) {
  ui->ShowUI<UIDemoFullScreen>();
  Settle();
  ASSERT_TRUE(driver.IsHittable("UIDemoFullScreen/BtnPlay")) << driver.LastError();
  ui->ShowUI<UIDemoPopup>();
  Settle();
  auto* full = ui->GetUI<UIDemoFullScreen>();
  auto* pop = ui->GetUI<UIDemoPopup>();
  ASSERT_TRUE(full && pop);
  EXPECT_EQ(full->SortOrder(), 1);
  EXPECT_EQ(pop->SortOrder(), 6);
  EXPECT_TRUE(pop->CanInteract());
  EXPECT_EQ(pop->Panel()->LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(pop->CanvasGroup()->Alpha(), 1);
  EXPECT_EQ(pop->Blocker()->Alpha(), 1);
  EXPECT_EQ(UIManager::LockCount(), 0);

  // Drawn back to front: the whole full-screen panel, then the dim, then the window.
  std::vector<engine::DrawItem> items = engine::BuildUIDrawList();
  // -1 means not seen. lastFull is overwritten by each match and so ends at the last one, while
  // firstPop keeps its first match; comparing the two proves that no item of the panels is
  // interleaved.
  int lastFull = -1, firstPop = -1, dim = -1, frame = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const engine::Graphic* g = items[static_cast<size_t>(i)].graphic;
    const engine::Transform* t = g->GetTransform();
    if (t->IsChildOf(full->GetTransform())) lastFull = i;
    if (t->IsChildOf(pop->GetTransform()) && firstPop < 0) firstPop = i;
    if (t->Path().ends_with("UIDemoPopup/Dim")) dim = i;
    if (t->Path().ends_with("UIDemoPopup/Window/Frame")) frame = i;
    if (const engine::Sprite* s = items[static_cast<size_t>(i)].sprite) {
      EXPECT_TRUE(engine::AssetCatalogue::Exists(s->texture)) << s->texture << " at " << t->Path();
    }
  }
  // Without this check a panel that drew nothing would leave lastFull at -1 and pass the
  // comparison below.
  ASSERT_GE(lastFull, 0);
  EXPECT_LT(lastFull, firstPop);
  EXPECT_EQ(firstPop, dim);
  EXPECT_GT(frame, dim);
  // Once settled, the dim draws at its palette alpha, 0xa6 / 255 or about 0.65, and the window
  // frame fully opaque.
  EXPECT_NEAR(items[static_cast<size_t>(dim)].color.a, Look::Colour("dim").a, 1e-3f);
  EXPECT_EQ(items[static_cast<size_t>(frame)].color.a, 1);
  EXPECT_EQ(items[static_cast<size_t>(frame)].imageType, engine::Image::Type::Sliced);

  // The dim covers the panel below; the pop-up's own buttons work.
  EXPECT_FALSE(driver.IsHittable("UIDemoFullScreen/BtnPlay"));
  ASSERT_TRUE(driver.Click("UIDemoPopup/Window/BtnClaim")) << driver.LastError();
  Settle();
  // The pointer is still good after the close, because closing hides a panel and keeps it cached.
  EXPECT_FALSE(pop->IsShow());
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), full);
  EXPECT_TRUE(driver.IsHittable("UIDemoFullScreen/BtnPlay")) << driver.LastError();
}

}  // namespace
}  // namespace ui_framework_test
