/*
 * Queues actions and runs them in the runner's next Update. SimpleTask::Yield queues the
 * completion of a task, so a coroutine awaiting it resumes in that step. If it yields again there,
 * it lands in the emptied queue and moves on by one step per frame.
 */
#include "game/ui_framework/task_mono.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace Fennix::UI::Extensions::TaskExtension {
namespace {
engine::Handle<TaskMono>& Current() {
  static engine::Handle<TaskMono> runner;
  return runner;
}
}  // namespace

TaskMono* TaskMono::Instance() {
  // The handle reads null once the runner is destroyed, and the next call then builds a new one.
  if (TaskMono* runner = Current().Get()) return runner;
  auto* object = engine::GameObject::Create("TaskMono");
  object->SetDontDestroyOnLoad(true);
  auto* runner = object->AddComponent<TaskMono>();
  Current() = runner;
  return runner;
}

void TaskMono::AddContinuation(std::function<void()> action) {
  if (!action) return;
  Instance()->continuation_.push_back(std::move(action));
}

void TaskMono::Update() {
  if (continuation_.empty()) return;
  // Take the slot first: whatever the actions queue belongs to the next frame.
  std::vector<std::function<void()>> pending = std::move(continuation_);
  continuation_.clear();
  for (auto& action : pending) {
    // One try per action: the batch has already left the queue, so an escaping exception would
    // lose the actions after it.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("TaskMono continuation failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("TaskMono continuation failed");
    }
  }
}

engine::Task<void> SimpleTask::Yield() {
  engine::TaskCompletionSource<void> source;
  TaskMono::AddContinuation([source]() mutable { source.TrySetResult(); });
  return source.GetTask();
}

}  // namespace Fennix::UI::Extensions::TaskExtension
