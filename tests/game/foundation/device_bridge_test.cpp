/*
 * Checks locale, sharing, feedback mail, toast and vibration on a desktop bridge that records
 * instead of acting. BridgeTest swaps this bridge in through AndroidUtils and puts the previous
 * one back; VibrationTest adds a container, a world and an emptied preference store. Buzzes are
 * read back from the bridge with the game time at which they came, and that time advances in
 * world.Step. The two table tests call static functions and need no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "game/foundation/android_utils.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/foundation/vibration_system.h"
#include "game/models/settings_model.h"

using Fennix::Android::AndroidUtils;
using Fennix::Android::DesktopDeviceBridge;
using Fennix::Android::SystemLanguage;
using Fennix::Android::SystemLanguageFromLocale;

namespace {

// Installs a desktop bridge whose clipboard and URL opener only record.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<DesktopDeviceBridge>();
    // Ownership passes to AndroidUtils below, so this plain pointer is good only until TearDown
    // puts the previous bridge back.
    bridge = fake.get();
    bridge->SetClipboardWriter([this](const std::string& text) {
      clipboard.push_back(text);
      // Read at each copy, so a test can make the clipboard fail midway; the text is recorded even
      // then.
      return clipboardWorks;
    });
    bridge->SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    previous = AndroidUtils::SetBridge(std::move(fake));
  }
  void TearDown() override { AndroidUtils::SetBridge(std::move(previous)); }

  DesktopDeviceBridge* bridge = nullptr;
  std::unique_ptr<Fennix::Android::IDeviceBridge> previous;
  std::vector<std::string> clipboard, opened;
  bool clipboardWorks = true;
  engine::LogCapture logs;
};

}  // namespace

TEST(SystemLanguageTable, LocaleCodesMapExactly) {
  // Codes match exactly, case included: "EN" is Unknown. Indonesian is known by both "in" and
  // "id", but Hebrew by "he" alone. For "zh" the country decides: TW and HK give ChineseTW, while
  // CN, SG and an empty country give ChineseSimplified.
  struct Case {
    const char* language;
    const char* country;
    SystemLanguage expected;
  } cases[] = {
      {"zh", "TW", SystemLanguage::ChineseTW},         {"zh", "HK", SystemLanguage::ChineseTW},
      {"zh", "CN", SystemLanguage::ChineseSimplified}, {"zh", "SG", SystemLanguage::ChineseSimplified},
      {"zh", "", SystemLanguage::ChineseSimplified},   {"in", "ID", SystemLanguage::Indonesian},
      {"id", "ID", SystemLanguage::Indonesian},        {"iw", "IL", SystemLanguage::Unknown},
      {"he", "IL", SystemLanguage::Hebrew},            {"nb", "NO", SystemLanguage::Norwegian},
      {"nn", "NO", SystemLanguage::Norwegian},         {"no", "NO", SystemLanguage::Unknown},
      {"ms", "MY", SystemLanguage::Malay},             {"hi", "IN", SystemLanguage::Hindi},
      {"sr", "RS", SystemLanguage::SerboCroatian},     {"hr", "HR", SystemLanguage::Croatian},
      {"en", "US", SystemLanguage::English},           {"EN", "US", SystemLanguage::Unknown},
      {"", "", SystemLanguage::Unknown},               {"tlh", "", SystemLanguage::Unknown},
  };
  for (auto& c : cases)
    EXPECT_EQ(SystemLanguageFromLocale(c.language, c.country), c.expected) << c.language << "-" << c.country;
  EXPECT_EQ(Fennix::Android::ToString(SystemLanguage::ChineseTW), "ChineseTW");
  // Pins the numbers as well as the names, so an enumerator inserted further up that shifts them
  // fails here.
  EXPECT_EQ(static_cast<int>(SystemLanguage::Malay), 48);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

TEST(DesktopLocale, ParsesPosixLocalesAndTheirPrecedence) {
  // An encoding after the dot and a modifier after the @ are cut off, a hyphen separates as well
  // as an underscore, and case is put right: "DE_de.UTF-8" gives de and DE. "C" and "POSIX" name
  // no language, and a malformed tail discards the whole text instead of leaving "en".
  struct Parse {
    const char* text;
    const char* language;
    const char* country;
  } parses[] = {
      {"zh_TW.UTF-8", "zh", "TW"}, {"pt_BR", "pt", "BR"},   {"sr_RS@latin", "sr", "RS"}, {"de", "de", ""},
      {"DE_de.UTF-8", "de", "DE"}, {"zh-HK", "zh", "HK"},   {"C", "", ""},               {"POSIX", "", ""},
      {"C.UTF-8", "", ""},         {"", "", ""},            {"en_US/../x", "", ""},
  };
  for (auto& p : parses) {
    auto locale = DesktopDeviceBridge::ParseLocale(p.text);
    EXPECT_EQ(locale.language, p.language) << p.text;
    EXPECT_EQ(locale.country, p.country) << p.text;
  }

  // The order is TOLVANE_LOCALE, LC_ALL, LC_MESSAGES, LANG. A variable set to an empty text counts
  // as unset, so the second row falls through to de_DE.
  struct Env {
    std::map<std::string, std::string> vars;
    const char* language;
  } envs[] = {
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "fr"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "de"},
      {{{"LANG", "es_ES.UTF-8"}}, "es"},
      {{{"TOLVANE_LOCALE", "ja_JP"}, {"LC_ALL", "fr_FR"}}, "ja"},
      {{}, ""},
  };
  for (auto& e : envs) {
    // Answers the way getenv does, with null for an unset name, so the process environment plays
    // no part. The pointers lead into e.vars, which outlives the call.
    auto locale = DesktopDeviceBridge::LocaleFromEnvironment([&](const char* name) -> const char* {
      auto it = e.vars.find(name);
      return it == e.vars.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(locale.language, e.language);
  }
}

TEST_F(BridgeTest, SystemLanguageAndCountryComeFromTheLocaleSetting) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
    const char* logged;
  } cases[] = {
      {"zh_TW.UTF-8", SystemLanguage::ChineseTW, "SystemLanguage:zh-TW-ChineseTW"},
      {"zh_HK", SystemLanguage::ChineseTW, "SystemLanguage:zh-HK-ChineseTW"},
      {"zh_CN", SystemLanguage::ChineseSimplified, "SystemLanguage:zh-CN-ChineseSimplified"},
      {"id_ID", SystemLanguage::Indonesian, "SystemLanguage:id-ID-Indonesian"},
      {"C", SystemLanguage::Unknown, "SystemLanguage:--Unknown"},
  };
  for (auto& c : cases) {
    bridge->SetLocaleOverride(c.locale);
    EXPECT_EQ(AndroidUtils::SystemLanguage(), c.expected) << c.locale;
    // The log grows over the loop, but the expected texts all differ, so an earlier row cannot
    // satisfy a later one. For "C" language and country are empty and only the dashes between the
    // parts remain.
    EXPECT_TRUE(logs.Contains(c.logged, engine::LogLevel::Info)) << c.logged;
  }
  bridge->SetLocaleOverride("pt_BR.UTF-8");
  EXPECT_EQ(AndroidUtils::GetCountry(), "BR");
  EXPECT_TRUE(logs.Contains("country:BR", engine::LogLevel::Info));
}

TEST_F(BridgeTest, ShareCopiesAndFeedbackOpensAMailtoAddress) {
  AndroidUtils::NativeShare("Play with me!");
  EXPECT_EQ(clipboard, std::vector<std::string>{"Play with me!"});
  EXPECT_TRUE(logs.Contains("NativeShare:Play with me!", engine::LogLevel::Info));
  // The copy now reports failure, which has to end in a warning.
  clipboardWorks = false;
  AndroidUtils::NativeShare("again");
  EXPECT_TRUE(logs.Contains("could not be copied", engine::LogLevel::Warning));

  AndroidUtils::ShowFeedback("help@tolvane.example");
  ASSERT_EQ(opened.size(), 1u);
  // ShowFeedback gives no body, so the link has no body field and the logged line ends in a bare
  // dash.
  EXPECT_EQ(opened[0], "mailto:help@tolvane.example?subject=FeedBack%20-%20Marrowby");
  EXPECT_TRUE(logs.Contains("Feedback:help@tolvane.example-FeedBack - Marrowby-", engine::LogLevel::Info));

  // Nothing in the address, subject or body can add fields or reach a shell.
  AndroidUtils::Feedback("a@b.example?cc=x@y.example&bcc=z", "Hi & bye?", "line 1\nline 2; $(rm -rf ~)");
  ASSERT_EQ(opened.size(), 2u);
  const std::string& url = opened[1];
  // First and last position are equal only if there is a single question mark, the one before the
  // subject. The next check does the same for the ampersand before the body.
  EXPECT_EQ(url.find('?'), url.rfind('?'));
  EXPECT_EQ(url.find("&body="), url.rfind('&'));
  EXPECT_EQ(url.find_first_of(" \n;$()"), std::string::npos) << url;
  // In the address the question mark and ampersand are encoded while @ and = stay; in the body the
  // newline becomes %0A.
  EXPECT_EQ(url, "mailto:a@b.example%3Fcc=x@y.example%26bcc=z?subject=Hi%20%26%20bye%3F"
                 "&body=line%201%0Aline%202%3B%20%24%28rm%20-rf%20~%29");
}

TEST_F(BridgeTest, ToastIsLoggedAndVibrationsAreOnlyRecorded) {
  AndroidUtils::Toast("Saved");
  EXPECT_TRUE(logs.Contains("Saved", engine::LogLevel::Info));
  AndroidUtils::Vibrate(100);
  ASSERT_EQ(bridge->Vibrations().size(), 1u);
  EXPECT_EQ(bridge->Vibrations()[0].milliseconds, 100);
  EXPECT_TRUE(clipboard.empty());
  EXPECT_TRUE(opened.empty());
}

namespace {

class VibrationArch : public engine::Architecture<VibrationArch> {
 protected:
  void Init() override {
    RegisterUtility<Tolvane::Utility::IPrefsUtility>(std::make_unique<Tolvane::Utility::PlayerPrefPrefsUtility>());
    RegisterModel(std::make_unique<Tolvane::Models::SettingsModel>());
    RegisterSystem(std::make_unique<Tolvane::Systems::VibrationSystem>());
  }
};

class VibrationTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // Emptied before the container first boots, so that the settings model starts from its
    // defaults and not from what another test stored.
    engine::PreferenceStore::Instance().Close();
    engine::PreferenceStore::Instance().DeleteAll();
    world.Step(0.05f);
  }
  void TearDown() override {
    // The container is dropped before the bridge and the preferences it works with are taken away.
    VibrationArch::ResetForTests();
    engine::PreferenceStore::Instance().DeleteAll();
    BridgeTest::TearDown();
  }
  Tolvane::Systems::VibrationSystem& System() { return *VibrationArch::Interface().GetSystem<Tolvane::Systems::VibrationSystem>(); }
  engine::BindableProperty<bool>& Switch() {
    return VibrationArch::Interface().GetModel<Tolvane::Models::SettingsModel>()->Vibration;
  }
  // Game times of the buzzes so far, measured from `since`.
  std::vector<double> BuzzTimes(double since) const {
    std::vector<double> times;
    for (auto& v : bridge->Vibrations()) times.push_back(v.gameTime - since);
    return times;
  }

  engine::World world;
};

}  // namespace

TEST_F(VibrationTest, OneBuzzFollowsTheSwitch) {
  // The switch is not set first, so this call also shows that vibration is on by default.
  System().Vibrate(100);
  Switch().SetValue(false);
  System().Vibrate(100);
  ASSERT_EQ(bridge->Vibrations().size(), 1u);
  EXPECT_EQ(bridge->Vibrations()[0].milliseconds, 100);
}

TEST_F(VibrationTest, BuzzRunsKeepTheirScheduleInGameTime) {
  const double called = engine::Time::TimeSinceStart();
  // 50 ms each, 3 buzzes, 0.15 s apart, the first after 0.6 s.
  System().VibrateTimes(50, 3, 0.15f, 0.6f);
  std::vector<long long> frames;
  // With steps of 0.05 s, frame 12 is at 0.6 s. Comparing the count around each step tells on
  // which frame a buzz came, and going on to 1.5 s would catch a fourth.
  for (int frame = 1; frame <= 30; ++frame) {
    size_t before = bridge->Vibrations().size();
    world.Step(0.05f);
    if (bridge->Vibrations().size() > before) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<long long>{12, 15, 18}));  // 0.6, 0.75 and 0.9 s after the call
  auto times = BuzzTimes(called);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 0.6, 1e-4);
  EXPECT_NEAR(times[1], 0.75, 1e-4);
  EXPECT_NEAR(times[2], 0.9, 1e-4);
  for (auto& v : bridge->Vibrations()) EXPECT_EQ(v.milliseconds, 50);
}

TEST_F(VibrationTest, TheSwitchIsReadOnceAtTheCall) {
  // Off at the call: nothing, even when switched on during the delay.
  Switch().SetValue(false);
  System().VibrateTimes(50, 3, 0.15f, 0.6f);
  Switch().SetValue(true);
  // 2 s in all, well past the 0.9 s at which the last buzz would have come.
  for (int i = 0; i < 40; ++i) world.Step(0.05f);
  EXPECT_TRUE(bridge->Vibrations().empty());

  // On at the call: every buzz comes, even when switched off during the run.
  System().VibrateTimes(50, 3, 0.15f, 0.6f);
  // 0.65 s: after the first buzz at 0.6 and before the second at 0.75. The 20 steps further down
  // go on to 1.65 s, past the third at 0.9.
  for (int i = 0; i < 13; ++i) world.Step(0.05f);
  EXPECT_EQ(bridge->Vibrations().size(), 1u);
  Switch().SetValue(false);
  for (int i = 0; i < 20; ++i) world.Step(0.05f);
  EXPECT_EQ(bridge->Vibrations().size(), 3u);
}

TEST_F(VibrationTest, RunsOverlapAndFollowTheTimeScale) {
  System().VibrateTimes(30, 2, 0.1f, 0);  // the first buzz at once
  EXPECT_EQ(bridge->Vibrations().size(), 1u);
  // Due after 0.2 s, while the second buzz of the first run is due after 0.1 s; neither run
  // replaces the other.
  System().VibrateTimes(40, 1, 0, 0.2f);
  // Each 0.05 s step now counts double, so one step brings the buzz due at 0.1 s and the next the
  // one due at 0.2 s.
  engine::Time::SetTimeScale(2);
  world.Step(0.05f);  // 0.1 s of game time
  EXPECT_EQ(bridge->Vibrations().size(), 2u);
  world.Step(0.05f);  // 0.2 s
  // The scale is static, so it is put back before the ASSERT below, which leaves the test at once
  // when it fails.
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(bridge->Vibrations().size(), 3u);
  EXPECT_EQ(bridge->Vibrations()[2].milliseconds, 40);
}
