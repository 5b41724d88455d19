/*
 * Drives the runtime frame by frame for a count, a duration, a condition or until it asks to quit.
 */
#include "engine/headless/headless_app.h"

namespace engine {

RuntimeOptions HeadlessApp::DefaultOptions() {
  RuntimeOptions o;
  o.headless = true;
  o.width = 1080;
  o.height = 1920;
  o.memoryOnlyPrefs = true;
  return o;
}

HeadlessApp::HeadlessApp(RuntimeOptions options) : runtime_(options) {}

void HeadlessApp::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void HeadlessApp::RunSeconds(float seconds, float dt) {
  // The margin keeps a sum of dt that lands just short of the target from costing an extra step.
  for (float t = 0; t < seconds - 1e-6f; t += dt) Step(dt);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step(dt);
  }
  // Asked once more so that a condition met by the last step counts.
  return done();
}

void HeadlessApp::Run() {
  while (!runtime_.ShouldQuit()) Step(1.0f / 60.0f);
}

}  // namespace engine
