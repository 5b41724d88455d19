/*
 * Runs PreferenceStore against real files and checks the typed values in memory, the JSON that a
 * flush writes, and what a later Open makes of damaged or unwritable data. The fixture gives its
 * tests a private temporary folder; typically a test changes one store, flushes it, then opens a
 * second store on the same folder to see what reached the disk. Log output is part of the checked
 * behaviour, so a LogCapture has to be alive before the calls whose messages are counted. The last
 * test does without the fixture and works on environment variables, which it saves and restores
 * because the whole process shares them.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so existence has to be checked separately.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content. The stream closes on return, so a store opened afterwards sees the
// finished file. Parent folders are not created.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Identifies the file itself, not its content: replacing it by a rename gives a new number even
// when the bytes are equal. That makes a rewrite visible. A path that cannot be examined gives 0.
ino_t Inode(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Exposes the exact representation, because == is the wrong test for some floats: NaN differs from
// itself, while 0.0f equals -0.0f although their bits are 0x00000000 and 0x80000000.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Owns one temporary folder per test, so files left by one test cannot be loaded by the next.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tolvane-prefs-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so pattern must be writable and holds the
    // real name afterwards. A fatal failure here makes GoogleTest skip the test body, so no test
    // runs with an empty dir_.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // Deleting entries needs write and search permission on the folder, so the owner's rights are
    // restored before the removal. The error_code overloads keep a failed cleanup from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  fs::path File() const { return dir_ / PreferenceStore::FileName; }

  // Collects the copies the store sets aside for damaged files. Directory order is unspecified, so
  // callers must not rely on the position of an element when there are several.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      // A search that may start no later than position 0 can match only at the beginning, which
      // makes this a prefix test.
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  fs::path dir_;
};

TEST_F(PreferenceStoreTest, EveryKindRoundTripsExactlyInMemoryAndAcrossReopen) {
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"Coin", 50}, {"zero", 0}, {"min", INT32_MIN}, {"max", INT32_MAX}, {"", -7}};
  // These values expose lossy number formatting: 0.1f and 1/3 need enough digits, -0.0f needs its
  // sign, and denorm_min becomes zero if subnormals are dropped. NaN and the infinities have no
  // JSON number form, so the store needs another way to write them.
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},
      {"negZero", -0.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"big", FLT_MAX},
      {"lowest", std::numeric_limits<float>::lowest()},
      {"third", 1.0f / 3.0f},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()}};
  // Strings with embedded NULs are built with an explicit length, since a plain literal would stop
  // at the first NUL: "nul", the NUL and "inside" make 10 characters. The long value checks that
  // size alone changes nothing.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"Name", "Ana"},
      {"empty", ""},
      {"Ótimo ✓ 日本語 🎉", "Incrível — \"Uau\" 🎉\n\ttab\\slash"},
      {"../../etc/passwd", "keys are data"},
      {"a/b\\c", "{\"json\":[1,2]}"},
      {std::string("nul\0inside", 10), std::string("v\0v", 3)},
      {"DailyQuests", std::string(5000, 'x')}};

  // The defaults 12345, 9.0f and "dflt" occur in none of the tables, so a lost key fails the
  // comparison instead of matching by chance.
  const auto check = [&](const PreferenceStore& store) {
    for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    for (const auto& [key, value] : floats) {
      EXPECT_EQ(Bits(store.GetFloat(key, 9.0f)), Bits(value)) << key;
    }
    for (const auto& [key, value] : strings) EXPECT_EQ(store.GetString(key, "dflt"), value) << key;
  };

  {
    PreferenceStore store;
    store.Open(dir_);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    for (const auto& [key, value] : strings) store.SetString(key, value);
    check(store);
    EXPECT_TRUE(store.FlushIfDirty());
  }
  // Capturing starts after the writing store is gone, so the zero count covers just the reopening
  // and reading.
  LogCapture logs;
  PreferenceStore reopened;
  reopened.Open(dir_);
  check(reopened);
  EXPECT_EQ(logs.Count(LogLevel::Warning) + logs.Count(LogLevel::Error), 0);
  // Loading values is not a change; otherwise each start would rewrite an intact file.
  EXPECT_FALSE(reopened.IsDirty());
}

// A key holds one value of one kind. Reads never convert, so the string "7" read as an int gives
// the default and not 7, and the mismatch leaves the stored value in place.
TEST_F(PreferenceStoreTest, ReadingAnotherKindGivesTheDefaultAndSetReplacesTheKind) {
  PreferenceStore store;
  store.Open(dir_);
  store.SetFloat("f", 1.5f);
  store.SetInt("i", 3);
  store.SetString("s", "7");

  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
  EXPECT_TRUE(store.HasKey("f") && store.HasKey("i") && store.HasKey("s"));

  // Defaults of the overloads without one.
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_EQ(store.GetFloat("absent"), 0.0f);
  EXPECT_EQ(store.GetString("absent"), "");

  // Replaces the float 1.5 under the same key. The float must be gone from the file as well, which
  // the reopened store checks.
  store.SetInt("f", 2);
  EXPECT_EQ(store.GetInt("f", -1), 2);
  EXPECT_EQ(store.GetFloat("f", -1.0f), -1.0f);
  ASSERT_TRUE(store.FlushIfDirty());

  PreferenceStore reopened;
  reopened.Open(dir_);
  EXPECT_EQ(reopened.GetInt("f", -1), 2);
  EXPECT_EQ(reopened.GetFloat("f", -1.0f), -1.0f);
  EXPECT_EQ(reopened.GetInt("s", -1), -1);
}

// The dirty flag follows real changes, not calls: removing an absent key or clearing an empty
// store leaves it unset, so neither causes a write.
TEST_F(PreferenceStoreTest, DeletionsChangeTheStoreAndPersist) {
  PreferenceStore store;
  store.Open(dir_);
  store.SetInt("adRemoved", 1);
  store.SetInt("HasRating", 1);
  store.SetString("Level", "3");
  ASSERT_TRUE(store.FlushIfDirty());

  store.DeleteKey("absent");
  EXPECT_FALSE(store.IsDirty()) << "deleting nothing is no change";
  store.DeleteKey("HasRating");
  EXPECT_FALSE(store.HasKey("HasRating"));
  EXPECT_EQ(store.GetInt("HasRating", 0), 0);
  EXPECT_TRUE(store.IsDirty());
  ASSERT_TRUE(store.FlushIfDirty());

  PreferenceStore reopened;
  reopened.Open(dir_);
  EXPECT_FALSE(reopened.HasKey("HasRating"));
  EXPECT_EQ(reopened.GetInt("adRemoved", 0), 1);
  reopened.DeleteAll();
  EXPECT_FALSE(reopened.HasKey("adRemoved") || reopened.HasKey("Level"));
  // An emptied store still has to be written, or the old values would return at the next Open.
  ASSERT_TRUE(reopened.FlushIfDirty());
  reopened.DeleteAll();
  EXPECT_FALSE(reopened.IsDirty()) << "clearing an empty store is no change";

  PreferenceStore third;
  third.Open(dir_);
  EXPECT_FALSE(third.HasKey("adRemoved") || third.HasKey("Level"));
}

TEST_F(PreferenceStoreTest, ManyChangesCoalesceIntoOneWriteAndNoChangeWritesNothing) {
  PreferenceStore store;
  store.Open(dir_);
  // The result of FlushIfDirty tells whether a write succeeded, so false also covers the case with
  // nothing to do.
  EXPECT_FALSE(store.FlushIfDirty()) << "nothing changed yet";
  EXPECT_FALSE(fs::exists(File()));

  for (int i = 0; i < 1000; ++i) store.SetInt("Coin", i);
  store.SetFloat("vol", 0.5f);
  EXPECT_FALSE(fs::exists(File())) << "changes alone never write";
  EXPECT_TRUE(store.FlushIfDirty());
  const ino_t written = Inode(File());
  // Rules out the failure value 0, because two failed lookups would compare equal further down and
  // hide a missing file.
  ASSERT_NE(written, 0u);

  EXPECT_FALSE(store.FlushIfDirty());
  store.SetInt("Coin", 999);      // same value
  store.SetFloat("vol", 0.5f);    // same bits
  store.DeleteKey("never-there");
  EXPECT_FALSE(store.IsDirty());
  EXPECT_FALSE(store.FlushIfDirty());
  EXPECT_EQ(Inode(File()), written) << "the file was rewritten without a change";

  store.SetFloat("vol", -0.0f);
  store.SetFloat("zero", 0.0f);
  store.SetFloat("zero", -0.0f);  // a different float, so a change
  EXPECT_TRUE(store.FlushIfDirty());
  EXPECT_NE(Inode(File()), written);
  // Data goes to a temporary file beside the real one and is then renamed over it, so a successful
  // flush leaves no .tmp behind.
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

// The destructor does not flush. Level returns as 4 because the later 5 was never written, and
// Coin is absent altogether. Code that wants its last changes kept has to flush or close first.
TEST_F(PreferenceStoreTest, AKillLosesOnlyChangesAfterTheLastFlush) {
  {
    PreferenceStore store;
    store.Open(dir_);
    store.SetInt("Level", 4);
    ASSERT_TRUE(store.FlushIfDirty());
    store.SetInt("Level", 5);
    store.SetInt("Coin", 10);
    // Destroyed without a flush, as by a kill.
  }
  PreferenceStore reopened;
  reopened.Open(dir_);
  EXPECT_EQ(reopened.GetInt("Level", 0), 4);
  EXPECT_FALSE(reopened.HasKey("Coin"));
}

TEST_F(PreferenceStoreTest, OpenCreatesMissingFoldersOnWriteAndFlushesThePreviousFile) {
  const fs::path first = dir_ / "a" / "b";
  const fs::path second = dir_ / "other";
  PreferenceStore store;
  store.Open(first);
  EXPECT_FALSE(fs::exists(first)) << "opening alone creates nothing";
  store.SetInt("Level", 2);

  // Opening another folder first writes pending changes to the old file and then drops the old
  // values. Level 2 therefore ends up under first and does not leak into second.
  store.Open(second);
  EXPECT_TRUE(store.IsOpen());
  EXPECT_EQ(store.FilePath(), second / PreferenceStore::FileName);
  EXPECT_FALSE(store.HasKey("Level")) << "the new file starts from its own contents";

  PreferenceStore check;
  check.Open(first);
  EXPECT_EQ(check.GetInt("Level", 0), 2);
}

// Fixes the file format: a version number, and under "values" one object per key whose single
// member names the kind, as i, f or s. Changing these names would make existing files unreadable.
// Comparing parsed JSON leaves key order and spacing free.
TEST_F(PreferenceStoreTest, WrittenFileKeepsEachValuesKind) {
  PreferenceStore store;
  store.Open(dir_);
  store.SetInt("Coin", 50);
  store.SetFloat("vol", 0.25f);
  store.SetString("Name", "Ana");
  ASSERT_TRUE(store.FlushIfDirty());

  const auto json = nlohmann::json::parse(ReadText(File()));
  const auto expected = nlohmann::json::parse(
      R"({"version":1,"values":{"Coin":{"i":50},"vol":{"f":0.25},"Name":{"s":"Ana"}}})");
  EXPECT_EQ(json, expected);
}

TEST_F(PreferenceStoreTest, FailedWriteKeepsDataLogsOncePerStreakAndRetries) {
  // Root ignores permissions, so the folder is made unusable by a file in its path.
  const fs::path blocker = dir_ / "blocker";
  WriteText(blocker, "a regular file");
  const fs::path dataDir = blocker / "tolvane";

  LogCapture logs;
  PreferenceStore store;
  // Open accepts a path that cannot exist yet; the trouble first shows when something has to be
  // written.
  store.Open(dataDir);
  store.SetInt("Coin", 7);
  EXPECT_FALSE(store.FlushIfDirty());
  // Save makes a real attempt too, so three failures have happened by the time the single error is
  // counted. The value stays readable and the store stays dirty, which is what lets a later flush
  // retry.
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.FlushIfDirty());
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("Coin", 0), 7);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1) << "one error per streak, not per frame";
  EXPECT_TRUE(logs.Contains("could not save", LogLevel::Error));

  fs::remove(blocker);
  fs::create_directories(dataDir);
  // Needs no new change, because the failed attempts left the store dirty. Success ends the streak
  // and is announced once at Info level, so the next failure counts as new.
  EXPECT_TRUE(store.FlushIfDirty());
  EXPECT_FALSE(store.IsDirty());
  EXPECT_TRUE(logs.Contains("again", LogLevel::Info));

  // A new streak is reported again.
  fs::remove_all(blocker);
  WriteText(blocker, "a regular file");
  store.SetInt("Coin", 8);
  EXPECT_FALSE(store.FlushIfDirty());
  EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

TEST_F(PreferenceStoreTest, FailedWriteNeverReplacesTheGoodFile) {
  PreferenceStore store;
  store.Open(dir_);
  store.SetInt("Coin", 1);
  ASSERT_TRUE(store.FlushIfDirty());
  const std::string good = ReadText(File());

  // A folder where the temporary file goes makes the write fail before any rename.
  const fs::path temp = File().string() + ".tmp";
  // Opening this name for writing now fails, so the real file has not been touched when the flush
  // gives up.
  fs::create_directory(temp);
  LogCapture logs;
  store.SetInt("Coin", 2);
  EXPECT_FALSE(store.FlushIfDirty());
  EXPECT_EQ(ReadText(File()), good);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);

  // A second store reads what is on disk, still 1, while the first one holds the unsaved 2 in
  // memory.
  PreferenceStore other;
  other.Open(dir_);
  EXPECT_EQ(other.GetInt("Coin", 0), 1);

  fs::remove(temp);
  EXPECT_TRUE(store.FlushIfDirty());
  PreferenceStore after;
  after.Open(dir_);
  EXPECT_EQ(after.GetInt("Coin", 0), 2);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideWithAnErrorAndDefaultsAreUsed) {
  // Here the file as a whole is unusable: broken syntax, a wrong root, or a version or values
  // member that is absent or of the wrong type. A newer version number counts as damage as well,
  // even though its entry looks readable. The byte 0xFF cannot occur in valid UTF-8.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"truncated", R"({"version":1,"values":{"Coin":{"i":5)"},
      {"empty", ""},
      {"not json", "hello"},
      {"array root", "[1,2]"},
      {"no version", R"({"values":{"Coin":{"i":5}}})"},
      {"future version", R"({"version":2,"values":{"Coin":{"i":5}}})"},
      {"text version", R"({"version":"1","values":{}})"},
      {"no values", R"({"version":1})"},
      {"values is a list", R"({"version":1,"values":[{"i":5}]})"},
      {"invalid utf-8", "{\"version\":1,\"values\":{\"\xff\":{\"i\":5}}}"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    // Clears the copies of earlier cases, so the expected count of one belongs to this case alone.
    for (const auto& aside : AsideFiles()) fs::remove(aside);
    WriteText(File(), content);

    LogCapture logs;
    PreferenceStore store;
    store.Open(dir_);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Coin", 42), 42);
    EXPECT_TRUE(logs.Contains("damaged", LogLevel::Error));
    // The damaged file is moved, not copied, so the next flush starts a new one without destroying
    // the evidence.
    EXPECT_FALSE(fs::exists(File()));
    const auto asides = AsideFiles();
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(ReadText(asides[0]), content) << "the damaged bytes are kept";

    store.SetInt("Coin", 3);
    ASSERT_TRUE(store.FlushIfDirty());
    PreferenceStore reopened;
    reopened.Open(dir_);
    EXPECT_EQ(reopened.GetInt("Coin", 0), 3);
    fs::remove(File());
  }
}

// Three damaged starts in quick succession must give three differently named copies. The contents
// are numbered so that an overwritten copy shows up as a missing text, and sorted because
// directory order is not defined.
TEST_F(PreferenceStoreTest, RepeatedDamageNeverOverwritesAnEarlierAsideCopy) {
  for (int i = 0; i < 3; ++i) {
    WriteText(File(), "broken " + std::to_string(i));
    LogCapture logs;
    PreferenceStore store;
    store.Open(dir_);
  }
  const auto asides = AsideFiles();
  ASSERT_EQ(asides.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& aside : asides) contents.push_back(ReadText(aside));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(PreferenceStoreTest, DamagedEntriesAreSkippedWithAWarningAndTheFileIsCopiedAside) {
  // Each entry is valid JSON but not a valid value. 4294967296 is 2^32 and would become 0 if cut
  // to 32 bits; -2147483649 lies one below INT32_MIN and would wrap to INT32_MAX. 1e300 is far
  // beyond the largest float, about 3.4e38.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"intIsFloat", R"({"i":1.5})"},
      {"intTooBig", R"({"i":4294967296})"},
      {"intTooSmall", R"({"i":-2147483649})"},
      {"intIsText", R"({"i":"5"})"},
      {"floatTooBig", R"({"f":1e300})"},
      {"floatNull", R"({"f":null})"},
      {"floatBadText", R"({"f":"nan"})"},
      {"stringIsNumber", R"({"s":5})"},
      {"bare", "5"},
      {"twoKinds", R"({"i":1,"s":"x"})"},
      {"unknownKind", R"({"b":true})"},
      {"emptyObject", "{}"},
  };
  // Good entries sit next to the bad ones to show that damage stays local. The value of "edge" is
  // exactly INT32_MIN, the last one accepted, and the unknown member "extra" is ignored without
  // harm.
  std::string content = R"({"version":1,"extra":"ignored","values":{"Coin":{"i":50},"vol":{"f":2},)"
                        R"("edge":{"i":-2147483648},"Name":{"s":"Ana"})";
  for (const auto& [key, value] : bad) content += ",\"" + key + "\":" + value;
  content += "}}";
  WriteText(File(), content);

  LogCapture logs;
  PreferenceStore store;
  store.Open(dir_);
  EXPECT_EQ(store.GetInt("Coin", 0), 50);
  EXPECT_EQ(store.GetFloat("vol", 0.0f), 2.0f) << "an integer number is a valid float";
  EXPECT_EQ(store.GetInt("edge", 0), INT32_MIN);
  EXPECT_EQ(store.GetString("Name", ""), "Ana");
  for (const auto& [key, value] : bad) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(logs.Contains("\"" + key + "\"", LogLevel::Warning)) << key;
  }
  EXPECT_EQ(logs.Count(LogLevel::Error), 0);
  // The original is copied aside here, not moved, since its good entries are still the saved data
  // until a new file replaces it.
  EXPECT_EQ(ReadText(File()), content) << "the file stays until the next flush";
  const auto asides = AsideFiles();
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(ReadText(asides[0]), content);

  // The next flush writes a clean file, so later starts neither warn nor copy again.
  EXPECT_TRUE(store.FlushIfDirty());
  logs.Clear();
  PreferenceStore reopened;
  reopened.Open(dir_);
  EXPECT_EQ(reopened.GetInt("Coin", 0), 50);
  EXPECT_EQ(reopened.GetString("Name", ""), "Ana");
  EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsStoredWithReplacementsAndStillSaves) {
  // 0xC3 announces a two-byte sequence whose second byte never comes.
  const std::string badKey = "name\xC3";   // cut-off sequence
  // ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids. The literal is split because
  // a hex escape would otherwise take the following b as another digit.
  const std::string badValue = "a\xFF" "b\xED\xA0\x80";  // stray byte, surrogate
  LogCapture logs;
  PreferenceStore store;
  store.Open(dir_);
  store.SetString(badKey, badValue);
  store.SetInt("Coin", 5);
  // One warning for the key and one for the value. The valid key "Coin" adds none.
  EXPECT_EQ(logs.Count(LogLevel::Warning), 2);

  // Lookups repair the key in the same way as SetString, so the raw bad key still reaches the
  // entry, also after reopening and for deletion.
  const std::string stored = store.GetString(badKey, "missing");
  EXPECT_NE(stored, "missing") << "the same bad key finds what was stored";
  // EF BF BD is the replacement character U+FFFD. Just the start is compared, which leaves open
  // how many replacements the three surrogate bytes turn into.
  EXPECT_EQ(stored.rfind("a\xEF\xBF\xBD" "b", 0), 0u);
  EXPECT_TRUE(store.HasKey(badKey));

  ASSERT_TRUE(store.FlushIfDirty());
  EXPECT_EQ(logs.Count(LogLevel::Error), 0);
  PreferenceStore reopened;
  reopened.Open(dir_);
  EXPECT_EQ(reopened.GetString(badKey, "missing"), stored);
  EXPECT_EQ(reopened.GetInt("Coin", 0), 5);
  reopened.DeleteKey(badKey);
  EXPECT_FALSE(reopened.HasKey(badKey));
}

TEST_F(PreferenceStoreTest, NeverOpenedStoreKeepsValuesInMemoryOnly) {
  PreferenceStore store;
  EXPECT_FALSE(store.IsOpen());
  store.SetInt("Coin", 1);
  EXPECT_EQ(store.GetInt("Coin", 0), 1);
  EXPECT_FALSE(store.FlushIfDirty());
  EXPECT_FALSE(store.Save());
  // With no file there is nothing that could fail to be written, so Close reports success, and it
  // still discards the values.
  EXPECT_TRUE(store.Close());
  EXPECT_FALSE(store.HasKey("Coin"));
}

// The instance outlives the test, so it is closed again at the end; otherwise it would keep
// pointing at a folder that TearDown removes.
TEST_F(PreferenceStoreTest, InstanceIsOneStoreThatCloseFlushesAndResets) {
  PreferenceStore& store = PreferenceStore::Instance();
  EXPECT_EQ(&store, &PreferenceStore::Instance());
  store.Open(dir_);
  store.SetString("ExperimentVersion", "1.0");
  EXPECT_TRUE(store.Close());
  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(store.HasKey("ExperimentVersion"));

  store.Open(dir_);
  EXPECT_EQ(store.GetString("ExperimentVersion", ""), "1.0");
  store.Close();
}

TEST(PreferenceStoreDataDir, FollowsXdgThenHome) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  // Copies are needed because a pointer from getenv may become invalid once setenv runs. An empty
  // optional means the variable was not set, which differs from being set to nothing.
  std::vector<Saved> saved;
  for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
    const char* value = std::getenv(name);
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }

  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to
  // .local/share under HOME.
  const Case cases[] = {
      {"/data/x", "/data/x/tolvane"},
      {nullptr, "/home/ana/.local/share/tolvane"},
      {"", "/home/ana/.local/share/tolvane"},
      {"relative/dir", "/home/ana/.local/share/tolvane"},
  };
  ::setenv("HOME", "/home/ana", 1);
  for (const auto& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(PreferenceStore::DefaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }

  for (const auto& s : saved) {
    if (s.value) {
      ::setenv(s.name, s.value->c_str(), 1);
    } else {
      ::unsetenv(s.name);
    }
  }
}

}  // namespace
}  // namespace engine
