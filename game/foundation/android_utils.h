#pragma once
// The game's one way to the device: language and country, share, feedback mail, toast
// and vibration, over the platform's bridge (the desktop one unless replaced).

#include <cstdint>
#include <memory>
#include <string>

#include "game/foundation/device_bridge.h"
#include "game/foundation/system_language.h"

namespace Fennix::Android {

class AndroidUtils {
 public:
  // The device language from the default locale; logs "SystemLanguage:<code>-<country>-<result>".
  static Fennix::Android::SystemLanguage SystemLanguage();
  // The configuration's country code; logs "country:<code>".
  static std::string GetCountry();
  static void NativeShare(const std::string& text);
  static void Feedback(const std::string& email, const std::string& sub, const std::string& content);
  // A feedback mail with the fixed subject and an empty body.
  static void ShowFeedback(const std::string& coEmailAddress);
  static void Toast(const std::string& text);
  static void Vibrate(int64_t milliseconds);

  static IDeviceBridge& Bridge();
  // The desktop bridge, or null when another one is installed.
  static DesktopDeviceBridge* Desktop();
  // Installs a bridge (null puts the platform's own back). Returns the one replaced.
  static std::unique_ptr<IDeviceBridge> SetBridge(std::unique_ptr<IDeviceBridge> bridge);
};

}  // namespace Fennix::Android
