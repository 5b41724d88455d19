// The reward reveal through the UI manager: how the cells are laid out, that everything
// is granted as the panel is set up, the chest before the cells, the double, continue,
// the back key, the preview that grants nothing, and the pre-level free gift.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/audio.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/reward.h"
#include "game/home/reward_item.h"
#include "game/home/reward_templates.h"
#include "game/home/ui_main.h"
#include "game/level/chest_anim.h"
#include "game/level/reward_panel_templates.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_rewards.h"
#include "game/level/ui_rewards_preview.h"
#include "game/models/coin_model.h"
#include "game/models/in_game_power_model.h"
#include "game/models/start_power_model.h"
#include "game/ui_framework/ui_manager.h"
#include "tests/game/home/shell_app.h"

namespace {

using engine::Vector3;
using Fennix::UI::UIManager;
using shell_test::ShellApp;
using Tolvane::Reward::Reward;
using Tolvane::Reward::RewardItem;
using Tolvane::Reward::RewardType;
using Tolvane::UI::UIComponent::GiftChestAnim;
using Tolvane::UI::UIComponent::NormalChestAnim;
using namespace Tolvane::UI::UIPanel;

// What the player owns of a reward type.
int Owned(RewardType type) {
  // Reads the count straight from the models, so a comparison before and after a step shows what
  // the step granted. A type outside the switch gives -1 both times and so never looks like a
  // grant.
  auto& arch = ShellApp::Arch();
  auto* props = arch.GetModel<Tolvane::Models::InGamePowerModel>();
  auto* boosts = arch.GetModel<Tolvane::Models::StartPowerModel>();
  switch (type) {
    case RewardType::coin: return arch.GetModel<Tolvane::Models::CoinModel>()->Coin.Value();
    case RewardType::hammer: return props->HammerCount.Value();
    case RewardType::magic_bar: return props->MagicBarCount.Value();
    case RewardType::shuffle: return props->ShuffleCount.Value();
    case RewardType::freeze: return props->FreezeCount.Value();
    case RewardType::start_cart: return boosts->StartWithCartCount.Value();
    case RewardType::start_more_time: return boosts->StartWithMoreTimeCount.Value();
    case RewardType::start_double_star: return boosts->StartWithDoubleStarsCount.Value();
    default: return -1;
  }
}

// Equality within a hundredth of a unit, since animated positions and scales end on floats. It
// serves local positions, world positions and scales alike, so the tolerance is absolute and not
// relative to size.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 0.01f; }

// The amounts run 1, 2, 3 and so on, which makes each coin cell recognisable by its amount alone.
// Granting the list adds the sum: Coins(2) gives the player 3 coins.
std::vector<Reward> Coins(int n) {
  std::vector<Reward> out;
  for (int i = 0; i < n; ++i) out.push_back({RewardType::coin, i + 1});
  return out;
}

class UIRewardsTest : public ::testing::Test {
 protected:
  // The templates are registered before the launch so that they exist by the time a panel is asked
  // for. EntryCase is static and would carry over from an earlier test, so it goes back to None
  // here.
  void SetUp() override {
    Tolvane::UI::RegisterRewardTemplates();
    Tolvane::UI::RegisterRewardPanelTemplates();
    UIMain::EntryCase = UIMainEntryCase::None;
    ASSERT_TRUE(shell.LaunchToMenu());
  }

  // Shows the reveal and runs until it has been set up (the grant is done then).
  UIRewards* Show(std::function<void(UIRewards*)> init) {
    // The init callback need not run inside ShowUI, so the flag marks the moment it has run and
    // the app is stepped until then. The entrance animation is still at its start on return, which
    // lets a test read starting scales and positions. The failures are EXPECTs because a gtest
    // ASSERT cannot be used in a function that returns a value, so callers check the pointer
    // themselves.
    bool ran = false;
    shell.UI()->ShowUI<UIRewards>([&ran, init](UIRewards* p) {
      init(p);
      ran = true;
    });
    EXPECT_TRUE(shell.App().RunUntil([&] { return ran; }, 10));
    return shell.Panel<UIRewards>();
  }
  // For tests that need the reveal at rest and ready for clicks. A test that wants the state
  // before the first animation frames has to call Show instead.
  UIRewards* ShowAndSettle(std::function<void(UIRewards*)> init) {
    UIRewards* panel = Show(std::move(init));
    EXPECT_TRUE(shell.Settle());
    return panel;
  }
  bool Click(const std::string& path) { return shell.Driver().ClickWhenReady(path); }

  // Clips the sound kit has played since the start of the test.
  static bool Played(const std::string& clip) {
    // Matches on a part of the clip name, against the clip each source under the sound kit holds
    // at the time of the call. Without an audio system or a kit object the answer is false.
    auto* audio = ShellApp::Arch().GetSystem<Tolvane::Audio::AudioSystem>();
    if (!audio || !audio->KitObject()) return false;
    for (auto* source : audio->KitObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source->Clip().find(clip) != std::string::npos) return true;
    return false;
  }

  ShellApp shell;
};

// The cases run one after another on a single shell, so each one also shows that the previous
// layout was cleared away. Each case is read twice: right after Init, before anything has grown,
// and again once the animations have ended.
TEST_F(UIRewardsTest, CellsAreLaidOutInOneToThreeRows) {
  // Cells are dealt to the rows in turn: the cell at list index i lands in row i % rows. With
  // seven cells and three rows, indices 0, 3 and 6 go to the first row, which gives amounts 1, 4,
  // 7. A chest adds 300 to the root height and to every row target (400 becomes 700, 250 becomes
  // 550). A lone cell is the only one enlarged, to 1.5.
  const struct Case {
    int count;
    bool chest;
    float scale;
    float rootHeight;
    std::vector<float> targets;
    std::vector<std::vector<int>> rows;  // amounts, that is list index + 1
  } cases[] = {
      {1, false, 1.5f, 400, {250}, {{1}}},
      {3, false, 1, 400, {250}, {{1, 2, 3}}},
      {4, false, 1, 600, {450, 150}, {{1, 3}, {2, 4}}},
      {7, false, 1, 800, {630, 400, 170}, {{1, 4, 7}, {2, 5}, {3, 6}}},
      {1, true, 1.5f, 700, {550}, {{1}}},
      {4, true, 1, 900, {750, 450}, {{1, 3}, {2, 4}}},
      {7, true, 1, 1100, {930, 700, 470}, {{1, 4, 7}, {2, 5}, {3, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.chest ? " with a chest" : ""));
    // Capturing the case by reference works because Show runs the callback before it returns. Show
    // is used rather than ShowAndSettle because the zero scales checked below would be gone once
    // the entrance has played.
    UIRewards* panel = Show([&c](UIRewards* p) {
      p->Init(Coins(c.count), false, c.chest ? ChestType::LevelChest : ChestType::None);
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->Root()->SizeDelta().x, 1080);
    EXPECT_FLOAT_EQ(panel->Root()->SizeDelta().y, c.rootHeight);
    std::vector<engine::RectTransform*> rows = panel->Rows();
    ASSERT_EQ(rows.size(), c.rows.size());
    ASSERT_EQ(panel->TargetPos().size(), c.rows.size());
    ASSERT_EQ(panel->Cells().size(), static_cast<size_t>(c.count));
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r]->GetGameObject()->GetName(), "Row");
      EXPECT_TRUE(Near(panel->TargetPos()[r], {0, c.targets[r], 0}));
      // Cells() keeps list order, so filtering it by parent gives each row's amounts in the order
      // they were dealt. For four cells the first row collects 1 and 3, the second 2 and 4.
      std::vector<int> amounts;
      for (RewardItem* cell : panel->Cells())
        if (cell->GetTransform()->GetParent() == rows[r]) amounts.push_back(cell->GetReward().amount);
      EXPECT_EQ(amounts, c.rows[r]);
      // Grown from nothing as the panel shows: out of the chest, or at their places.
      EXPECT_TRUE(Near(rows[r]->LocalScale(), Vector3::Zero()));
      // With a chest all rows start from one point, the place where the chest itself stands, and
      // travel to their targets. Without one they start on their targets and only the scale
      // changes.
      const Vector3 start = c.chest ? Vector3{0, -40, 0} : panel->TargetPos()[r];
      EXPECT_TRUE(Near(rows[r]->LocalPosition(), start));
    }
    // The enlargement sits on the cells and the growing on the rows. A cell therefore has its
    // final local scale from the start, whatever the row's animation is doing.
    for (RewardItem* cell : panel->Cells())
      EXPECT_TRUE(Near(cell->GetTransform()->LocalScale(), {c.scale, c.scale, c.scale}));
    ASSERT_TRUE(shell.Settle());
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_TRUE(Near(rows[r]->LocalScale(), Vector3::One()));
      EXPECT_TRUE(Near(rows[r]->LocalPosition(), panel->TargetPos()[r]));
    }
    // Every picture is on the screen, the outer cells of a row of three included.
    engine::Canvas::ForceUpdateCanvases();
    // The canvases are brought up to date first because the corners are read in world space, after
    // the rows have moved and grown. Corner 0 is used for the left edge and corner 2 for the
    // right.
    for (RewardItem* cell : panel->Cells()) {
      Vector3 corners[4];
      cell->GetGameObject()->GetComponentInChildren<engine::Image>()->GetRectTransform()->GetWorldCorners(corners);
      EXPECT_GE(corners[0].x, 0) << "amount " << cell->GetReward().amount;
      EXPECT_LE(corners[2].x, static_cast<float>(engine::Screen::Width())) << "amount " << cell->GetReward().amount;
    }
    EXPECT_EQ(panel->TargetChestAnim() != nullptr, c.chest);
    // Closing and settling ends this showing before the next case begins. Otherwise the next Init
    // would meet a panel that is still open.
    ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
    ASSERT_TRUE(shell.Settle());
  }
}

// Random entries become a prop or a start boost before anything shows, and everything
// is granted by then, with no click at all.
TEST_F(UIRewardsTest, InitGrantsEverythingWithRandomEntriesDrawnFirst) {
  // The draw comes from the engine's global random state, so fixed seeds make every run repeatable
  // while eight of them try several draws. The rule has to hold whichever type comes out.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // Taken anew for each seed, because the grants of earlier seeds stay with the player.
    const int coins = Owned(RewardType::coin);
    std::vector<int> before;
    // The cast relies on the enum's numbering: 2 to 8 cover the four props and the three start
    // boosts. The vector is indexed by t - 2, so type 4 is found at index 2.
    for (int t = 2; t <= 8; ++t) before.push_back(Owned(static_cast<RewardType>(t)));

    UIRewards* panel = Show([](UIRewards* p) {
      p->Init({{RewardType::random, 1}, {RewardType::coin, 50}}, true, ChestType::None);
    });
    ASSERT_NE(panel, nullptr);
    // The drawn type replaces the random entry in place: the list keeps its length and order, and
    // the cell shows the same type that was granted.
    ASSERT_EQ(panel->Rewards().size(), 2u);
    const Reward drawn = panel->Rewards()[0];
    EXPECT_GE(static_cast<int>(drawn.type), static_cast<int>(RewardType::hammer));
    EXPECT_LE(static_cast<int>(drawn.type), static_cast<int>(RewardType::start_double_star));
    EXPECT_EQ(drawn.amount, 1);
    EXPECT_EQ(panel->Cells()[0]->GetReward().type, drawn.type);
    EXPECT_EQ(Owned(RewardType::coin), coins + 50);
    // The comparison adds 1 for the drawn type and 0 for the other six, so a single loop checks
    // both that the draw was granted once and that nothing else was.
    for (int t = 2; t <= 8; ++t)
      EXPECT_EQ(Owned(static_cast<RewardType>(t)), before[static_cast<size_t>(t - 2)] + (t == static_cast<int>(drawn.type)));
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
    ASSERT_TRUE(shell.Settle());
    EXPECT_EQ(Owned(RewardType::coin), coins + 50);  // continue grants nothing more
  }
}

TEST_F(UIRewardsTest, TheDoubleGrantsTheSameTypesAgainAndCloses) {
  engine::Random::InitState(11);
  const int coins = Owned(RewardType::coin);
  UIRewards* panel = ShowAndSettle([](UIRewards* p) {
    p->Init({{RewardType::random, 1}, {RewardType::coin, 50}}, true, ChestType::None);
  });
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(shell.IsCurrent<UIRewards>());
  const RewardType drawn = panel->Rewards()[0].type;
  // Read after the first grant, so it already includes the drawn item. A successful double must
  // raise it by one more, and a second draw of a different type would leave it unchanged.
  const int drawnOwned = Owned(drawn);
  EXPECT_NE(shell.Driver().Find("UIRewards/Btns/BtnDouble"), nullptr);

  // No ad service in the build: the button asks, nothing comes back, nothing changes.
  ASSERT_TRUE(Click("UIRewards/Btns/BtnDouble"));
  // The ad result is reported by calling the handler directly. A failed ad leaves the panel open
  // with the first grant intact, so the player can still continue.
  panel->OnDoubleADFinished(false);
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIRewards>());
  EXPECT_EQ(Owned(RewardType::coin), coins + 50);
  EXPECT_EQ(Owned(drawn), drawnOwned);

  // The second grant is checked without stepping the app, so it has to happen inside the call and
  // not at the end of the closing animation. Coins go from 50 gained to 100.
  panel->OnDoubleADFinished(true);
  EXPECT_EQ(Owned(RewardType::coin), coins + 100);
  EXPECT_EQ(Owned(drawn), drawnOwned + 1);
  // Input stays locked from the success until the panel has closed, which keeps a click on
  // continue from starting a second close.
  EXPECT_GT(UIManager::LockCount(), 0);
  std::vector<RewardItem*> cells = panel->Cells();
  ASSERT_EQ(cells.size(), 2u);
  // The path leads to the first cell, the drawn item with amount 1, whose label now shows the
  // doubled count. Only the label changes.
  EXPECT_EQ(shell.Driver().TextOf("UIRewards/Root/Row/RewardItem/Amount"), "x2");
  // The cells keep their rewards: the icons fly the first amounts.
  EXPECT_EQ(cells[1]->GetReward().amount, 50);
  // A second success (a late ad callback) grants nothing more.
  panel->OnDoubleADFinished(true);
  EXPECT_EQ(Owned(RewardType::coin), coins + 100);

  // Nothing is clicked after the ad, so settling on the menu shows that the double closes the
  // panel by itself. The panel pointer is still read afterwards, which relies on a closed reveal
  // being kept and not destroyed.
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(Played("rwd_collect"));
  EXPECT_EQ(Owned(RewardType::coin), coins + 100);
}

TEST_F(UIRewardsTest, ContinueLocksInputFliesHidesAndCloses) {
  const int coins = Owned(RewardType::coin);
  // No double, no chest, no title and no description, then a fly target and real counts switched
  // on. An absent title falls back to "Rewards!", and an empty description leaves no Desc to be
  // found.
  UIRewards* panel = ShowAndSettle([](UIRewards* p) {
    p->Init({{RewardType::coin, 20}, {RewardType::hammer, 3}}, false, ChestType::None, std::nullopt, {},
            Vector3{1, 2, 0}, true);
  });
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(shell.Driver().Find("UIRewards/Btns/BtnDouble"), nullptr);
  EXPECT_EQ(shell.Driver().TextOf("UIRewards/Title/Text"), "Rewards!");
  EXPECT_EQ(shell.Driver().Find("UIRewards/Title/Desc"), nullptr);

  // The back key does nothing here.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIRewards>());

  // With real counts each cell flies its amount (coins fly as five whatever it says).
  std::vector<UIRewards::Flight> flights = panel->Flights();
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].type, RewardType::coin);
  EXPECT_EQ(flights[0].count, 20);
  EXPECT_EQ(flights[1].type, RewardType::hammer);
  EXPECT_EQ(flights[1].count, 3);
  // Flights match the cells by index. The start is compared with the cell's world position, and
  // the panel has settled by now, so the cells are at their final places.
  for (size_t i = 0; i < flights.size(); ++i) {
    EXPECT_TRUE(Near(flights[i].toPos, {1, 2, 0}));
    EXPECT_TRUE(Near(flights[i].fromPos, panel->Cells()[i]->GetTransform()->Position()));
  }

  // Checked just before the click, so that finding the sound afterwards ties it to the click and
  // not to the reveal.
  EXPECT_FALSE(Played("rwd_collect"));
  ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
  EXPECT_GT(UIManager::LockCount(), 0);
  EXPECT_TRUE(Played("rwd_collect"));
  // Everything shrinks away and the dark fades; the panel waits a moment, then closes.
  shell.App().RunSeconds(0.6f);
  // At 0.6 seconds the shrinking is over but the panel is still current and input still locked.
  // Closing earlier would cut the animation off; unlocking earlier would let a click through to a
  // panel on its way out.
  EXPECT_GT(UIManager::LockCount(), 0);
  EXPECT_TRUE(shell.IsCurrent<UIRewards>());
  for (engine::RectTransform* row : panel->Rows()) EXPECT_TRUE(Near(row->LocalScale(), Vector3::Zero()));
  EXPECT_TRUE(Near(shell.Driver().Find("UIRewards/Btns")->GetTransform()->LocalScale(), Vector3::Zero()));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_FALSE(panel->IsShow());
  // Hidden and cleared, ready for the next showing.
  EXPECT_TRUE(panel->Rows().empty());
  EXPECT_TRUE(panel->Cells().empty());
  // The target must not survive the close: the next showing passes none, and its flights are
  // expected to have a zero target.
  EXPECT_TRUE(Near(panel->ToPos(), Vector3::Zero()));
  EXPECT_EQ(Owned(RewardType::coin), coins + 20);

  // Without real counts one icon per cell flies straight up; title and text as given.
  panel = ShowAndSettle([](UIRewards* p) {
    p->Init({{RewardType::coin, 200}, {RewardType::freeze, 2}}, false, ChestType::None, std::string("New prop"),
            "Try it out");
  });
  // The 200 coins and the 2 freezes both give a count of 1, since the amounts are used for flights
  // only when real counts are asked for.
  for (const UIRewards::Flight& f : panel->Flights()) {
    EXPECT_EQ(f.count, 1);
    EXPECT_TRUE(Near(f.toPos, Vector3::Zero()));
  }
  EXPECT_EQ(shell.Driver().TextOf("UIRewards/Title/Text"), "New prop");
  EXPECT_EQ(shell.Driver().TextOf("UIRewards/Title/Desc"), "Try it out");
  // The previous close faded this same dark background, so a second showing has to bring it back
  // to full.
  EXPECT_FLOAT_EQ(shell.Driver().Find("UIRewards/Block")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

// Both chest types go through one body. Which animation a type uses is found out from the object,
// so the order of events is tested without tying a type to a class.
TEST_F(UIRewardsTest, AChestOpensBeforeAnyCellShows) {
  for (ChestType type : {ChestType::LevelChest, ChestType::DailyRwdChest}) {
    SCOPED_TRACE(static_cast<int>(type));
    UIRewards* panel = Show([type](UIRewards* p) { p->Init(Coins(2), false, type); });
    ASSERT_NE(panel, nullptr);
    auto* chest = panel->TargetChestAnim();
    ASSERT_NE(chest, nullptr);
    // The handle is there for the last check of the loop: it tests false once the chest is
    // destroyed, which a raw pointer could not tell.
    const engine::Handle<Tolvane::UI::UIComponent::ChestAnim> kept(chest);
    EXPECT_TRUE(chest->GetTransform()->IsChildOf(panel->Root()));
    EXPECT_TRUE(Near(chest->GetTransform()->LocalPosition(), {0, -40, 0}));
    auto* normal = dynamic_cast<NormalChestAnim*>(chest);
    auto* gift = dynamic_cast<GiftChestAnim*>(chest);
    ASSERT_TRUE(normal || gift);
    // The lid's resting place has to be read before any frame runs, because both the opened test
    // and the final offset are measured from it.
    const Vector3 lidStart = gift ? gift->Top()->LocalPosition() : Vector3{};

    // Open: the normal chest shows its open picture and glow, the gift box's lid moved.
    auto opened = [&] {
      // The normal chest counts as open only with both the glow active and the open picture in
      // place. For the gift box any lid movement beyond Near's tolerance is enough, so it counts
      // as open as soon as the lid starts to lift.
      if (normal) return normal->Light()->ActiveSelf() && normal->Img()->GetSprite().texture == normal->OpenSprite().texture;
      return !Near(gift->Top()->LocalPosition(), lidStart);
    };
    EXPECT_FALSE(opened());
    // No row grows before the chest has stood up and opened.
    bool sawCells = false;
    // Stepping frame by frame catches the first frame in which a row has any size, and the chest
    // is examined in that same frame. The bound of 240 keeps a chest that never opens from hanging
    // the test; the check after the loop then fails.
    for (int frame = 0; frame < 240 && !sawCells; ++frame) {
      shell.App().Step();
      for (engine::RectTransform* row : panel->Rows())
        if (row->LocalScale().x > 0) sawCells = true;
      if (sawCells) {
        EXPECT_TRUE(opened());
      }
    }
    EXPECT_TRUE(sawCells);
    ASSERT_TRUE(shell.Settle());
    EXPECT_TRUE(Played("chest_open"));
    if (gift) {
      // The box's squash must end at its normal scale, and the lid comes to rest 30 to the right
      // of and 50 above where it started.
      EXPECT_TRUE(Near(gift->Bottom()->LocalScale(), Vector3::One()));
      EXPECT_TRUE(Near(gift->Top()->LocalPosition(), lidStart + Vector3{30, 50, 0}));
      // Adding 360 before the remainder makes both ways of writing the angle agree: -45 becomes
      // 315, and 315 becomes 675 and then 315 again.
      EXPECT_NEAR(std::fmod(gift->Top()->LocalEulerAngles().z + 360, 360.0f), 315, 0.5f);  // turned clockwise
    }
    ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
    ASSERT_TRUE(shell.Settle());
    EXPECT_FALSE(kept);  // cleared with the panel's hide
  }
}

TEST_F(UIRewardsTest, AChestTypeWithoutTemplateStillGrants) {
  const int coins = Owned(RewardType::coin);
  engine::LogCapture log;
  // The value 7 has no chest template behind it. The log capture is created before the panel is
  // shown, so that it is already listening when Init reports the error.
  UIRewards* panel = ShowAndSettle([](UIRewards* p) { p->Init(Coins(1), false, static_cast<ChestType>(7)); });
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->TargetChestAnim(), nullptr);
  EXPECT_TRUE(log.Contains("UIRewards: no chest template for chest type 7", engine::LogLevel::Error));
  EXPECT_EQ(Owned(RewardType::coin), coins + 1);
  // With no chest created the layout is the one without a chest: the row sits at 250, not at the
  // 550 a single cell gets beneath a chest.
  EXPECT_TRUE(Near(panel->Rows()[0]->LocalPosition(), {0, 250, 0}));
}

TEST_F(UIRewardsTest, ThePreviewListsAndGrantsNothing) {
  const int coins = Owned(RewardType::coin);
  const int carts = Owned(RewardType::start_cart);
  const int stars = Owned(RewardType::start_double_star);
  auto show = [&](std::vector<Reward> rewards) {
    // The rewards are captured by copy because the callback may run after ShowUI has returned.
    shell.UI()->ShowUI<UIRewardsPreview>(
        [rewards](UIRewardsPreview* p) { p->Init("Month chest", "Collect 20 days", rewards); });
    EXPECT_TRUE(shell.Settle());
    return shell.Panel<UIRewardsPreview>();
  };
  auto cells = [](UIRewardsPreview* p) {
    std::vector<Reward> out;
    // Cells of an earlier showing can still be found under the content after they were destroyed,
    // so only live ones are counted.
    for (auto* cell : p->Content()->GetGameObject()->GetComponentsInChildren<RewardItem>())
      if (cell->IsAlive()) out.push_back(cell->GetReward());
    return out;
  };
  UIRewardsPreview* preview = show({{RewardType::start_cart, 2}, {RewardType::coin, 300}});
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(shell.Driver().TextOf("UIRewardsPreview/Window/Title/Text"), "Month chest");
  EXPECT_EQ(shell.Driver().TextOf("UIRewardsPreview/Window/Desc"), "Collect 20 days");
  std::vector<Reward> shown = cells(preview);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].type, RewardType::start_cart);
  EXPECT_EQ(shown[1].amount, 300);
  EXPECT_EQ(Owned(RewardType::coin), coins);
  EXPECT_EQ(Owned(RewardType::start_cart), carts);

  // Unlike the reveal, the preview may be left with the back key, since it grants nothing and has
  // nothing to finish.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  // Shown again, the old cells make way.
  preview = show({{RewardType::start_double_star, 5}});
  shell.App().Step();
  shown = cells(preview);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, RewardType::start_double_star);
  ASSERT_TRUE(Click("UIRewardsPreview/Window/BtnClose"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(Owned(RewardType::coin), coins);
  EXPECT_EQ(Owned(RewardType::start_double_star), stars);
}

// The boost offer's free gift goes through the reveal: no chest, no double, the icon
// flying to the boost's slot.
TEST_F(UIRewardsTest, TheFreeBoostIsShownAndFliesToItsSlot) {
  // Types 6 to 8 are the three start boosts, indexed here by t - 6. The gift's type is read from
  // the panel later instead of being assumed.
  std::vector<int> before;
  for (int t = 6; t <= 8; ++t) before.push_back(Owned(static_cast<RewardType>(t)));
  shell.UI()->ShowUI<UIGameEntry>();
  ASSERT_TRUE(shell.Settle());
  UIGameEntry* entry = shell.Panel<UIGameEntry>();
  // Reports a watched ad directly to the entry panel, which then opens the reveal by itself; the
  // test never shows UIRewards.
  entry->OnADFinished(true);
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIRewards>());
  UIRewards* panel = shell.Panel<UIRewards>();
  ASSERT_EQ(panel->Rewards().size(), 1u);
  const Reward gift = panel->Rewards()[0];
  EXPECT_EQ(panel->TargetChestAnim(), nullptr);
  EXPECT_EQ(shell.Driver().Find("UIRewards/Btns/BtnDouble"), nullptr);
  EXPECT_TRUE(Near(panel->ToPos(), entry->FreeGiftTarget(static_cast<int>(gift.type))->Position()));
  // Exactly one boost has risen by one, and this is before continue is clicked, so the gift does
  // not depend on how the reveal is left.
  for (int t = 6; t <= 8; ++t)
    EXPECT_EQ(Owned(static_cast<RewardType>(t)), before[static_cast<size_t>(t - 6)] + (t == static_cast<int>(gift.type)));
  // The reveal lies over the pre-level panel, so closing it returns there and not to the menu.
  ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGameEntry>());
}

// The fly call reaches a service that offers it with the flight's values.
struct FakeFly : engine::ISystem {
  void Init() override {}
  // The parameters have to fit the arguments PanelCalls passes on. The checks in the body run on
  // every call and confirm that the null transform, the trail flag and the empty callback arrive
  // unchanged; the remaining values are stored for the test.
  void FlyRewardItem(RewardType type, int count, Vector3 fromPos, engine::Transform* to, Vector3 toPos, bool isTrail,
                     std::function<void()> callback) {
    calls.push_back({type, count, fromPos, toPos});
    EXPECT_EQ(to, nullptr);
    EXPECT_FALSE(isTrail);
    EXPECT_FALSE(callback);
  }
  std::vector<UIRewards::Flight> calls;
};

TEST_F(UIRewardsTest, TheFlyCallReachesAServiceThatOffersIt) {
  // Registering hands the fake over to the architecture, so the test has to fetch it back as a
  // plain pointer to read what it recorded.
  ShellApp::Arch().RegisterSystem(std::make_unique<FakeFly>());
  Tolvane::UI::PanelCalls::FlyRewardItem<FakeFly>(RewardType::hammer, 3, {1, 1, 0}, nullptr, {2, 2, 0}, false, {});
  auto* fly = ShellApp::Arch().GetSystem<FakeFly>();
  ASSERT_EQ(fly->calls.size(), 1u);
  EXPECT_EQ(fly->calls[0].count, 3);
  EXPECT_TRUE(Near(fly->calls[0].toPos, {2, 2, 0}));
}

}  // namespace
