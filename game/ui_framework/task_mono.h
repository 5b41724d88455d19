#pragma once
// The kit's frame runner: one hidden object that resumes, once per frame, everything that
// asked to wait a frame (the panel animations and the kit's one-frame waits).
//
//   co_await SimpleTask::Yield();   // resumes in the next frame's TaskMono step

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Fennix::UI::Extensions::TaskExtension {

class TaskMono final : public engine::Component {
 public:
  // The runner of the current world ("TaskMono", kept across scene loads), made on first use.
  static TaskMono* Instance();
  // Runs `action` in the runner's next step. Actions added while a step runs wait for
  // the step after it.
  static void AddContinuation(std::function<void()> action);

  size_t PendingCount() const { return continuation_.size(); }

 protected:
  void Update() override;

 private:
  std::vector<std::function<void()>> continuation_;
};

class SimpleTask {
 public:
  // Never complete on its own: the runner completes it in its next step.
  static engine::Task<void> Yield();
};

}  // namespace Fennix::UI::Extensions::TaskExtension
