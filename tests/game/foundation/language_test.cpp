/*
 * Runs the language model and system on small hand-written tables, then checks the shipped files,
 * the icons and the keys found in the game's source, and last the components that show localized
 * texts and pictures. A launch builds a fresh LanguageArch on top of three pieces of process-wide
 * state: the asset catalogue, the device bridge and the preference store. The fixture and its
 * guards put these back or empty them, since a leftover choice or folder would decide the language
 * of a later test. Language changes go through SetLanguage, and the results are read from the
 * model, the store, the log or the components.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/architecture.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/android_utils.h"
#include "game/foundation/language_model.h"
#include "game/foundation/language_system.h"
#include "game/foundation/localized_text.h"
#include "game/foundation/random_localized_image.h"
#include "game/foundation/player_pref_prefs_utility.h"

namespace fs = std::filesystem;
using Fennix::Android::AndroidUtils;
using Fennix::Android::DesktopDeviceBridge;
using Tolvane::Localization::LanguageModel;
using Tolvane::Localization::LanguageSystem;
using Tolvane::Localization::TolvaneLanguage;

namespace {

// A small architecture with just the services these tests need. The type parameter gives it an
// instance of its own, which the tests throw away and rebuild to play a new start of the app.
class LanguageArch : public engine::Architecture<LanguageArch> {
 protected:
  void Init() override {
    RegisterUtility(std::make_unique<Tolvane::Utility::AddressablesUtility>());
    // Registered under the interface type, so it is looked up as IPrefsUtility and not by its
    // concrete class.
    RegisterUtility<Tolvane::Utility::IPrefsUtility>(std::make_unique<Tolvane::Utility::PlayerPrefPrefsUtility>());
    RegisterModel(std::make_unique<LanguageModel>());
    RegisterSystem(std::make_unique<LanguageSystem>());
  }
};

// Points the catalogue at another folder for a while, then back.
class CatalogueAt {
 public:
  // The old root is read in the initialiser list, before Init in the body replaces it. With no
  // catalogue set up beforehand there is no root to ask for, and previous_ stays empty.
  explicit CatalogueAt(const fs::path& root)
      : previous_(engine::AssetCatalogue::IsInitialised() ? std::optional<fs::path>(engine::AssetCatalogue::Root())
                                                          : std::nullopt) {
    engine::AssetCatalogue::Init(root);
  }
  // An empty previous_ means the catalogue was not initialised before, so it is cleared instead of
  // being pointed at some folder.
  ~CatalogueAt() {
    if (previous_) {
      engine::AssetCatalogue::Init(*previous_);
    } else {
      engine::AssetCatalogue::Clear();
    }
  }

 private:
  std::optional<fs::path> previous_;
};

fs::path ShippedAssets() { return fs::path(TOLVANE_SOURCE_DIR) / "assets"; }

// A device with a given locale, for as long as it lives.
class DeviceLocale {
 public:
  // SetBridge hands back the bridge it replaces, and this object owns it until the destructor puts
  // it back. Two of these alive at once must therefore end in reverse order, or the wrong bridge
  // is left installed.
  explicit DeviceLocale(const std::string& locale) {
    auto bridge = std::make_unique<DesktopDeviceBridge>();
    bridge->SetLocaleOverride(locale);
    previous_ = AndroidUtils::SetBridge(std::move(bridge));
  }
  ~DeviceLocale() { AndroidUtils::SetBridge(std::move(previous_)); }

 private:
  std::unique_ptr<Fennix::Android::IDeviceBridge> previous_;
};

// Gives each test an empty preference store and a temporary folder of language files. SetUp writes
// the files but builds no services; a test calls Launch when its stored values are in place.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Close();
    store.DeleteAll();
    // The test's name is part of the folder name, so tests of one run do not write into each
    // other's files. What an earlier run left under the same name is removed first.
    root = fs::temp_directory_path() / ("tolvane_lang_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Languages");
    // German stays missing; the rest exist so that only the broken ones complain.
    for (TolvaneLanguage l : LanguageSystem::GetLanguages())
      if (l != TolvaneLanguage::German) Write(Tolvane::Localization::ToString(l), "{}");
    // The table holds one entry for each formatting case: plain, one placeholder, two
    // placeholders, a brace that is never closed, doubled braces, and a value that is a number.
    // These writes replace the empty tables made by the loop.
    Write("English", R"({"hello": "Hello", "coins": "You have {0} coins", "pair": "{0} and {1}",
                         "brace": "Bad { brace", "literal": "{{0}} is literal", "number": 5, "level": "Level"})");
    Write("French", R"({"hello": "Bonjour", "coins": "Vous avez {0} pièces"})");
    // This parses as JSON but is an array, while the Korean file does not parse at all, so the two
    // fail at different steps of loading.
    Write("Japanese", R"(["not", "an", "object"])");
    Write("Korean", "{ this is not json");
  }
  // The architecture is reset first, while the catalogue and the folder its services loaded from
  // still exist. Only then does the catalogue go back to its former root and the folder get
  // deleted.
  void TearDown() override {
    LanguageArch::ResetForTests();
    store.DeleteAll();
    catalogue.reset();
    fs::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / "Languages" / (name + ".json")) << text;
  }
  // Plays one start of the app: the old architecture is dropped, the catalogue and locale are set,
  // and the first use of Interface builds the services, which read both. The preference store is
  // left alone, so a language stored before the call, or by an earlier launch, is still there.
  LanguageSystem& Launch(const std::string& locale = "en_US.UTF-8") {
    LanguageArch::ResetForTests();
    if (!catalogue) catalogue.emplace(root);
    // The old override is undone before the new one goes in, so the new guard remembers the bridge
    // from before the test and not the last locale.
    device.reset();
    device.emplace(locale);
    return *LanguageArch::Interface().GetSystem<LanguageSystem>();
  }
  // Looks the model up on every call, so after another Launch it gives the new architecture's
  // model.
  LanguageModel& Model() { return *LanguageArch::Interface().GetModel<LanguageModel>(); }

  // A reference to the process-wide store, which is why SetUp and TearDown both empty it.
  engine::PreferenceStore& store = engine::PreferenceStore::Instance();
  fs::path root;
  // Optional because constructing it changes the global catalogue; Launch fills it once and later
  // launches in the same test keep it.
  std::optional<CatalogueAt> catalogue;
  std::optional<DeviceLocale> device;
  // Lives from before SetUp, so it also catches what is logged while Launch loads the tables.
  // Tests that need the messages of a single step clear it first.
  engine::LogCapture logs;
};

}  // namespace

// Covers the mapping from locale to language. Encoding suffixes do not matter, and a country does
// not either for French, where fr_CA gives French. For Chinese the country decides: CN gives
// simplified, TW and HK traditional. Locales without a language of their own here, such as sw_KE,
// and the bare C locale fall back to English.
TEST_F(LanguageTest, FirstRunTakesTheDeviceLanguage) {
  struct Case {
    const char* locale;
    TolvaneLanguage expected;
  } cases[] = {
      {"en_GB.UTF-8", TolvaneLanguage::English},      {"id_ID.UTF-8", TolvaneLanguage::English},
      {"C", TolvaneLanguage::English},                {"sw_KE", TolvaneLanguage::English},
      {"ms_MY.UTF-8", TolvaneLanguage::Malay},        {"fr_CA", TolvaneLanguage::French},
      {"pt_BR.UTF-8", TolvaneLanguage::Portuguese},   {"hi_IN", TolvaneLanguage::Hindi},
      {"zh_CN.UTF-8", TolvaneLanguage::ChineseSimplified}, {"zh_TW.UTF-8", TolvaneLanguage::ChineseTraditional},
      {"zh_HK", TolvaneLanguage::ChineseTraditional}, {"vi_VN", TolvaneLanguage::Vietnamese},
      {"th_TH", TolvaneLanguage::Thai},               {"ko_KR", TolvaneLanguage::Korean},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    Launch(c.locale);
    EXPECT_EQ(Model().CurrentLanguage.Value(), c.expected) << c.locale;
    EXPECT_FALSE(store.HasKey("CurrentLanguage")) << c.locale;  // written only on a change
  }
}

// The stored number is the enum value, with 0 to 14 in use, so 15 and -1 sit just outside at
// either end. The device is French so that falling back to it cannot be mistaken for the default,
// English, or for the stored 0.
TEST_F(LanguageTest, AStoredLanguageWinsOverTheDeviceUnlessItNamesNone) {
  struct Case {
    int stored;
    TolvaneLanguage expected;
    bool warned;
  } cases[] = {
      {2, TolvaneLanguage::German, false},
      {0, TolvaneLanguage::English, false},
      {14, TolvaneLanguage::Vietnamese, false},
      {15, TolvaneLanguage::French, true},  // the device's
      {-1, TolvaneLanguage::French, true},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    store.SetInt("CurrentLanguage", c.stored);
    // Without this, the warning from the case for 15 would still be there and the case for -1
    // would pass without a warning of its own.
    logs.Clear();
    Launch("fr_FR.UTF-8");
    EXPECT_EQ(Model().CurrentLanguage.Value(), c.expected) << c.stored;
    EXPECT_EQ(logs.Contains("names no language", engine::LogLevel::Warning), c.warned) << c.stored;
  }
}

// Get has two ways to fail: an unknown key comes back as the key itself, and a text that cannot be
// formatted comes back as written in the table. Both leave a warning, and neither throws into the
// caller.
TEST_F(LanguageTest, GetFormatsAndNeverThrows) {
  LanguageSystem& lang = Launch();
  EXPECT_EQ(lang.Get("hello"), "Hello");
  EXPECT_EQ(lang.Get("coins", 12), "You have 12 coins");
  EXPECT_EQ(lang.Get("literal"), "{0} is literal");  // formatting applies with no arguments too

  // The calls to Get run while this array is being filled, so the loop below finds their warnings
  // already captured.
  struct Case {
    std::string got;
    std::string expected;
    const char* logged;
  } cases[] = {
      {lang.Get("missing"), "missing", "Key not found: missing"},
      {lang.Get("pair", 1), "{0} and {1}", "pair"},  // more placeholders than arguments
      {lang.Get("coins"), "You have {0} coins", "coins"},
      {lang.Get("brace", 1), "Bad { brace", "brace"},
      {lang.Get("number"), "number", "Key not found: number"},  // not a text: skipped at load
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.got, c.expected) << c.logged;
    EXPECT_TRUE(logs.Contains(c.logged, engine::LogLevel::Warning)) << c.logged;
  }
  // This warning comes from loading the table during Launch, not from the call to Get; the entry
  // was dropped there, which is why Get reports the key as missing.
  EXPECT_TRUE(logs.Contains("value of number is not a text", engine::LogLevel::Warning));
}

TEST_F(LanguageTest, SwitchingLanguagesLoadsTheirFilesAndStoresTheChoice) {
  LanguageSystem& lang = Launch();
  std::vector<TolvaneLanguage> heard;
  // Registering does not report the current value: after one switch the list holds French alone,
  // without the English that was set before.
  engine::Subscription token = Model().CurrentLanguage.Register([&](const TolvaneLanguage& l) { heard.push_back(l); });
  lang.SetLanguage(TolvaneLanguage::French);
  EXPECT_EQ(lang.Get("hello"), "Bonjour");
  EXPECT_EQ(lang.Get("coins", 3), "Vous avez 3 pièces");
  // French has the value 1; the default of -1 is no language and would show that nothing was
  // stored.
  EXPECT_EQ(store.GetInt("CurrentLanguage", -1), 1);
  EXPECT_EQ(heard, std::vector<TolvaneLanguage>{TolvaneLanguage::French});

  // Missing, non-object and unreadable files all leave an empty table; the switch holds.
  for (TolvaneLanguage missing : {TolvaneLanguage::German, TolvaneLanguage::Japanese, TolvaneLanguage::Korean}) {
    // Cleared for each language, so the error found below belongs to this switch.
    logs.Clear();
    lang.SetLanguage(missing);
    const std::string name = Tolvane::Localization::ToString(missing);
    EXPECT_TRUE(logs.Contains("Language file not found: " + name, engine::LogLevel::Error)) << name;
    // The table is emptied and not left in French, so the key itself comes back instead of
    // Bonjour.
    EXPECT_EQ(lang.Get("hello"), "hello") << name;
    EXPECT_EQ(Model().CurrentLanguage.Value(), missing) << name;
    EXPECT_EQ(store.GetInt("CurrentLanguage", -1), static_cast<int>(missing)) << name;
  }
  // The next launch starts in the stored language.
  LanguageSystem& again = Launch("en_US");
  // Korean was the last choice stored, and it wins over the English device although its file could
  // not be read.
  EXPECT_EQ(Model().CurrentLanguage.Value(), TolvaneLanguage::Korean);
  EXPECT_EQ(again.Get("hello"), "hello");
}

TEST_F(LanguageTest, NamesListAndIconBounds) {
  LanguageSystem& lang = Launch();  // this folder has no icon list
  EXPECT_TRUE(logs.Contains("Load config failed: LanguageIcons", engine::LogLevel::Warning));
  EXPECT_FALSE(lang.GetLanguageIcon(TolvaneLanguage::English).IsValid());

  EXPECT_EQ(LanguageSystem::GetLanguageName(TolvaneLanguage::German), "Deutsch");
  EXPECT_EQ(LanguageSystem::GetLanguageName(TolvaneLanguage::ChineseTraditional), "繁體中文");
  // A value outside the enum gives its number as text instead of failing.
  EXPECT_EQ(LanguageSystem::GetLanguageName(static_cast<TolvaneLanguage>(15)), "15");
  auto all = LanguageSystem::GetLanguages();
  ASSERT_EQ(all.size(), 15u);
  // A language's position in the list equals its enum value. The stored number and the icon list
  // depend on the same numbering, so inserting a language in the middle would change what saved
  // choices mean.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(static_cast<int>(all[static_cast<size_t>(i)]), i);
}

// The shipped language files and icons.
class ShippedLanguagesTest : public ::testing::Test {
 protected:
  // Parsing throws on a missing or malformed file, so there is no error value to check; the
  // exception fails the test.
  static nlohmann::json Read(const fs::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
  }
};

// English is the reference: every other table must have exactly its keys, with non-empty texts
// that use the same placeholders. The ASSERT checks end the test at the first missing file or key,
// while the EXPECT checks go on and report every bad text.
TEST_F(ShippedLanguagesTest, FifteenFilesWithTheSameKeysTranslated) {
  const auto names = LanguageSystem::GetLanguages();
  const nlohmann::json english = Read(ShippedAssets() / "Languages" / "English.json");
  ASSERT_TRUE(english.is_object());
  ASSERT_FALSE(english.empty());
  // Takes the number after the brace and skips anything up to the closing one, so both {0} and
  // {0:N2} count as 0.
  const std::regex placeholder(R"(\{(\d+)[^}]*\})");
  // The result is a set because a translation may reorder or repeat placeholders: "{1} / {0} /
  // {1}" gives 0 and 1, the same as "{0} of {1}".
  auto placeholders = [&](const std::string& text) {
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(std::stoi((*it)[1]));
    return found;
  };
  for (TolvaneLanguage language : names) {
    const std::string name = Tolvane::Localization::ToString(language);
    const fs::path path = ShippedAssets() / "Languages" / (name + ".json");
    ASSERT_TRUE(fs::exists(path)) << name;
    const nlohmann::json table = Read(path);
    ASSERT_TRUE(table.is_object()) << name;
    int sameAsEnglish = 0;
    for (auto it = english.begin(); it != english.end(); ++it) {
      ASSERT_TRUE(table.contains(it.key())) << name << " lacks " << it.key();
      ASSERT_TRUE(table[it.key()].is_string()) << name << " " << it.key();
      const std::string text = table[it.key()].get<std::string>();
      EXPECT_FALSE(text.empty()) << name << " " << it.key();
      EXPECT_EQ(placeholders(text), placeholders(it->get<std::string>())) << name << " " << it.key();
      // Every text must format with as many arguments as English gives it.
      std::vector<engine::FormatArg> args(placeholders(text).size(), engine::FormatArg(1));
      // The number of arguments is the number of distinct placeholders, so numbering must run from
      // 0 without gaps. A text with {0} and {2} gets two arguments, and index 2 has none.
      EXPECT_TRUE(engine::TryFormatArgs(text, args)) << name << " " << it.key();
      sameAsEnglish += text == it->get<std::string>();
    }
    for (auto it = table.begin(); it != table.end(); ++it)
      EXPECT_TRUE(english.contains(it.key())) << name << " has an extra key " << it.key();
    if (language != TolvaneLanguage::English) {
      // Fewer than half of the texts may equal the English ones, which leaves room for names and
      // words that are the same in both. Doubling the count avoids integer division: of 100 keys,
      // 49 equal texts pass and 50 fail.
      EXPECT_LT(sameAsEnglish * 2, static_cast<int>(english.size())) << name << " reads like a copy of English";
    }
  }
}

// Every literal key the game's code asks for must be in the files: calls of Get on a
// receiver whose name says language ("languageSystem->Get(\"key\"", "mLang.Get(...)",
// "GetSystem<LanguageSystem>()->Get(...)"), LocalizedText keys ("SetKey(\"key\")",
// "AddComponent<LocalizedText>(\"key\"...)"). Keys the code builds at run time
// ("quest_{0}_desc") are listed in builtKeys by the feature that builds them.
TEST_F(ShippedLanguagesTest, EveryKeyTheCodeAsksForExists) {
  const nlohmann::json english = Read(ShippedAssets() / "Languages" / "English.json");
  const std::vector<std::string> builtKeys = {};
  // Group 1 is the receiver and group 2 the key. GetSystem<LanguageSystem>()->Get("b_key") gives
  // "GetSystem<LanguageSystem>()" and "b_key". Keys must be literals in lower case, digits and
  // underscores; others are passed over. The pattern contains a parenthesis followed by a quote,
  // so the raw string needs its own delimiter.
  const std::regex get(R"re(([A-Za-z_][A-Za-z0-9_:]*(?:<[A-Za-z_:]*>)?(?:\(\))?)\s*(?:\.|->)Get\(\s*"([a-z][a-z0-9_]*)")re");
  const std::regex key(R"re((?:SetKey|AddComponent<[A-Za-z_:]*LocalizedText>)\(\s*"([a-z][a-z0-9_]*)")re");
  auto collect = [&](const std::string& text, std::set<std::string>& out) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), get); it != std::sregex_iterator(); ++it) {
      std::string receiver = (*it)[1];
      // Lowered so that mLang, LanguageSystem and lang all match one search. The cast to unsigned
      // char is needed because tolower is undefined for negative values.
      for (char& c : receiver) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (receiver.find("lang") != std::string::npos) out.insert((*it)[2]);
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
      out.insert((*it)[1]);
  };

  // The scan itself must see the usual ways of asking, and pass over other Gets.
  std::set<std::string> found;
  // The call on prefs fits the pattern, but its receiver does not contain "lang", so its key must
  // not turn up.
  collect(R"src(languageSystem->Get("a_key", 3); GetSystem<LanguageSystem>()->Get("b_key");
             prefs.Get("not_a_text"); text->SetKey("c_key");)src",
          found);
  EXPECT_EQ(found, (std::set<std::string>{"a_key", "b_key", "c_key"}));

  // A set, so a key asked for in many places is reported once.
  std::set<std::string> asked(builtKeys.begin(), builtKeys.end());
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOLVANE_SOURCE_DIR) / "game")) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream file(entry.path());
    // The whole file is searched as one string, so a call broken over several lines is still
    // found, as \s also matches line ends.
    collect(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), asked);
  }
  for (const std::string& k : asked) EXPECT_TRUE(english.contains(k)) << "no text for \"" << k << "\"";
}

// This fixture has no Launch, so the test sets up the catalogue and the locale itself. Both must
// be in place before the first use of Interface, which builds the services that read them.
TEST_F(ShippedLanguagesTest, IconsInLanguageOrder) {
  CatalogueAt catalogue(ShippedAssets());
  engine::PreferenceStore::Instance().Close();
  engine::LogCapture logs;
  LanguageArch::ResetForTests();
  DeviceLocale device("en_US");
  LanguageSystem& lang = *LanguageArch::Interface().GetSystem<LanguageSystem>();
  for (TolvaneLanguage language : LanguageSystem::GetLanguages()) {
    engine::Sprite icon = lang.GetLanguageIcon(language);
    EXPECT_TRUE(icon.IsValid()) << static_cast<int>(language);
    // The texture name must contain the language's name, which shows that the icon list is in enum
    // order and not merely long enough.
    EXPECT_NE(icon.texture.find(Tolvane::Localization::ToString(language)), std::string::npos) << icon.texture;
  }
  EXPECT_FALSE(lang.GetLanguageIcon(static_cast<TolvaneLanguage>(15)).IsValid());
  EXPECT_FALSE(lang.GetLanguageIcon(static_cast<TolvaneLanguage>(-1)).IsValid());
  EXPECT_TRUE(logs.Contains("No language icon for 15", engine::LogLevel::Warning));
  EXPECT_EQ(lang.Get("level"), "Level");
  // Done here by hand, while the catalogue and device guards are still in force; they restore the
  // former state when the test returns.
  LanguageArch::ResetForTests();
}

namespace {

// The component finds its services through GetArchitecture, so this override ties it to the
// architecture that Launch rebuilds.
class TestLocalizedText : public Tolvane::Localization::LocalizedText {
 public:
  using LocalizedText::LocalizedText;
  engine::IArchitecture& GetArchitecture() const override { return LanguageArch::Interface(); }
};

class TestRandomImage : public Tolvane::Localization::RandomLocalizedImage {
 public:
  engine::IArchitecture& GetArchitecture() const override { return LanguageArch::Interface(); }
};

// The Text goes on first because the localized component writes into it as soon as it is added;
// callers read the finished text right after this returns.
engine::Text* TextWith(const std::string& name, const std::string& key, bool format = false,
                       std::vector<std::string> args = {}) {
  auto* go = engine::GameObject::CreateUI(name);
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<TestLocalizedText>(key, format, std::move(args));
  return text;
}

}  // namespace

TEST_F(LanguageTest, LocalizedTextsFollowTheLanguage) {
  engine::World world;
  LanguageSystem& lang = Launch();
  engine::Text* hello = TextWith("hello", "hello");
  engine::Text* coins = TextWith("coins", "coins", true, {"12"});
  engine::Text* unformatted = TextWith("unformatted", "coins", false, {"12"});
  // The argument 7 is ignored with formatting off, yet the doubled braces still become single
  // ones, since Get formats without arguments too.
  engine::Text* literal = TextWith("literal", "literal", false, {"7"});
  EXPECT_EQ(hello->GetText(), "Hello");
  EXPECT_EQ(coins->GetText(), "You have 12 coins");
  EXPECT_EQ(unformatted->GetText(), "You have {0} coins");  // format off: no arguments, shown as written
  EXPECT_EQ(literal->GetText(), "{0} is literal");

  // Every living text changes at once, in the order the texts registered: a listener
  // added between the first two sees the first updated and the second not yet.
  std::vector<std::string> seen;
  // Registers before the listener below, like hello and coins, so all three already read French
  // when it runs.
  engine::Text* later = TextWith("later", "hello");
  engine::Subscription between = Model().CurrentLanguage.Register([&](const TolvaneLanguage&) {
    seen = {hello->GetText(), coins->GetText(), later->GetText()};
  });
  // Registers after the listener, so it is checked once SetLanguage has returned and not inside
  // the callback.
  engine::Text* last = TextWith("last", "hello");
  lang.SetLanguage(TolvaneLanguage::French);
  EXPECT_EQ(seen, (std::vector<std::string>{"Bonjour", "Vous avez 12 pièces", "Bonjour"}));
  EXPECT_EQ(last->GetText(), "Bonjour");
  // The listener reads coins, which is destroyed below; left registered, it would use that text
  // during the next switch.
  between.UnRegister();

  // A new key waits for the next change; a destroyed text is left alone.
  hello->GetGameObject()->GetComponent<TestLocalizedText>()->SetKey("coins");
  EXPECT_EQ(hello->GetText(), "Bonjour");
  engine::Destroy(coins->GetGameObject());
  // A step of zero time between Destroy and the switch, so the language changes after the world
  // has moved on past the destruction.
  world.Step(0);
  lang.SetLanguage(TolvaneLanguage::English);
  // The component was made with formatting off, so under its new key it shows the placeholder as
  // written.
  EXPECT_EQ(hello->GetText(), "You have {0} coins");
  EXPECT_EQ(last->GetText(), "Hello");
}

// Each sprite carries its set and language in its name, and its width is 100 plus the language's
// number, so the test can tell from the image which picture was chosen and whether the rect took
// its native size.
TEST_F(LanguageTest, RandomImagePicksASetAndShowsTheLanguagesPicture) {
  engine::World world;
  LanguageSystem& lang = Launch();
  auto* go = engine::GameObject::CreateUI("praise");
  auto* image = go->AddComponent<engine::Image>();
  {
    engine::World::ConstructionScope scope;  // the sets are filled before it wakes
    auto* praise = go->AddComponent<TestRandomImage>();
    const char* sets[] = {"wellDone", "excellent", "goodJob", "wonderful"};
    // In the same order as the names above, so the prefix of a texture tells which list it came
    // from.
    std::vector<engine::Sprite>* arrays[] = {&praise->wellDone, &praise->excellent, &praise->goodJob, &praise->wonderful};
    for (int s = 0; s < 4; ++s)
      for (int l = 0; l < 15; ++l) {
        engine::Sprite sprite;
        sprite.texture = std::string(sets[s]) + "/" + std::to_string(l);
        sprite.nativeSize = {float(100 + l), float(50 + s)};
        arrays[s]->push_back(sprite);
      }
  }
  // Reads the number after the slash: "goodJob/10" gives 10, which is Thai.
  auto languageOf = [&] { return std::stoi(image->GetSprite().texture.substr(image->GetSprite().texture.find('/') + 1)); };
  EXPECT_EQ(languageOf(), 0);
  EXPECT_FLOAT_EQ(image->GetRectTransform()->SizeDelta().x, 100);

  lang.SetLanguage(TolvaneLanguage::Thai);
  EXPECT_EQ(languageOf(), 10);
  EXPECT_FLOAT_EQ(image->GetRectTransform()->SizeDelta().x, 110);

  // Every set comes up over enough draws (each enabling draws again).
  std::set<std::string> setsSeen;
  // Random, but hardly able to fail by chance: with four equally likely sets, the odds of one
  // missing from 200 draws are about 4 times 0.75 to the power of 200.
  for (int i = 0; i < 200; ++i) {
    go->SetActive(false);
    go->SetActive(true);
    const std::string& texture = image->GetSprite().texture;
    setsSeen.insert(texture.substr(0, texture.find('/')));
  }
  EXPECT_EQ(setsSeen.size(), 4u);

  // Disabled, it does not follow the language.
  go->SetActive(false);
  lang.SetLanguage(TolvaneLanguage::Korean);
  EXPECT_EQ(languageOf(), 10);
  go->SetActive(true);
  // Enabling draws again with the current language, so the switch to Korean made while it was off
  // is caught up here.
  EXPECT_EQ(languageOf(), 8);
}

TEST_F(LanguageTest, RandomImageWithoutAPictureForTheLanguageKeepsItsSprite) {
  engine::World world;
  Launch();
  auto* go = engine::GameObject::CreateUI("praise");
  auto* image = go->AddComponent<engine::Image>();
  engine::Sprite before;
  before.texture = "kept";
  // Set before the component is added, because it tries to pick a picture as soon as it wakes.
  image->SetSprite(before);
  go->AddComponent<TestRandomImage>();  // no pictures at all
  EXPECT_EQ(image->GetSprite().texture, "kept");
  EXPECT_TRUE(logs.Contains("no picture for language English", engine::LogLevel::Warning));
}
