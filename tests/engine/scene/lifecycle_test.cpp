/*
 * Pins down the order and timing of component callbacks, the life of objects and their handles,
 * and the arithmetic of transforms and layout. Recorder components append "tag:callback" to a
 * shared log, and the tests compare that log after creating objects, stepping the World or
 * destroying things. Objects are created without naming a World, so the fixture's World has to
 * exist first. Creation and activation act at once, while Start, Update and LateUpdate wait for
 * World::Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Points at the running test's log and is null between tests, so callbacks that arrive then are
// dropped.
std::vector<std::string>* gLog = nullptr;

// Writes each lifecycle callback to the log as it happens. The tag tells several recorders apart.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  std::string tag_;
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    if (gLog) gLog->push_back(tag_ + ":" + what);
  }
};

// Looks up a sibling in Awake: only works when all components exist first.
class NeedsSibling : public Component {
 public:
  bool found = false;

 protected:
  void Awake() override { found = GetComponent<Recorder>() != nullptr; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  // The members, World included, are destroyed after TearDown, so callbacks from that cleanup find
  // no log and add nothing.
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  World world;
};

}  // namespace

// Awake and OnEnable run inside AddComponent, Start just before the first Update. The step taken
// while inactive logs nothing, and reactivation brings OnEnable without a second Awake. Destroy
// sends OnDisable and OnDestroy immediately, without another step.
TEST_F(SceneTest, LifecycleOrderAcrossFrames) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  log.clear();
  world.Step(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
  log.clear();
  go->SetActive(false);
  world.Step(1 / 60.f);
  go->SetActive(true);
  Destroy(go);
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

// A component added under an inactive parent gets no callback at all, although its own object
// counts as active. Activating the parent then delivers Awake and OnEnable together.
TEST_F(SceneTest, InactiveObjectWakesOnFirstActivation) {
  auto* parent = GameObject::Create("P");
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->GetTransform());
  auto* r = child->AddComponent<Recorder>("c");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  world.Step(0.1f);
  EXPECT_EQ(r->updates, 0);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  world.Step(0.1f);
  EXPECT_EQ(r->updates, 1);
}

TEST_F(SceneTest, DisabledComponentAwakesButDoesNotEnableOrUpdate) {
  auto* go = GameObject::Create("A");
  {
    // Without the scope, AddComponent would run OnEnable before SetEnabled(false) could take
    // effect. The scope holds the callbacks back until it ends.
    World::ConstructionScope scope;
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
  }
  world.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake"}));
}

TEST_F(SceneTest, DestroyKillsHandlesAtOnceAndFreesAtFrameEnd) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->GetTransform());
  auto* comp = child->AddComponent<Recorder>("c");
  Handle<GameObject> hp(parent), hc(child);
  Handle<Recorder> hr(comp);
  // Taken after all objects exist and before Destroy, so a drop in the count can come only from
  // freeing them.
  size_t liveBefore = ObjectRegistry::LiveCount();
  Destroy(parent);
  // Handles to the parent, the child and its component all go empty at once, while the raw
  // pointers still refer to live memory until the next step.
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore) << "memory lives until the end of the frame";
  EXPECT_EQ(GameObject::Find("P"), nullptr);
  world.Step(0.f);
  EXPECT_LT(ObjectRegistry::LiveCount(), liveBefore);
  // A new object may reuse the slot, never the generation.
  auto* fresh = GameObject::Create("N");
  // The old handle must stay empty even if the new object sits in the same slot, since the
  // generation no longer matches.
  EXPECT_FALSE(hp);
  EXPECT_TRUE(Handle<GameObject>(fresh));
}

TEST_F(SceneTest, DestroyDuringUpdateIsSafe) {
  // Destroys another object and then its own from inside Update, while the world is going through
  // its components. Reading the victim through a handle keeps a second visit from touching a freed
  // object.
  struct Killer : Component {
    Handle<GameObject> victim;
    void Update() override {
      if (auto* v = victim.Get()) Destroy(v);
      Destroy(GetGameObject());
    }
  };
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* rb = b->AddComponent<Recorder>("b");
  (void)rb;
  a->AddComponent<Killer>()->victim = b;
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(world.Roots().size(), 0u);
}

TEST_F(SceneTest, ConstructionScopeDefersAwakeUntilAllComponentsExist) {
  NeedsSibling* probe = nullptr;
  {
    World::ConstructionScope scope;
    auto* go = GameObject::Create("T");
    probe = go->AddComponent<NeedsSibling>();
    go->AddComponent<Recorder>("t");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_TRUE(probe->found);
}

TEST_F(SceneTest, ReparentKeepsWorldPosition) {
  auto* a = GameObject::Create("A");
  a->GetTransform()->SetPosition({10, 0, 0});
  a->GetTransform()->SetLocalScale({2, 2, 2});
  auto* b = GameObject::Create("B");
  b->GetTransform()->SetPosition({12, 4, 0});
  // Reparenting keeps the world position by default. With the parent at x 10 and scale 2, world x
  // 12 becomes local x (12 - 10) / 2 = 1.
  b->GetTransform()->SetParent(a->GetTransform());
  Vector3 p = b->GetTransform()->Position();
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 1, 1e-4);
  // Passing false keeps the local position instead, so without a parent the local x of 1 becomes
  // the world x.
  b->GetTransform()->SetParent(nullptr, false);
  EXPECT_NEAR(b->GetTransform()->Position().x, 1, 1e-4);
}

TEST_F(SceneTest, FindByPathAndSiblingOrder) {
  auto* root = GameObject::Create("UI");
  auto* top = GameObject::Create("Top", root->GetTransform());
  GameObject::Create("Play", top->GetTransform());
  auto* quit = GameObject::Create("Quit", top->GetTransform());
  EXPECT_EQ(GameObject::Find("UI/Top/Quit"), quit);
  EXPECT_EQ(root->GetTransform()->Find("Top/Missing"), nullptr);
  // Changes the order among siblings but not the hierarchy, so the path stays the same.
  quit->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(top->GetTransform()->GetChild(0), quit->GetTransform());
  EXPECT_EQ(quit->GetTransform()->Path(), "UI/Top/Quit");
  quit->SetActive(false);
  // Find passes over inactive objects, so null does not prove that the object is gone.
  EXPECT_EQ(GameObject::Find("UI/Top/Quit"), nullptr);
}

TEST_F(SceneTest, RectTransformLayout) {
  auto* canvas = GameObject::CreateUI("Canvas");
  auto* rt = canvas->GetRectTransform();
  rt->SetSizeDelta({1080, 1920});
  auto* child = GameObject::CreateUI("Panel", rt);
  auto* c = child->GetRectTransform();
  c->StretchToParent();
  EXPECT_EQ(c->Size(), Vector2(1080, 1920));
  // The offsets move the edges inwards from the parent's: 1080 - 10 - 30 = 1040 wide and 1920 - 20
  // - 40 = 1860 high.
  c->SetOffsetMin({10, 20});
  c->SetOffsetMax({-30, -40});
  EXPECT_EQ(c->Size(), Vector2(1040, 1860));
  // Bottom-left anchored button: its pivot sits at the anchored position from the corner.
  auto* btn = GameObject::CreateUI("Btn", rt)->GetRectTransform();
  btn->SetAnchors({0, 0}, {0, 0});
  btn->SetPivot({0, 0});
  btn->SetAnchoredPosition({50, 60});
  btn->SetSizeDelta({200, 100});
  Vector3 corners[4];
  btn->GetWorldCorners(corners);
  // The canvas is centred on the origin, so its lower left corner is (-540, -960). The button
  // spans x -490 to -290 and y -900 to -800. Corner 0 is the lower left and corner 2 the upper
  // right.
  EXPECT_NEAR(corners[0].x, -540 + 50, 1e-3);
  EXPECT_NEAR(corners[0].y, -960 + 60, 1e-3);
  EXPECT_NEAR(corners[2].x, -540 + 250, 1e-3);
  EXPECT_TRUE(btn->ContainsWorldPoint({-540 + 100, -960 + 100}));
  EXPECT_FALSE(btn->ContainsWorldPoint({0, 0}));
}

TEST_F(SceneTest, TimeScaleAndDelayedDestroy) {
  Time::SetTimeScale(0.5f);
  auto* go = GameObject::Create("Temp");
  Handle<GameObject> h(go);
  // The delay runs in scaled time. At scale 0.5 a step of 0.2 counts as 0.1, so the object
  // outlives the first step and goes in the second.
  Destroy(go, 0.2f);
  world.Step(0.2f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
  EXPECT_TRUE(h);
  world.Step(0.2f);
  EXPECT_FALSE(h);
  EXPECT_EQ(Time::FrameCount(), 2);
}
