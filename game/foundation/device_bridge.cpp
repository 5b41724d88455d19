/*
 * Serves the desktop's device requests with environment variables and helper programs. Share
 * passes its text through clipboard_ and SendFeedbackMail its address through urlOpener_; by
 * default both end in SpawnDetached, which starts a program and leaves feeding and reaping it to a
 * background thread. Success there means that a helper started, not that it did its work. Locale
 * names, from the override or the environment, go through ParseLocale.
 */
#include "game/foundation/device_bridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/world.h"

extern char** environ;

namespace Fennix::Android {
namespace {

// An empty variable counts as unset. Without a session no helper is started.
bool HasDesktopSession() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Starts a helper program by name, with an argument vector and no shell; `input`, when
// given, is fed to its standard input. The child is reaped in the background.
bool SpawnDetached(std::vector<std::string> args, const std::optional<std::string>& input) {
  int pipeFds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) {
    if (pipe(pipeFds) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return false;
    }
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The child must not keep the write end, or its standard input would never reach end of file.
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  }
  std::vector<char*> argv;
  // The pointers refer into args, which is taken by value and outlives the spawn call.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int status = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's read end gone, writing to a helper that has quit fails instead of blocking.
  if (input) close(pipeFds[0]);
  if (status != 0) {
    if (input) close(pipeFds[1]);
    return false;
  }
  const int writeFd = input ? pipeFds[1] : -1;
  std::string text = input.value_or("");
  // Writing can block once the pipe is full, so it happens off the caller's thread; the captures
  // are held by value because the thread can outlive this call.
  std::thread([pid, writeFd, text = std::move(text)] {
    if (writeFd >= 0) {
      // A helper that quits early must not take the game down with SIGPIPE.
      sigset_t block;
      sigemptyset(&block);
      sigaddset(&block, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &block, nullptr);
      size_t done = 0;
      while (done < text.size()) {
        // A pipe may take part of the text, so the loop goes on from what was accepted.
        ssize_t n = write(writeFd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      // Must come before the wait: a helper that reads to end of input would otherwise never exit.
      close(writeFd);
    }
    int ignored = 0;
    waitpid(pid, &ignored, 0);
  }).detach();
  return true;
}

bool CopyWithHelpers(const std::string& text) {
  if (!HasDesktopSession()) return false;
  const std::vector<std::vector<std::string>> helpers = {
      {"wl-copy"}, {"xclip", "-selection", "clipboard", "-in"}, {"xsel", "--clipboard", "--input"}};
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  for (const auto& helper : helpers) {
    // The X11 helpers stay as a fallback under Wayland when wl-copy cannot be started.
    if (helper[0] == "wl-copy" && !wayland) continue;
    if (SpawnDetached(helper, text)) return true;
  }
  return false;
}

bool OpenWithDesktop(const std::string& url) {
  if (!HasDesktopSession()) return false;
  return SpawnDetached({"xdg-open", url}, std::nullopt);
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep isalnum defined and the shift positive for UTF-8: "é" becomes %C3%A9.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != keep.npos) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Empty text passes, which lets a locale without a country through.
bool IsLetters(std::string_view text) {
  for (unsigned char c : text)
    if (!std::isalpha(c)) return false;
  return true;
}

}  // namespace

#if !defined(__ANDROID__)
// The phone build defines its own, over the platform's classes.
std::unique_ptr<IDeviceBridge> CreatePlatformDeviceBridge() { return std::make_unique<DesktopDeviceBridge>(); }
#endif

DesktopDeviceBridge::DesktopDeviceBridge() : clipboard_(CopyWithHelpers), urlOpener_(OpenWithDesktop) {}

DeviceLocale DesktopDeviceBridge::ParseLocale(std::string_view text) {
  // language[_territory][.codeset][@modifier]; BCP 47 "zh-TW" is taken as well.
  const size_t end = text.find_first_of(".@");
  std::string_view name = text.substr(0, end);
  const size_t sep = name.find_first_of("_-");
  std::string_view language = name.substr(0, sep);
  std::string_view country = sep == std::string_view::npos ? std::string_view() : name.substr(sep + 1);
  DeviceLocale locale;
  // Digits or a second separator reject the whole name: "es_419" gives an empty locale, not
  // Spanish.
  if (!IsLetters(language) || !IsLetters(country)) return locale;
  for (char c : language) locale.language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (char c : country) locale.country.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (locale.language == "c" || locale.language == "posix") return DeviceLocale{};
  return locale;
}

DeviceLocale DesktopDeviceBridge::LocaleFromEnvironment(const EnvironmentReader& getenv) {
  // The first filled variable decides even if it names no language: LC_ALL=C hides LANG=fr_FR.
  for (const char* name : {LocaleVariable, "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv ? getenv(name) : nullptr;
    if (value && *value) return ParseLocale(value);
  }
  return DeviceLocale{};
}

DeviceLocale DesktopDeviceBridge::DefaultLocale() {
  if (localeOverride_) return ParseLocale(*localeOverride_);
  return LocaleFromEnvironment([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

void DesktopDeviceBridge::Share(const std::string& text) {
  engine::Log::Info("NativeShare:" + text);
  // The sink may have been replaced by an empty function, and calling one would throw.
  if (!clipboard_ || !clipboard_(text)) engine::Log::Warning("NativeShare: the text could not be copied to the clipboard");
}

std::string DesktopDeviceBridge::MailtoUrl(const std::string& email, const std::string& subject,
                                           const std::string& content) {
  std::string url = "mailto:" + PercentEncode(email, "@+!$'*,;=");
  // No extra characters are kept here, so "&" in a subject becomes %26 and cannot begin another
  // field.
  url += "?subject=" + PercentEncode(subject, "");
  if (!content.empty()) url += "&body=" + PercentEncode(content, "");
  return url;
}

void DesktopDeviceBridge::SendFeedbackMail(const std::string& email, const std::string& subject,
                                           const std::string& content) {
  engine::Log::Info("Feedback:" + email + "-" + subject + "-" + content);
  if (!urlOpener_ || !urlOpener_(MailtoUrl(email, subject, content)))
    engine::Log::Warning("Feedback: no mail program could be opened");
}

void DesktopDeviceBridge::Toast(const std::string& text) { engine::Log::Info(text); }

void DesktopDeviceBridge::Vibrate(int64_t milliseconds) {
  engine::World* world = engine::World::CurrentOrNull();
  vibrations_.push_back(VibrationRecord{milliseconds, world ? world->Time().time : 0.0});
}

}  // namespace Fennix::Android
