#pragma once
// Panels and a fixture for the UI framework tests: a headless app with a UI manager and
// small panel classes registered under "UI/<ClassName>".

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/ui/testing/ui_driver.h"
#include "game/ui_framework/fade_ui_panel.h"
#include "game/ui_framework/pop_ui_panel.h"
#include "game/ui_framework/ui_manager.h"

namespace ui_framework_test {

using Fennix::UI::UIManager;
using Fennix::UI::Panels::AbstractUIPanel;
using Fennix::UI::Panels::FadeUIPanel;
using Fennix::UI::Panels::PopUIPanel;

class KitFullPanel : public FadeUIPanel {
 public:
  int escClicks = 0;
  int beforeShows = 0;
  void OnESCClick() override { ++escClicks; }
  void BeforeShow() override { ++beforeShows; }
};
class KitOtherPanel : public FadeUIPanel {
 public:
  void OnESCClick() override {}
};
// A pop-up with a back button "BtnClose".
class KitPopPanel : public PopUIPanel {};
// Overlays that outlive ClearAll, like the launcher and the cloud cover.
class KitSurvivorA : public FadeUIPanel {
 public:
  int escClicks = 0;
  bool DontDestroyOnClear() const override { return true; }
  void OnESCClick() override { ++escClicks; }
};
class KitSurvivorB : public KitSurvivorA {};
// Destroys itself at the end of its out-animation, as the cloud cover does.
class KitSelfDestroying : public FadeUIPanel {
 public:
  void OnESCClick() override {}

 protected:
  void OnAnimationOutEnd() override {
    FadeUIPanel::OnAnimationOutEnd();
    engine::Destroy(GetGameObject());
  }
};
// Its template lacks the component.
class KitOrphan : public FadeUIPanel {
 public:
  void OnESCClick() override {}
};
// No template at all.
class KitUnregistered : public FadeUIPanel {
 public:
  void OnESCClick() override {}
};

void RegisterTestPanels();

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(Fennix::UI::UISettings settings = {});

  // Runs frames until nothing animates any more (well past every panel animation).
  void Settle(int frames = 40) { app.RunFrames(frames); }
  int DefaultRootChildren() const;

  engine::HeadlessApp app;
  UIManager* ui = nullptr;
  engine::UIDriver driver{[this] { app.Step(); }};
};

}  // namespace ui_framework_test
