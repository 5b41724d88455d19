/*
 * Sends device requests to a single bridge that is created on first use and shared by the whole
 * process. The static methods reach it through Bridge() at each call, so a bridge installed with
 * SetBridge serves the next request. The language and country queries also log what they return.
 */
#include "game/foundation/android_utils.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Fennix::Android {
namespace {

// Returns the owning pointer itself by reference, so that SetBridge can empty and refill the slot.
std::unique_ptr<IDeviceBridge>& Installed() {
  static std::unique_ptr<IDeviceBridge> bridge = CreatePlatformDeviceBridge();
  return bridge;
}

}  // namespace

IDeviceBridge& AndroidUtils::Bridge() {
  auto& bridge = Installed();
  if (!bridge) bridge = CreatePlatformDeviceBridge();
  return *bridge;
}

DesktopDeviceBridge* AndroidUtils::Desktop() { return dynamic_cast<DesktopDeviceBridge*>(&Bridge()); }

std::unique_ptr<IDeviceBridge> AndroidUtils::SetBridge(std::unique_ptr<IDeviceBridge> bridge) {
  // The old bridge is moved out before the slot is overwritten, as the assignment would otherwise
  // destroy it. The caller now owns it, and a reference taken earlier from Bridge() lasts only as
  // long as the caller keeps it.
  std::unique_ptr<IDeviceBridge> previous = std::move(Installed());
  Installed() = bridge ? std::move(bridge) : CreatePlatformDeviceBridge();
  return previous;
}

Fennix::Android::SystemLanguage AndroidUtils::SystemLanguage() {
  const DeviceLocale locale = Bridge().DefaultLocale();
  const auto result = SystemLanguageFromLocale(locale.language, locale.country);
  engine::Log::Info(engine::Format("SystemLanguage:{0}-{1}-{2}", locale.language, locale.country, ToString(result)));
  return result;
}

std::string AndroidUtils::GetCountry() {
  // This is a separate bridge query from the locale's country used in SystemLanguage(), so the two
  // need not agree.
  std::string country = Bridge().ConfigurationCountry();
  engine::Log::Info("country:" + country);
  return country;
}

void AndroidUtils::NativeShare(const std::string& text) { Bridge().Share(text); }

void AndroidUtils::Feedback(const std::string& email, const std::string& sub, const std::string& content) {
  Bridge().SendFeedbackMail(email, sub, content);
}

void AndroidUtils::ShowFeedback(const std::string& coEmailAddress) {
  Feedback(coEmailAddress, "FeedBack - Marrowby", "");
}

void AndroidUtils::Toast(const std::string& text) { Bridge().Toast(text); }

void AndroidUtils::Vibrate(int64_t milliseconds) { Bridge().Vibrate(milliseconds); }

}  // namespace Fennix::Android
