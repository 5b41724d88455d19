#pragma once
// The whole game in a headless app, brought up the way the boot does it (UI root,
// services, launcher), with a driver that clicks widgets by name path. Used by the
// launcher, menu and level panel tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless/headless_app.h"
#include "engine/ui/testing/ui_driver.h"
#include "game/foundation/main.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::Models {
class LevelModel;
}
namespace Tolvane::Systems {
class GameSystem;
class StaminaSystem;
}  // namespace Tolvane::Systems
namespace Tolvane::Utility {
class IPrefsUtility;
}

namespace shell_test {

class ShellApp {
 public:
  struct Options {
    // Where the save lives; empty keeps preferences in memory only.
    std::filesystem::path dataDir;
    // Empty: the shipped assets.
    std::filesystem::path assetsDir;
  };
  ShellApp() : ShellApp(Options{}) {}
  explicit ShellApp(Options options);
  ~ShellApp();
  ShellApp(const ShellApp&) = delete;
  ShellApp& operator=(const ShellApp&) = delete;

  // The boot's UI steps: the UI root, the container's first request, the launcher.
  void Boot();
  // Boots and runs until the launcher has handed over and removed itself.
  bool Launch(int maxFrames = 3000);
  // Runs until nothing is animating and no input lock is held.
  bool Settle(int maxFrames = 600);
  // A later launch: the main menu.
  bool LaunchToMenu();
  // The first launch: the prepared first board on the in-level screen.
  bool LaunchToLevel() { return Launch(); }

  // The player's lives, 0 to 5.
  static void SetStamina(int lives);
  // The toast's text, empty when none was shown.
  static std::string ToastText();

  // The board by pointer: the good in `cell` of shelf `from` to cell `toCell` of shelf
  // `to`, then a moment for it to land.
  void DragCell(int from, int cell, int to, int toCell);

  engine::HeadlessApp& App() { return *app_; }
  engine::UIDriver& Driver() { return driver_; }
  Fennix::UI::UIManager* UI() const { return Fennix::UI::UIManager::Existing(); }
  Fennix::UI::Panels::AbstractUIPanel* Current() const;
  template <class T>
  T* Panel() const {
    return UI() ? UI()->GetUI<T>() : nullptr;
  }
  template <class T>
  bool IsCurrent() const {
    return dynamic_cast<T*>(Current()) != nullptr;
  }

  static engine::IArchitecture& Arch() { return Tolvane::Architectures::Main::Interface(); }
  static Tolvane::Systems::GameSystem& Game();
  static Tolvane::Systems::StaminaSystem& Stamina();
  static Tolvane::Models::LevelModel& Level();
  static Tolvane::Utility::IPrefsUtility& Prefs();

 private:
  std::unique_ptr<engine::HeadlessApp> app_;
  engine::UIDriver driver_;
};

// A copy of the shipped assets in a fresh temporary folder, removed again at the end.
class AssetCopy {
 public:
  AssetCopy();
  ~AssetCopy();
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A fresh temporary folder, removed again at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& tag);
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace shell_test
