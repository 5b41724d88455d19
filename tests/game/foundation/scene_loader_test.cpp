/*
 * Checks how a scene load is turned into smoothed progress reports and one completion call. Making
 * a loader starts the load, and Loading() returns a routine that moves on with each app step,
 * easing its reported value towards the real progress. The fixture counts scene builds and
 * completions and records the reports, and the number of frames a load takes is set per test to
 * place its end before or after the routine's start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/task.h"
#include "game/foundation/scene_loader.h"

using Tolvane::Scene::SceneLoader;

namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("TestScene", [this] { ++builds; });
  }
  // The frame count is a static setting, so a test's own value would otherwise leak into later
  // ones.
  void TearDown() override { engine::SceneManager::SetAsyncLoadFrames(6); }

  // The callbacks write into the fixture, not the loader, which is why they still work after a
  // test has destroyed the loader.
  std::unique_ptr<SceneLoader> MakeLoader(const char* scene) {
    return std::make_unique<SceneLoader>(
        scene, [this](float p) { reports.push_back(p); }, [this] { ++completions; });
  }

  engine::HeadlessApp app;
  int builds = 0;
  std::vector<float> reports;
  int completions = 0;
};

}  // namespace

TEST_F(SceneLoaderTest, ALoadAlreadyDoneEasesInAndCompletesOnTheSixtiethStep) {
  engine::SceneManager::SetAsyncLoadFrames(1);
  auto loader = MakeLoader("TestScene");
  app.Step();  // the scene is in before the routine starts
  ASSERT_EQ(builds, 1);

  engine::Task<void> routine = loader->Loading();
  // The upper limit makes a routine that never finishes fail the next assertion instead of hanging
  // the run.
  for (int frame = 0; frame < 100 && !routine.IsCompleted(); ++frame) app.Step();
  ASSERT_TRUE(routine.IsCompleted());
  ASSERT_EQ(reports.size(), 60u);
  // Each step closes a tenth of the gap: 1 - 0.9^n.
  for (int step : {1, 2, 3, 58, 59}) EXPECT_NEAR(reports[step - 1], 1 - std::pow(0.9, step), 1e-5) << step;
  // 0.9^58 is about 0.00222 and 0.9^59 about 0.00200, so the threshold of 0.998 is crossed between
  // these two steps, only just.
  EXPECT_LT(reports[57], 0.998f);
  EXPECT_GE(reports[58], 0.998f);  // the 59th step first reaches it...
  EXPECT_EQ(reports[59], 1.0f);    // ...and the 60th reports 1 and completes
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoaderTest, CompletesOnlyOnceTheLoadIsDoneEvenWhenTheLoaderIsGone) {
  engine::SceneManager::SetAsyncLoadFrames(30);
  auto loader = MakeLoader("TestScene");
  engine::Task<void> routine = loader->Loading();
  EXPECT_EQ(reports.size(), 1u);  // the first step runs at once
  loader.reset();                 // the routine keeps what it needs

  for (int frame = 0; frame < 29; ++frame) app.Step();
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(completions, 0);
  // Reported progress may pause but never runs backwards.
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i], reports[i - 1]);
  EXPECT_LT(reports.back(), 0.9f);  // trails the load's own progress

  for (int frame = 0; frame < 200 && !routine.IsCompleted(); ++frame) app.Step();
  EXPECT_EQ(builds, 1);
  // One completion, though the loader was destroyed long before the load finished.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(reports.back(), 1.0f);
}

TEST_F(SceneLoaderTest, AFailedLoadIsLoggedAndNeverReportsCompletion) {
  // Set up before the loader is made, since the load starts there and the error could be logged
  // from that point on.
  engine::LogCapture logs;
  auto loader = MakeLoader("NoSuchScene");
  engine::Task<void> routine = loader->Loading();
  app.RunFrames(5);
  EXPECT_TRUE(routine.IsCompleted());
  // The failure ends the routine normally: whoever awaits it sees no exception and can tell only
  // by the missing completion call.
  EXPECT_FALSE(routine.IsFaulted());
  EXPECT_EQ(completions, 0);
  // A good load reports as soon as Loading() is called, so an empty list means the failure was
  // noticed before the first report.
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(logs.Contains("Scene load failed: NoSuchScene", engine::LogLevel::Error));
}
