/*
 * Checks command line parsing, then drives a Runtime through a few frames to see when preferences
 * reach the disk and when it asks to quit. Both rest on RuntimeOptions, which the parser fills and
 * the runtime test sets by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(OptionsTest, ParsesTheGameFlags) {
  const char* argv[] = {"tolvane", "--offscreen", "1080x1920", "--frames", "30", "--screenshot", "out.png",
                        "--fixed-dt", "--seed", "7", "--data-dir", "/tmp/d"};
  auto parsed = ParseOptions(12, argv);
  EXPECT_TRUE(parsed.errors.empty());
  const auto& o = parsed.options;
  EXPECT_TRUE(o.offscreen);
  EXPECT_EQ(o.width, 1080);
  EXPECT_EQ(o.height, 1920);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshotPath, "out.png");
  EXPECT_TRUE(o.fixedDt);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, fs::path("/tmp/d"));
}

TEST(OptionsTest, BadArgumentsAreReportedNotGuessed) {
  // Each command line must yield exactly one error. "0x10" has the right form but a width of 0,
  // and "--seed" stands last with nothing after it.
  struct Case {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"t", "--offscreen", "big"}, "--offscreen wants WxH"},
      {{"t", "--offscreen", "0x10"}, "--offscreen wants WxH"},
      {{"t", "--frames", "-3"}, "--frames wants a whole number"},
      {{"t", "--seed"}, "--seed needs a value"},
      {{"t", "--fly"}, "unknown option --fly"},
  };
  for (auto& c : cases) {
    auto parsed = ParseOptions(static_cast<int>(c.args.size()), c.args.data());
    ASSERT_EQ(parsed.errors.size(), 1u) << c.error;
    EXPECT_NE(parsed.errors[0].find(c.error), std::string::npos) << parsed.errors[0];
  }
}

TEST(RuntimeTest, FlushesPreferencesAtTheEndOfAChangedFrameAndHonoursTheFrameBudget) {
  // The process id keeps parallel runs apart, and the removal clears leftovers from an earlier
  // process with the same id.
  fs::path dir = fs::temp_directory_path() / ("tolvane-runtime-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  RuntimeOptions o;
  o.dataDir = dir;
  o.frames = 3;
  o.fixedDt = true;
  {
    Runtime runtime(o);
    PreferenceStore::Instance().SetInt("Coin", 50);
    EXPECT_FALSE(fs::exists(dir / PreferenceStore::FileName));
    runtime.Frame(0.5f);
    EXPECT_TRUE(fs::exists(dir / PreferenceStore::FileName));
    // With fixedDt the passed 0.5 is ignored and the step is 1/60.
    EXPECT_FLOAT_EQ(runtime.GetWorld().Time().deltaTime, 1.0f / 60.0f);
    runtime.Frame(0.5f);
    EXPECT_FALSE(runtime.ShouldQuit());
    runtime.Frame(0.5f);
    // The budget is 3: two frames leave the runtime going, the third makes it ask to quit.
    EXPECT_TRUE(runtime.ShouldQuit());
  }
  PreferenceStore::Instance().Open(dir);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("Coin", 0), 50);
  PreferenceStore::Instance().Close();
  fs::remove_all(dir);
}
