#pragma once
// The main menu: five tab pages behind a tab bar, and how the menu was entered, which
// decides what the home page greets the player with.

#include <array>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "game/home/ui_main_btn.h"
#include "game/ui_framework/fade_ui_panel.h"
#include "game/ui_framework/single_select_group.h"
#include "game/ui_framework/sub_panel.h"

namespace Tolvane::UI::UIPanel {

// How the main menu was entered (set just before it is shown).
enum class UIMainEntryCase { None = 0, FirstTimeIn = 1, NormalGameWin = 2, NormalGameLose = 3, DailyChallenge = 4 };

class UIMain final : public Fennix::UI::Panels::FadeUIPanel, public engine::IController {
 public:
  // Tab indices, the order of the tab bar.
  static constexpr int ShopTab = 0;
  static constexpr int DailyChallengeTab = 1;
  static constexpr int HomeTab = 2;
  static constexpr int ThemeTab = 3;
  static constexpr int RankTab = 4;
  static constexpr int TabCount = 5;
  // The page class shown by each tab.
  static const std::array<const char*, TabCount>& TabPageNames();

  // Lives for the process, never saved.
  static inline UIMainEntryCase EntryCase = UIMainEntryCase::None;

  engine::IArchitecture& GetArchitecture() const override;
  void OnESCClick() override {}

  // Template wiring, before the panel wakes: the group over the tab buttons, the page
  // host, the buttons and their icons in tab order.
  void SetParts(Fennix::UIComponents::SingleSelectGroup* group, Fennix::UI::SubUI::SubUICtrl* pages,
                std::vector<UIComponent::UIMainBtn*> buttons, std::vector<engine::Sprite> sprites);

  // Other screens pick a tab through it: ssg()->Select(index).
  Fennix::UIComponents::SingleSelectGroup* ssg() const { return ssg_.Get(); }
  Fennix::UI::SubUI::SubUICtrl* SubUICtrl() const { return subUICtrl_.Get(); }
  // The page class shown last; empty until the first selection.
  const std::string& CurrentSubUIName() const { return currentSubUIName_; }

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  template <class Page>
  void InitTab(int index);
  template <class Page>
  void OnTabSelected(bool selected);

  engine::Handle<Fennix::UIComponents::SingleSelectGroup> ssg_;
  engine::Handle<Fennix::UI::SubUI::SubUICtrl> subUICtrl_;
  std::vector<engine::Handle<UIComponent::UIMainBtn>> btns_;
  std::vector<engine::Sprite> btnSprites_;
  std::string currentSubUIName_;
};

}  // namespace Tolvane::UI::UIPanel
