#pragma once
// What the game asks of the device: its locale, a share sheet, a feedback mail, a system
// toast and the vibrator. The phone build supplies its own bridge over the platform's
// classes (CreatePlatformDeviceBridge); the desktop one is below.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fennix::Android {

struct DeviceLocale {
  std::string language;  // lower case ("zh"); empty when the locale names none
  std::string country;   // upper case ("TW"); may be empty
};

class IDeviceBridge {
 public:
  virtual ~IDeviceBridge() = default;
  // The default locale of the device.
  virtual DeviceLocale DefaultLocale() = 0;
  // The country of the app's current configuration.
  virtual std::string ConfigurationCountry() = 0;
  virtual void Share(const std::string& text) = 0;
  virtual void SendFeedbackMail(const std::string& email, const std::string& subject, const std::string& content) = 0;
  virtual void Toast(const std::string& text) = 0;
  virtual void Vibrate(int64_t milliseconds) = 0;
};

// The bridge of the platform the game was built for.
std::unique_ptr<IDeviceBridge> CreatePlatformDeviceBridge();

// One buzz asked of the desktop bridge, with the game time it came at (0 without a world).
struct VibrationRecord {
  int64_t milliseconds = 0;
  double gameTime = 0;
};

// Desktop: the locale comes from a setting or the POSIX environment; sharing copies the
// text to the clipboard; the feedback mail opens as a mailto address in the desktop's
// URL opener (never through a shell); toasts are logged; vibrations are only recorded.
class DesktopDeviceBridge : public IDeviceBridge {
 public:
  // Returns false when the text could not be handed over.
  using TextSink = std::function<bool(const std::string&)>;
  // Reads one environment variable; null when unset.
  using EnvironmentReader = std::function<const char*(const char* name)>;

  // The setting that overrides the environment's locale ("pt_BR", "zh-TW").
  static constexpr const char* LocaleVariable = "TOLVANE_LOCALE";

  DesktopDeviceBridge();

  DeviceLocale DefaultLocale() override;
  std::string ConfigurationCountry() override { return DefaultLocale().country; }
  void Share(const std::string& text) override;
  void SendFeedbackMail(const std::string& email, const std::string& subject, const std::string& content) override;
  void Toast(const std::string& text) override;
  void Vibrate(int64_t milliseconds) override;

  // Wins over the environment while set.
  void SetLocaleOverride(std::optional<std::string> locale) { localeOverride_ = std::move(locale); }
  // Replace how text reaches the clipboard and how addresses are opened (a windowed
  // backend has better means than helper programs; tests record instead).
  void SetClipboardWriter(TextSink writer) { clipboard_ = std::move(writer); }
  void SetUrlOpener(TextSink opener) { urlOpener_ = std::move(opener); }

  const std::vector<VibrationRecord>& Vibrations() const { return vibrations_; }
  void ClearVibrations() { vibrations_.clear(); }

  // "zh_TW.UTF-8@stroke" -> {"zh", "TW"}; "C" and "POSIX" name no language.
  static DeviceLocale ParseLocale(std::string_view text);
  // The setting, else LC_ALL, LC_MESSAGES and LANG, the first one that is set and not empty.
  static DeviceLocale LocaleFromEnvironment(const EnvironmentReader& getenv);
  // "mailto:" with the address, subject and body percent-encoded.
  static std::string MailtoUrl(const std::string& email, const std::string& subject, const std::string& content);

 private:
  std::optional<std::string> localeOverride_;
  TextSink clipboard_;
  TextSink urlOpener_;
  std::vector<VibrationRecord> vibrations_;
};

}  // namespace Fennix::Android
