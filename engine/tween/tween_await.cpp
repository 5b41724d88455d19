// Awaiting a tween: a completion source that the tween settles when it ends.
#include "engine/tasks/task.h"
#include "engine/tween/internal/manager.h"
#include "engine/tween/internal/node.h"
#include "engine/tween/tween.h"

namespace engine {

template <class Self>
Task<void> TweenControl<Self>::AwaitCompletion() const {
  tween_internal::Node* n = Resolve();
  if (!n) return CompletedTask();
  bool ended = n->parent ? (n->completeFired || n->lost) : n->complete;
  if (ended) return CompletedTask();
  // A kill ends the wait normally, not as a cancellation: whoever waits goes on, which
  // lets an animation restarted by killing its predecessor release the earlier waiter.
  TaskCompletionSource<void> source;
  n->endListeners.push_back([source]() mutable { source.TrySetResult(); });
  return source.GetTask();
}

template Task<void> TweenControl<Tween>::AwaitCompletion() const;
template Task<void> TweenControl<Sequence>::AwaitCompletion() const;

}  // namespace engine
