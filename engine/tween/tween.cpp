/*
 * Turns tween and sequence handles into edits of nodes kept by the tween manager. A handle holds
 * only a slot and a serial, and each operation resolves them again, so on a dead handle the
 * setters change nothing and still return the handle for chaining. The sequence builders hang
 * child nodes on a timeline and pass any growth in length out to the enclosing sequences. Several
 * settings are accepted only before the node starts or before it joins a sequence, so configure a
 * tween first and nest it afterwards. The id functions hand the manager a predicate to run over
 * its nodes.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/internal/manager.h"
#include "engine/tween/internal/node.h"

namespace engine {

using tween_internal::Manager;
using tween_internal::Node;
using tween_internal::SequenceNode;
using tween_internal::TweenId;

template <class Self>
Node* TweenControl<Self>::Resolve() const {
  return Manager::Get().ResolveLive(slot_, serial_);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
  return SetEase(ease, kDefaultOvershoot);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshoot) {
  if (Node* n = Resolve()) {
    n->ease.ease = ease;
    n->ease.overshoot = overshoot;
    // Drops a function left by an earlier SetEase(EaseFunction), so the latest call decides the
    // ease.
    n->ease.custom = nullptr;
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetEase(EaseFunction ease) {
  if (Node* n = Resolve()) n->ease.custom = std::move(ease);
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetEase(const EaseCurve& curve) {
  // The lambda holds its own copy of the curve, so later changes to the caller's curve do not
  // reach the tween.
  return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
  // A step inside a sequence keeps the length the sequence laid out for it.
  if (Node* n = Resolve(); n && !n->complete && !n->parent) {
    // Any negative count becomes -1 and 0 becomes 1, so -5 means endless and 0 plays once.
    // Sequences are exempt from the zero-length check below because parts can still be added after
    // this call.
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    // An endless loop of nothing would spin forever in one frame.
    if (n->loops < 0 && n->LoopDuration() <= 0 && !n->isSequence) n->loops = 1;
    n->loopType = type;
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
  // Has no effect once the tween has started or joined a sequence, so a delay meant to shift a
  // step must be set before Append, Join or Insert.
  if (Node* n = Resolve(); n && !n->startedUp && !n->parent) n->delay = std::max(0.0f, seconds);
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetId(std::string id) {
  if (Node* n = Resolve()) {
    // A number from an earlier id may stay behind. The lookups below test the kind first, so it is
    // not compared while the kind is String.
    n->id.kind = TweenId::Kind::String;
    n->id.text = std::move(id);
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetId(int id) {
  if (Node* n = Resolve()) {
    n->id.kind = TweenId::Kind::Int;
    n->id.number = id;
    n->id.text.clear();
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetId(const Object* id) {
  if (Node* n = Resolve()) {
    // A null object removes the id altogether instead of storing an object id of 0.
    n->id.kind = id ? TweenId::Kind::Object : TweenId::Kind::None;
    n->id.number = id ? id->GetInstanceID() : 0;
    n->id.text.clear();
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(Handle<Object> target) {
  if (Node* n = Resolve()) {
    // Whether there is a target depends on the handle's generation, not on Get(). If the
    // generation is set but Get() returns null, the instance id becomes 0, which MatchesObject
    // never matches.
    n->hasTarget = target.RawGeneration() != 0;
    n->target = target;
    Object* o = target.Get();
    n->targetInstanceId = o ? o->GetInstanceID() : 0;
  }
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool unscaledTime) {
  if (Node* n = Resolve()) n->unscaled = unscaledTime;
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
  if (Node* n = Resolve()) n->autoKill = autoKill;
  return Me();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
  // Takes effect only before the start, when the end value has not yet been combined with the
  // start value. Sequences are skipped because they have no end value of their own.
  if (Node* n = Resolve(); n && !n->startedUp && !n->isSequence) n->relative = relative;
  return Me();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> callback) {
  if (Node* n = Resolve()) n->onStart = std::move(callback);
  return Me();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> callback) {
  if (Node* n = Resolve()) n->onUpdate = std::move(callback);
  return Me();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
  if (Node* n = Resolve()) n->onComplete = std::move(callback);
  return Me();
}

template <class Self>
Self& TweenControl<Self>::OnKill(std::function<void()> callback) {
  if (Node* n = Resolve()) n->onKill = std::move(callback);
  return Me();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
  // Passes on whatever Resolve() returns, so the manager's Kill must accept null for a dead
  // handle. Complete() below relies on the same.
  Manager::Get().Kill(Resolve(), complete);
}

template <class Self>
void TweenControl<Self>::Complete() {
  Manager::Get().Complete(Resolve());
}

template <class Self>
void TweenControl<Self>::Pause() {
  if (Node* n = Resolve()) n->playing = false;
}

template <class Self>
void TweenControl<Self>::Play() {
  if (Node* n = Resolve()) n->playing = true;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
  return Resolve() != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
  Node* n = Resolve();
  // A nested tween also stops counting as playing once the root of its sequences is complete,
  // whatever its own flags say.
  return n && n->playing && !n->complete && !(n->parent && n->Root()->complete);
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
  Node* n = Resolve();
  // A nested node reports completion through completeFired and a free one through complete.
  // AwaitCompletion makes the same split, so change both together.
  return n && (n->parent ? n->completeFired : n->complete);
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
  Node* n = Resolve();
  if (!n) return 0;
  if (!includeLoops) return n->LoopDuration();
  // Endless loops are answered before FullDuration() is asked, as they have no finite length.
  if (n->Endless()) return -1;
  return float(n->FullDuration());
}

template <class Self>
float TweenControl<Self>::Elapsed() const {
  Node* n = Resolve();
  if (!n) return 0;
  // A nested node's time comes from lastTime, and a negative value there reads as nothing played
  // yet.
  if (n->parent) return std::max(0.0f, n->lastTime);
  return float(n->elapsed);
}

// The member templates are defined in this source file, so other files can link only against the
// handle types instantiated here.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// T is deduced from endValue alone, so lambdas convert to the getter and setter types. The getter
// is only stored here, not called, because the start value is read when the tween starts.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration) {
  auto* n = Manager::Get().Create<tween_internal::ValueTweener<T>>();
  n->getter = std::move(getter);
  n->setter = std::move(setter);
  n->endValue = endValue;
  n->duration = std::max(0.0f, duration);
  return Tween(n->slot, n->serial);
}

// One line for each type TweenValue admits. A type added to the concept needs its own line here,
// or calls with it will not link.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// ---- Sequence

namespace {

// The isSequence test is what makes the downcast valid; null passes through as null.
SequenceNode* AsSequence(Node* n) { return n && n->isSequence ? static_cast<SequenceNode*>(n) : nullptr; }

// A sequence takes no more parts once it has finished.
SequenceNode* Growable(Node* n) {
  SequenceNode* s = AsSequence(n);
  return s && !s->complete ? s : nullptr;
}

// A nested sequence that grew makes room for itself in the sequences around it.
void GrowParents(SequenceNode* s) {
  // Works from the inside out, so each outer level sees the new length of the one within. If a
  // nested sequence starts at 2 and its NestedDuration() grows to 3, a parent of length 4 becomes
  // 5. Durations only grow, and entries placed later keep their start times.
  for (SequenceNode* p = s->parent; p; s = p, p = p->parent) {
    for (const auto& e : p->entries)
      if (e.node == s) p->duration = std::max(p->duration, e.start + s->NestedDuration());
  }
}

}  // namespace

Sequence Sequence::Create() {
  auto* n = Manager::Get().Create<SequenceNode>();
  return Sequence(n->slot, n->serial);
}

Sequence& Sequence::Append(Tween tween) {
  SequenceNode* s = Growable(Resolve());
  Node* child = Manager::Get().ResolveLive(tween.RawSlot(), tween.RawSerial());
  if (s && child) {
    // Read before Nest, so lastTweenStart records where this tween begins even if nesting changes
    // the duration. When Nest refuses the tween, the old join point stays.
    float at = s->duration;
    if (Manager::Get().Nest(s, child, at)) s->lastTweenStart = at;
    GrowParents(s);
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  SequenceNode* s = Growable(Resolve());
  Node* child = Manager::Get().ResolveLive(tween.RawSlot(), tween.RawSerial());
  // Leaves lastTweenStart alone, so Joins in a row share one start: after an Append at 2, two
  // Joins both begin at 2.
  if (s && child && Manager::Get().Nest(s, child, s->lastTweenStart)) GrowParents(s);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  SequenceNode* s = Growable(Resolve());
  Node* child = Manager::Get().ResolveLive(tween.RawSlot(), tween.RawSerial());
  atSeconds = std::max(0.0f, atSeconds);
  if (s && child && Manager::Get().Nest(s, child, atSeconds)) {
    // Moves the join point even backwards: an Insert at 1 after an Append at 4 makes the next Join
    // start at 1.
    s->lastTweenStart = atSeconds;
    GrowParents(s);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A null node marks a callback entry. It takes no time, so the duration stays, the parents need
  // no growth, and the next Append starts at the same moment.
  if (SequenceNode* s = Growable(Resolve())) s->entries.push_back({s->duration, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceNode* s = Growable(Resolve())) {
    atSeconds = std::max(0.0f, atSeconds);
    s->entries.push_back({atSeconds, nullptr, std::move(callback)});
    // A callback past the end stretches the timeline: with length 2, a callback at 5 makes it 5,
    // and the next Append starts there.
    s->duration = std::max(s->duration, atSeconds);
    GrowParents(s);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceNode* s = Growable(Resolve())) {
    // A pause is not an entry, only extra length. The join point stays, so a Join after it still
    // starts with the last tween, before the pause.
    s->duration += std::max(0.0f, seconds);
    GrowParents(s);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  SequenceNode* s = Growable(Resolve());
  if (!s || seconds <= 0) return *this;
  // Entries, length and join point must shift together to keep their spacing. Entries at 0 and 2
  // with length 3, moved by 1, end up at 1 and 3 with length 4.
  for (auto& e : s->entries) e.start += seconds;
  s->duration += seconds;
  s->lastTweenStart += seconds;
  GrowParents(s);
  return *this;
}

// ---- Control by id

namespace Tweens {

namespace {

bool MatchesObject(const Node& n, int instanceId) {
  // 0 stands for no object. Without this test a null argument would match tweens whose target gave
  // no instance id.
  if (instanceId == 0) return false;
  return (n.id.kind == TweenId::Kind::Object && n.id.number == instanceId) ||
         (n.hasTarget && n.targetInstanceId == instanceId);
}

}  // namespace

// The predicate borrows the caller's characters, so it must not be kept beyond this call.
int Kill(std::string_view id, bool complete) {
  return Manager::Get().KillWhere(
      [id](const Node& n) { return n.id.kind == TweenId::Kind::String && n.id.text == id; }, complete);
}

int Kill(int id, bool complete) {
  // Int and object ids share the number field. The kind test keeps Kill(7) from hitting a tween
  // whose object id is 7.
  return Manager::Get().KillWhere([id](const Node& n) { return n.id.kind == TweenId::Kind::Int && n.id.number == id; },
                                  complete);
}

int Kill(const Object* idOrTarget, bool complete) {
  int instanceId = idOrTarget ? idOrTarget->GetInstanceID() : 0;
  return Manager::Get().KillWhere([instanceId](const Node& n) { return MatchesObject(n, instanceId); }, complete);
}

void KillAll(bool complete) { Manager::Get().KillAll(complete); }

bool IsTweening(std::string_view id) {
  return Manager::Get().AnyTweening(
      [id](const Node& n) { return n.id.kind == TweenId::Kind::String && n.id.text == id; });
}

bool IsTweening(int id) {
  return Manager::Get().AnyTweening(
      [id](const Node& n) { return n.id.kind == TweenId::Kind::Int && n.id.number == id; });
}

bool IsTweening(const Object* idOrTarget) {
  int instanceId = idOrTarget ? idOrTarget->GetInstanceID() : 0;
  return Manager::Get().AnyTweening([instanceId](const Node& n) { return MatchesObject(n, instanceId); });
}

void SetCapacity(int tweens, int sequences) { Manager::Get().SetCapacity(tweens, sequences); }

int ActiveCount() { return Manager::Get().ActiveCount(); }

}  // namespace Tweens

}  // namespace engine
