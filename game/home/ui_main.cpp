/*
 * Binds each tab button to a page class and lets the tab group drive which page shows. Awake gives
 * the buttons their icon and two callbacks, one that shows or hides the page and one that says
 * whether the tab may be selected. Nothing is selected until OnAnimationIn picks the first tab
 * from EntryCase. The buttons, group and page host must therefore be set through SetParts before
 * Awake.
 */
#include "game/home/ui_main.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "game/foundation/main.h"
#include "game/home/ui_main_pages.h"
#include "game/ui_framework/class_name.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::ClassName;
using UISubPanel::SubUIDailyChallenge;
using UISubPanel::SubUIHome;
using UISubPanel::SubUIRank;
using UISubPanel::SubUIShop;
using UISubPanel::SubUITheme;

const std::array<const char*, UIMain::TabCount>& UIMain::TabPageNames() {
  // The order must follow the tab constants: index 2 is HomeTab and "SubUIHome".
  static const std::array<const char*, TabCount> names = {"SubUIShop", "SubUIDailyChallenge", "SubUIHome",
                                                          "SubUITheme", "SubUIRank"};
  return names;
}

engine::IArchitecture& UIMain::GetArchitecture() const { return Architectures::Main::Interface(); }

void UIMain::SetParts(Fennix::UIComponents::SingleSelectGroup* group, Fennix::UI::SubUI::SubUICtrl* pages,
                      std::vector<UIComponent::UIMainBtn*> buttons, std::vector<engine::Sprite> sprites) {
  ssg_ = group;
  subUICtrl_ = pages;
  btns_.clear();
  for (UIComponent::UIMainBtn* b : buttons) btns_.emplace_back(b);
  btnSprites_ = std::move(sprites);
}

void UIMain::Awake() {
  FadeUIPanel::Awake();
  // The index selects the button and icon while the template argument selects the page, so each
  // pair here must agree with the tab order.
  InitTab<SubUIShop>(ShopTab);
  InitTab<SubUIDailyChallenge>(DailyChallengeTab);
  InitTab<SubUIHome>(HomeTab);
  InitTab<SubUITheme>(ThemeTab);
  InitTab<SubUIRank>(RankTab);
}

template <class Page>
void UIMain::InitTab(int index) {
  const auto i = static_cast<size_t>(index);
  UIComponent::UIMainBtn* button = i < btns_.size() ? btns_[i].Get() : nullptr;
  // A missing button costs only its own tab; the others are still set up. A missing icon is
  // milder, and the button gets a default sprite.
  if (!button) {
    engine::Log::Error("UIMain: no tab button for " + ClassName<Page>());
    return;
  }
  engine::Sprite sprite;
  if (i < btnSprites_.size()) {
    sprite = btnSprites_[i];
  } else {
    engine::Log::Warning("UIMain: no tab icon for " + ClassName<Page>());
  }
  engine::Handle<UIMain> self(this);
  button->Init(
      sprite,
      [self](bool selected) {
        if (UIMain* menu = self.Get()) menu->OnTabSelected<Page>(selected);
      },
      [self] {
        UIMain* menu = self.Get();
        // Refuses the tab whose page is already the current one, so pressing it again does not
        // show the page anew.
        return menu && menu->currentSubUIName_ != ClassName<Page>();
      },
      false);
}

template <class Page>
void UIMain::OnTabSelected(bool selected) {
  Fennix::UI::SubUI::SubUICtrl* pages = subUICtrl_.Get();
  if (selected) {
    // The name changes on selection only. Deselecting hides the page but leaves the name, and a
    // missing page host does not prevent the name from being recorded.
    currentSubUIName_ = ClassName<Page>();
    if (pages) pages->Show<Page>();
  } else if (pages) {
    pages->Hide<Page>();
  }
}

engine::Task<void> UIMain::OnAnimationIn(engine::CancellationToken token) {
  // DailyChallenge opens tab 1; the other entry cases, a lost game included, open tab 2.
  const int tab = EntryCase == UIMainEntryCase::DailyChallenge ? DailyChallengeTab : HomeTab;
  if (Fennix::UIComponents::SingleSelectGroup* group = ssg_.Get()) {
    // The page is chosen before the fade is awaited, so the menu does not fade in without one.
    group->Select(tab);
  } else {
    engine::Log::Error("UIMain: no tab group");
  }
  co_await FadeUIPanel::OnAnimationIn(token);
}

}  // namespace Tolvane::UI::UIPanel
