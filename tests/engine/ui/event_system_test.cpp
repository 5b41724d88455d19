/*
 * Feeds pointer and key input through the Input queue and checks which handlers run and in what
 * order. Down, MoveTo and Up only queue events; a world step then lets the event system work
 * through them, and the handlers add "tag:Event" entries to the log that gLog points at. The
 * recording components differ in the handler interfaces they implement, and that choice decides
 * which object takes a press, a click or a drag. Where only the hit matters, TopAt and RaycastAll
 * are asked directly, with no input queued.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

// Set only while an Events fixture is alive, and null otherwise, so the handlers test it before
// writing.
std::vector<std::string>* gLog = nullptr;

// Notes every pointer callback it receives as "tag:Event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
  PointerEventData last;

 private:
  void Note(const char* what, PointerEventData& e) {
    // Copies the event, because the reference belongs to the caller and the tests read the data
    // after the step has ended.
    last = e;
    if (gLog) gLog->push_back(tag_ + ":" + what);
  }
  std::string tag_;
};

// Only takes clicks, so presses bubble past it to find a press handler.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override {
    if (gLog) gLog->push_back("clickOnly:Click");
  }
};

// Presses and clicks, no drags.
class Presser : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  // Takes the tag by value and moves it in, so a temporary string is not copied again.
  explicit Presser(std::string tag) : tag_(std::move(tag)) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }

 private:
  void Note(const char* what) {
    if (gLog) gLog->push_back(tag_ + ":" + what);
  }
  std::string tag_;
};

class Events : public UiFixture {
 protected:
  // The log member is already constructed when this body runs, so the pointer is valid from the
  // start.
  Events() { gLog = &log; }
  // This body runs before the log and the base fixture with its world are destroyed, so a handler
  // called during that teardown finds null and not a dead vector.
  ~Events() override { gLog = nullptr; }

  // Several of these calls may precede one Step; their events are then handled in the order
  // queued, within a single frame.
  void Down(Vector2 p) { Input::PushPointer(PointerAction::Down, p); }
  void MoveTo(Vector2 p) { Input::PushPointer(PointerAction::Move, p); }
  void Up(Vector2 p) { Input::PushPointer(PointerAction::Up, p); }

  std::vector<std::string> log;
};

TEST_F(Events, TopmostTargetTakesThePressAndBlockerAtOrderThousandCatchesAll) {
  Canvas* panels = RootCanvas("Panels", 0);
  ImageAt("back", panels->GetTransform(), {0, 0, 1080, 1920})->GetGameObject()->AddComponent<Recorder>("back");
  Canvas* pop = NestedCanvas("Pop", panels->GetTransform(), true, 6);
  ImageAt("button", pop->GetTransform(), {100, 100, 200, 100})->GetGameObject()->AddComponent<Recorder>("button");
  // The UI manager's input lock: a transparent full-screen image whose group blocks
  // raycasts only while locked.
  Canvas* lock = RootCanvas("Blocker", 1000);
  Image* blockerImage = FullScreenImage("blocker", lock->GetTransform());
  // Full transparency does not stop an image from being hit. Only the group's flag below lets the
  // pointer through.
  blockerImage->SetColor(Color::Clear());
  auto* blockerGroup = lock->GetGameObject()->AddComponent<CanvasGroup>();
  blockerGroup->SetBlocksRaycasts(false);

  Tap({150, 150});
  Tap({700, 700});
  // The point (150, 150) lies in both images. The button's canvas sorts higher, so the button
  // takes the press and nothing is passed on to the one behind. Only the back image covers (700,
  // 700).
  EXPECT_EQ(log, (std::vector<std::string>{"button:Down", "button:Up", "button:Click", "back:Down", "back:Up",
                                           "back:Click"}));
  Input::PushPointer(PointerAction::Move, {150, 150});
  Step();
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject());

  // Drops the entries of the first two taps, so an empty log below means that the lock swallowed
  // the third.
  log.clear();
  blockerGroup->SetBlocksRaycasts(true);
  Tap({150, 150});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(TopAt({150, 150}), "blocker");
  // The blocker has no handlers, yet it still counts as UI under the pointer.
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
  // Lists every hit from front to back, so the blocker at index 0 hides the other two without
  // removing them.
  std::vector<UIRaycastResult> all = eventSystem->RaycastAll({150, 150});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].gameObject->GetName(), "button");
  EXPECT_EQ(all[2].gameObject->GetName(), "back");
}

TEST_F(Events, CanvasGroupsAndRaycastFlagsDecideWhatIsHit) {
  Canvas* root = RootCanvas("Root");
  ImageAt("below", root->GetTransform(), {0, 0, 500, 500});
  GameObject* panel = Box("Panel", root->GetTransform(), {0, 0, 500, 500});
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* top = ImageAt("top", panel->GetTransform(), {0, 0, 500, 500});
  GameObject* island = Box("Island", panel->GetTransform(), {300, 300, 100, 100});
  auto* islandGroup = island->AddComponent<CanvasGroup>();
  islandGroup->SetIgnoreParentGroups(true);
  ImageAt("islandImage", island->GetTransform(), {0, 0, 100, 100});

  struct Case {
    bool blocks, raycastTarget, inactive;
    std::string at100, at350;
  };
  // The point (100, 100) lies in "below" and "top"; (350, 350) also lies in the island. The
  // raycast flag affects only its own image, and ignoring parent groups does not save the island
  // when the panel is inactive.
  const Case cases[] = {
      {true, true, false, "top", "islandImage"},
      {false, true, false, "below", "islandImage"},  // the island ignores its parents
      {true, false, false, "below", "islandImage"},
      {true, true, true, "below", "below"},
  };
  for (const Case& c : cases) {
    // Each row sets all three switches, so no row depends on what an earlier one left.
    group->SetBlocksRaycasts(c.blocks);
    top->SetRaycastTarget(c.raycastTarget);
    panel->SetActive(!c.inactive);
    EXPECT_EQ(TopAt({100, 100}), c.at100);
    EXPECT_EQ(TopAt({350, 350}), c.at350);
  }
}

TEST_F(Events, MasksClipHits) {
  Canvas* root = RootCanvas("Root");
  GameObject* view = Box("View", root->GetTransform(), {100, 100, 300, 300});
  view->AddComponent<RectMask2D>();
  ImageAt("row", view->GetTransform(), {0, 200, 300, 400});  // pokes out above the view
  // The row spans 300..700 in height and the view ends at 400, so 350 is inside both and 450 only
  // inside the row.
  EXPECT_EQ(TopAt({200, 350}), "row");
  EXPECT_EQ(TopAt({200, 450}), "");  // drawn there? no: clipped, and not hit either
}

TEST_F(Events, ClickNeedsReleaseOnThePressedObject) {
  Canvas* root = RootCanvas("Root");
  ImageAt("a", root->GetTransform(), {0, 0, 200, 200})->GetGameObject()->AddComponent<Presser>("a");
  ImageAt("b", root->GetTransform(), {400, 0, 200, 200})->GetGameObject()->AddComponent<Presser>("b");
  GameObject* parent = Box("parent", root->GetTransform(), {0, 600, 400, 200});
  parent->AddComponent<ClickOnly>();
  // This image is what the pointer hits. It has no handler of its own, so the click goes up to its
  // parent.
  ImageAt("childImage", parent->GetTransform(), {0, 0, 100, 100});

  struct Case {
    const char* name;
    Vector2 down, move, up;
    std::vector<std::string> expected;
  };
  // The release is reported to the object that was pressed, wherever the pointer is by then: in
  // the second row "a" still gets its Up, and "b" gets nothing. A press on empty space claims no
  // object, so releasing over "a" later does nothing either.
  const Case cases[] = {
      {"same object", {50, 50}, {60, 60}, {100, 100}, {"a:Down", "a:Up", "a:Click"}},
      {"released on another", {50, 50}, {450, 50}, {450, 50}, {"a:Down", "a:Up"}},
      {"pressed elsewhere", {800, 800}, {50, 50}, {50, 50}, {}},
      // Without a press handler the click handler up the hierarchy takes the press.
      {"bubbles to a parent", {50, 650}, {50, 650}, {50, 650}, {"clickOnly:Click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // Press, move and release all arrive in one frame, and none of them may be merged or lost.
    Down(c.down);
    MoveTo(c.move);
    Up(c.up);
    Step();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(Events, DragEventsComeInOrder) {
  Canvas* root = RootCanvas("Root");
  auto* piece = ImageAt("piece", root->GetTransform(), {0, 0, 200, 200})->GetGameObject()->AddComponent<Recorder>("piece");
  eventSystem->SetPixelDragThreshold(10);

  Down({100, 100});
  MoveTo({105, 100});  // below the threshold: no drag yet
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"piece:Down"}));
  // Now 30 pixels from the press, past the threshold of 10. This one move yields both BeginDrag
  // and the first Drag; the move to (300, 150) yields the second, and the release adds none.
  MoveTo({130, 100});
  Step();
  MoveTo({300, 150});
  Up({300, 150});
  Step();
  // The piece handles both the press and the drag, so dragging keeps its press; the
  // release lands outside it, so there is no click.
  EXPECT_EQ(log, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Drag", "piece:Drag", "piece:Up",
                                           "piece:EndDrag"}));
  // The press position stays where the pointer went down, although the drag began only later.
  EXPECT_EQ(piece->last.pressPosition, (Vector2{100, 100}));
  EXPECT_EQ(piece->last.position, (Vector2{300, 150}));
}

TEST_F(Events, DragTakenByAParentCancelsTheChildsPress) {
  Canvas* root = RootCanvas("Root");
  GameObject* list = Box("list", root->GetTransform(), {0, 0, 500, 500});
  list->AddComponent<Image>();
  list->AddComponent<Recorder>("list");
  // A button inside does not drag, so the drag bubbles to the list.
  auto* button = ImageAt("button", list->GetTransform(), {0, 0, 200, 200})->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Down({100, 100});
  // At 80 pixels from the press the drag starts. The button cannot take it, so it goes to the list
  // and the button's press is dropped.
  MoveTo({100, 180});
  // The distance to the press is 0 again, but a drag that has begun goes on, so the list gets a
  // second Drag. Had the press survived, the release here would count as a click.
  MoveTo({100, 100});  // back over the button before the release
  Up({100, 100});
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  // The list gets no Down or Up, although it handles both, because the press went to the button in
  // front of it.
  EXPECT_EQ(log, (std::vector<std::string>{"list:BeginDrag", "list:Drag", "list:Drag", "list:EndDrag"}));
}

TEST_F(Events, WorldGetsWhatTheUiLeavesFree) {
  Canvas* root = RootCanvas("Root");
  ImageAt("hud", root->GetTransform(), {0, 1700, 1080, 220});
  auto* good = GameObject::Create("good");
  good->AddComponent<Recorder>("good");
  auto* shelf = GameObject::Create("shelf");
  good->GetTransform()->SetParent(shelf->GetTransform());
  // The raycaster answers for as long as the returned registration exists. Holding it in an
  // optional lets the test end it early with reset().
  std::optional<EventSystem::WorldRaycasterRegistration> reg = EventSystem::SetWorldRaycaster([&](Vector2 p) {
    // A default WorldHit means that the ray met nothing. A hit carries the object and the point,
    // here screen pixels divided by 100, so (500, 500) becomes (5, 5, 0.12).
    return p.y < 1000 ? WorldHit{good, Vector3{p.x / 100, p.y / 100, 0.12f}} : WorldHit{};
  });

  Tap({500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"good:Down", "good:Up", "good:Click"}));
  auto* recorder = good->GetComponent<Recorder>();
  EXPECT_EQ(recorder->last.worldPosition, (Vector3{5, 5, 0.12f}));
  // The object that was hit is reported itself, not the shelf above it in the hierarchy.
  EXPECT_EQ(recorder->last.pointerEnter.Get(), good);

  log.clear();
  Tap({500, 1800});  // the HUD covers the world
  Tap({500, 1200});  // nothing there
  EXPECT_TRUE(log.empty());

  reg.reset();  // unplugged: the world no longer answers
  Tap({500, 500});
  EXPECT_TRUE(log.empty());
}

TEST_F(Events, BackKeyLastsOneFrame) {
  EXPECT_FALSE(EventSystem::BackKeyPressedThisFrame());
  // Two presses in one frame count as one. The second is not held back for the next frame, where
  // the flag has to be false again.
  Input::PushBackKey();
  Input::PushBackKey();
  Step();
  EXPECT_TRUE(EventSystem::BackKeyPressedThisFrame());
  Step();
  EXPECT_FALSE(EventSystem::BackKeyPressedThisFrame());
}

TEST_F(Events, SingleTouchModeIgnoresOtherFingers) {
  Canvas* root = RootCanvas("Root");
  ImageAt("a", root->GetTransform(), {0, 0, 500, 500})->GetGameObject()->AddComponent<Recorder>("a");
  Input::PushPointer(PointerAction::Down, {100, 100}, 1);  // queued while multi-touch was on
  // The press above is still waiting in the queue, and switching the mode keeps it from being
  // delivered too.
  Input::SetMultiTouchEnabled(false);
  Input::PushPointer(PointerAction::Up, {100, 100}, 1);
  Step();
  EXPECT_TRUE(log.empty());
  Input::SetMultiTouchEnabled(true);
  Tap({100, 100});
  // A full Down, Up and Click: the finger dropped earlier leaves no half-finished press behind.
  EXPECT_EQ(log.size(), 3u);
}

// Destroys its own object when pressed.
class SelfDestruct : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
  // The object goes while its own press is being handled, so the release that follows must not
  // turn into a click on it.
  void OnPointerDown(PointerEventData&) override { Destroy(GetGameObject()); }
  void OnPointerClick(PointerEventData&) override {
    if (gLog) gLog->push_back("destroyed object clicked");
  }
};

TEST_F(Events, HandlersMayDestroyWhatTheyTouch) {
  Canvas* root = RootCanvas("Root");
  ImageAt("bomb", root->GetTransform(), {0, 0, 500, 500})->GetGameObject()->AddComponent<SelfDestruct>();
  // The event system itself goes in the middle of a frame's queue.
  auto* killer = ImageAt("killer", root->GetTransform(), {600, 0, 400, 400})->GetGameObject()->AddComponent<Button>();
  // Destroys the event system's object from inside a click that this same event system is
  // delivering.
  killer->onClick.AddListener([&] { Destroy(eventSystem->GetGameObject()); });
  Tap({100, 100});
  // The log would hold an entry if the click had still reached the destroyed object.
  EXPECT_TRUE(log.empty());
  Tap({700, 100});
  Tap({700, 100});  // no event system now: nothing happens, nothing breaks
  EXPECT_EQ(EventSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine::ui_test
