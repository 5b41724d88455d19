/*
 * Gates vibrations on the player's setting and plays repeated buzzes over time. A single buzz goes
 * straight to the device call; a series becomes a Run on a VibrationRunner component, created on
 * first use and kept across scene loads. The runner checks its runs on every update and drops
 * those that are finished.
 */
#include "game/foundation/vibration_system.h"

#include <cmath>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/foundation/android_utils.h"
#include "game/models/settings_model.h"

namespace Tolvane::Systems {

// Plays the scheduled buzz runs on the frames their times come due.
class VibrationRunner : public engine::Component {
 public:
  struct Run {
    int milliseconds;
    int remaining;
    int64_t intervalMs;
    double startTime;  // game time of the call
    // With a delay of 0.5 s and an interval of 0.25 s this goes 500, 750, 1000.
    int64_t dueMs;     // the next buzz, counted from the call
  };

  void Add(Run run) {
    runs_.push_back(run);
    Play();  // a run without delay buzzes at once
  }

 protected:
  void Update() override { Play(); }

 private:
  void Play() {
    const double now = engine::Time::TimeSinceStart();
    for (size_t i = 0; i < runs_.size();) {
      Run& run = runs_[i];
      // The slack absorbs the rounding of summed frame times.
      while (run.remaining > 0 && (now - run.startTime) * 1000.0 + 1e-3 >= static_cast<double>(run.dueMs)) {
        Fennix::Android::AndroidUtils::Vibrate(run.milliseconds);
        --run.remaining;
        // Advances from the planned time, not from now, so a late frame does not shift the rest of
        // the run. After a long frame the loop catches up with several buzzes at once, and an
        // interval of 0 plays them all in one pass.
        run.dueMs += run.intervalMs;
      }
      if (run.remaining <= 0) {
        // The next run moves into slot i, so i stays put; the reference run must not be used after
        // this.
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  std::vector<Run> runs_;
};

namespace {

int64_t WholeMilliseconds(float seconds) {
  // NaN, infinity and negative times count as no wait. Truncation can lose a millisecond: 0.7f is
  // slightly below 0.7 and gives 699.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<int64_t>(std::fmin(static_cast<double>(seconds) * 1000.0, 1e12));
}

}  // namespace

void VibrationSystem::Init() { settings_ = GetModel<Tolvane::Models::SettingsModel>(); }

void VibrationSystem::Vibrate(int milliseconds) {
  if (settings_ && settings_->Vibration.Value()) Fennix::Android::AndroidUtils::Vibrate(milliseconds);
}

void VibrationSystem::VibrateTimes(int vibrateMilliseconds, int times, float interval, float delay) {
  if (!settings_ || !settings_->Vibration.Value() || times <= 0) return;
  // The handle is empty before the first series and when the runner has been destroyed; either way
  // a new one is built.
  VibrationRunner* runner = runner_.Get();
  if (!runner) {
    engine::GameObject* object = engine::GameObject::Create("VibrationRunner");
    object->SetDontDestroyOnLoad(true);
    runner = object->AddComponent<VibrationRunner>();
    runner_ = engine::Handle<VibrationRunner>(runner);
  }
  runner->Add(VibrationRunner::Run{vibrateMilliseconds, times, WholeMilliseconds(interval),
                                   engine::Time::TimeSinceStart(), WholeMilliseconds(delay)});
}

}  // namespace Tolvane::Systems
