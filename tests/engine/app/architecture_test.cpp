/*
 * Exercises a service container through a singleton test application whose start-up each test
 * supplies as a callback. The first call to TestApp::Interface() creates the container, runs that
 * callback through Init, and then initialises the registered models and systems. The service
 * doubles note their initialisation or destruction in one shared journal, so order is checked by
 * comparing whole journals. The container, the callback and the journal are static, so the fixture
 * clears them around each test, and a test must set onInit before its first Interface() call or
 * view lookup.
 */
#include "engine/app/architecture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/log.h"

namespace {

using engine::ServiceRole;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The hook and the counter are static because the object is created inside Interface(), where a
// test has no instance to configure yet. With no hook set, Init registers nothing.
class TestApp : public engine::Architecture<TestApp> {
 public:
  static inline std::function<void(TestApp&)> onInit;
  static inline int initCalls = 0;

 protected:
  void Init() override {
    ++initCalls;
    if (onInit) onInit(*this);
  }
};

class TestView : public engine::IController {
 public:
  // Going through Interface() means that a mere lookup from a view can be what creates the
  // container.
  engine::IArchitecture& GetArchitecture() const override { return TestApp::Interface(); }
};

class IStore : public engine::IUtility {
 public:
  virtual int Read() const = 0;
};

class MemoryStore : public IStore {
 public:
  // The value 7 differs from both the starting 0 of CoinModel::coins and the -1 it takes without a
  // store, so a test can tell which path ran.
  int Read() const override { return 7; }
  ~MemoryStore() override { Journal().push_back("~MemoryStore"); }
};

class Loader : public engine::IUtility {};

struct ScoreEvent {
  int amount = 0;
};

// A model that reads the store at initialisation and can send events.
class CoinModel : public engine::IModel {
 public:
  explicit CoinModel(std::string name = "CoinModel") : name_(std::move(name)) {}
  ~CoinModel() override { Journal().push_back("~" + name_); }
  void Init() override {
    // Asks by the interface, so the store must have been registered under IStore. A missing store
    // gives null and leaves coins at -1 instead of failing.
    const IStore* store = GetUtility<IStore>();
    coins = store != nullptr ? store->Read() : -1;
    Journal().push_back(name_ + ".Init");
  }
  void Add(int amount) {
    // The total changes before the event goes out, so a handler that reads the model sees the new
    // count.
    coins += amount;
    SendEvent(ScoreEvent{amount});
  }
  int coins = 0;

 private:
  std::string name_;
};

class LevelModel : public engine::IModel {
 public:
  void Init() override { Journal().push_back("LevelModel.Init"); }
};

// A system that checks the models are ready and listens to the bus.
class QuestSystem : public engine::ISystem {
 public:
  ~QuestSystem() override { Journal().push_back("~QuestSystem"); }
  void Init() override {
    const CoinModel* coins = GetModel<CoinModel>();
    const LevelModel* level = GetModel<LevelModel>();
    // Reads the models while the system itself initialises: it is true only if both are registered
    // and the model pass has already reached them.
    sawModelsReady = coins != nullptr && coins->Initialized() && level != nullptr && level->Initialized();
    // The token is kept in a member because dropping it would end the registration at once. The
    // handler captures this, so the registration must not last longer than the system.
    score_ = RegisterEvent<ScoreEvent>([this](const ScoreEvent& e) { received += e.amount; });
    Journal().push_back("QuestSystem.Init");
    // Runs after the journal entry and after sawModelsReady is set, so whatever the hook registers
    // shows up later in the journal and cannot change that flag.
    if (onInit) onInit(*this);
  }
  bool sawModelsReady = false;
  int received = 0;
  std::function<void(QuestSystem&)> onInit;

 private:
  engine::Subscription score_;
};

class GameSystem : public engine::ISystem {
 public:
  void Init() override { Journal().push_back("GameSystem.Init"); }
};

class AudioSystem : public engine::ISystem {
 public:
  // Only borrows the loader; the container owns it.
  explicit AudioSystem(Loader* loader) : loader(loader) {}
  void Init() override { Journal().push_back("AudioSystem.Init"); }
  Loader* loader;
};

class ArchitectureTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    // The container goes first, because destroying its services writes to the journal. Clearing
    // the journal last keeps those entries out of the next test.
    TestApp::ResetForTests();
    TestApp::onInit = nullptr;
    TestApp::initCalls = 0;
    Journal().clear();
  }
};

TEST_F(ArchitectureTest, StartUpRegistersThenInitialisesModelsInOrderThenSystems) {
  std::vector<std::string> journalAfterInit;
  TestApp::onInit = [&](TestApp& app) {
    // Deliberately interleaved: the passes go by role, not by position alone.
    app.RegisterUtility(std::make_unique<Loader>());
    // The explicit type argument makes IStore the key. Left to deduction, the key would be
    // MemoryStore and the lookup in CoinModel::Init would find nothing.
    app.RegisterUtility<IStore>(std::make_unique<MemoryStore>());
    app.RegisterSystem(std::make_unique<QuestSystem>());
    app.RegisterModel(std::make_unique<CoinModel>());
    app.RegisterSystem(std::make_unique<GameSystem>());
    app.RegisterModel(std::make_unique<LevelModel>());
    // Copied while Init is still running, so it is empty only if registering a service does not
    // initialise it.
    journalAfterInit = Journal();
  };

  engine::IArchitecture& app = TestApp::Interface();

  EXPECT_TRUE(journalAfterInit.empty()) << "Init only registers";
  // QuestSystem was registered before both models, yet they come first; within each role the
  // registration order holds.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"CoinModel.Init", "LevelModel.Init", "QuestSystem.Init",
                                                 "GameSystem.Init"}));
  EXPECT_TRUE(app.GetSystem<QuestSystem>()->sawModelsReady);
  EXPECT_EQ(app.GetModel<CoinModel>()->coins, 7) << "a model reads utilities at initialisation";

  // The registration order is one sequence across all roles, unlike the initialisation order, and
  // it shows the store under its interface key.
  const std::vector<std::pair<std::type_index, ServiceRole>> expected = {
      {typeid(Loader), ServiceRole::Utility},      {typeid(IStore), ServiceRole::Utility},
      {typeid(QuestSystem), ServiceRole::System},  {typeid(CoinModel), ServiceRole::Model},
      {typeid(GameSystem), ServiceRole::System},   {typeid(LevelModel), ServiceRole::Model},
  };
  const auto order = app.RegistrationOrder();
  ASSERT_EQ(order.size(), expected.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i].key, expected[i].first) << i;
    EXPECT_EQ(order[i].role, expected[i].second) << i;
  }

  // Under an interface key the service is found by the interface only.
  ASSERT_NE(app.GetUtility<IStore>(), nullptr);
  EXPECT_EQ(app.GetUtility<IStore>()->Read(), 7);
  EXPECT_EQ(app.GetUtility<MemoryStore>(), nullptr);

  // Later requests neither rebuild nor re-initialise.
  EXPECT_EQ(&TestApp::Interface(), &app);
  EXPECT_EQ(TestApp::initCalls, 1);
  // Two models and two systems make four entries; a repeated pass would have added more.
  EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(ArchitectureTest, InstanceIsStoredBeforeInitSoLookupsDuringInitWork) {
  engine::IArchitecture* seenInInit = nullptr;
  TestApp::onInit = [&](TestApp& app) {
    // Called again while the first call is still inside Init. If the instance were stored only
    // after Init returned, this would start another creation, which would call Init again, and so
    // on.
    seenInInit = &TestApp::Interface();
    app.RegisterUtility(std::make_unique<Loader>());
    // As the audio system is built with the loader fetched back from the container.
    app.RegisterSystem(std::make_unique<AudioSystem>(TestApp::Interface().GetUtility<Loader>()));
  };

  engine::IArchitecture& app = TestApp::Interface();

  EXPECT_EQ(seenInInit, &app);
  EXPECT_EQ(TestApp::initCalls, 1);
  ASSERT_NE(app.GetSystem<AudioSystem>(), nullptr);
  EXPECT_NE(app.GetSystem<AudioSystem>()->loader, nullptr);
  EXPECT_EQ(app.GetSystem<AudioSystem>()->loader, app.GetUtility<Loader>());
}

TEST_F(ArchitectureTest, FirstRequestFromAViewCreatesTheContainer) {
  TestApp::onInit = [](TestApp& app) { app.RegisterModel(std::make_unique<LevelModel>()); };
  TestView view;

  // No Interface() call comes before this. The lookup creates the container and finishes start-up
  // before it answers, so the model is already initialised when the view gets it.
  LevelModel* level = view.GetModel<LevelModel>();

  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->Initialized());
  EXPECT_EQ(TestApp::initCalls, 1);
  EXPECT_EQ(view.GetSystem<GameSystem>(), nullptr);
  EXPECT_EQ(view.GetUtility<Loader>(), nullptr);
}

TEST_F(ArchitectureTest, ServicesRegisteredAfterInitAreInitialisedAtOnceOrByTheirPass) {
  TestApp::onInit = [](TestApp& app) {
    app.RegisterModel(std::make_unique<CoinModel>());
    auto quests = std::make_unique<QuestSystem>();
    // Registered during the system pass: the model pass is over, so at once.
    quests->onInit = [](QuestSystem& self) {
      // RegisterModel has to initialise the model before it returns, which is why
      // "LevelModel.Init" stands before "after late model" in the journal.
      self.GetArchitecture().RegisterModel(std::make_unique<LevelModel>());
      Journal().push_back("after late model");
    };
    app.RegisterSystem(std::move(quests));
  };

  engine::IArchitecture& app = TestApp::Interface();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"CoinModel.Init", "QuestSystem.Init", "LevelModel.Init",
                                                 "after late model"}));
  EXPECT_FALSE(app.GetSystem<QuestSystem>()->sawModelsReady) << "the level model came later";

  Journal().clear();
  // Start-up is complete here, so no later pass would pick the system up; the call itself has to
  // initialise it.
  app.RegisterSystem(std::make_unique<GameSystem>());
  EXPECT_EQ(Journal(), std::vector<std::string>{"GameSystem.Init"});
  EXPECT_TRUE(app.GetSystem<GameSystem>()->Initialized());
}

TEST_F(ArchitectureTest, ASecondRegistrationReplacesTheFirst) {
  // Kept only to compare addresses; it is never dereferenced.
  CoinModel* first = nullptr;
  TestApp::onInit = [&](TestApp& app) {
    auto model = std::make_unique<CoinModel>("first");
    first = model.get();
    app.RegisterModel(std::move(model));
    app.RegisterModel(std::make_unique<CoinModel>("second"));
  };

  engine::IArchitecture& app = TestApp::Interface();
  EXPECT_EQ(Journal(), std::vector<std::string>{"second.Init"}) << "a replaced service is not initialised";
  CoinModel* second = app.GetModel<CoinModel>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The second registration takes over the key's entry, so the order lists one service, not two.
  EXPECT_EQ(app.RegistrationOrder().size(), 1u);

  // Replacing after start-up: the newcomer is initialised, the old one stays alive.
  Journal().clear();
  app.RegisterModel(std::make_unique<CoinModel>("third"));
  EXPECT_EQ(Journal(), std::vector<std::string>{"third.Init"});
  EXPECT_EQ(second->coins, -1) << "no store registered; still readable, the container keeps it";
  EXPECT_NE(app.GetModel<CoinModel>(), second);
}

TEST_F(ArchitectureTest, AbsentOrEmptyServicesYieldNull) {
  // Must exist before Interface() runs, because the empty registration is reported during
  // start-up.
  engine::LogCapture logs;
  TestApp::onInit = [](TestApp& app) { app.RegisterModel(std::unique_ptr<CoinModel>()); };

  engine::IArchitecture& app = TestApp::Interface();

  EXPECT_EQ(app.GetModel<CoinModel>(), nullptr);
  EXPECT_EQ(app.GetSystem<QuestSystem>(), nullptr);
  EXPECT_EQ(app.GetUtility<IStore>(), nullptr);
  EXPECT_TRUE(app.RegistrationOrder().empty());
  EXPECT_TRUE(logs.Contains("empty service", engine::LogLevel::Error));
}

TEST_F(ArchitectureTest, AServiceOutsideTheContainerFailsLoudly) {
  // Never registered, so it has no container to ask. That case throws, while a service merely
  // absent from a container yields null.
  CoinModel loose;
  EXPECT_THROW(loose.GetUtility<IStore>(), std::logic_error);
}

TEST_F(ArchitectureTest, RolesShareOneEventBus) {
  TestApp::onInit = [](TestApp& app) {
    app.RegisterModel(std::make_unique<CoinModel>());
    app.RegisterSystem(std::make_unique<QuestSystem>());
  };
  TestView view;
  std::vector<int> viewSaw;
  // This registration is what creates the container, so the quest system has subscribed by the
  // time it returns. The token must stay in scope until the last send.
  engine::Subscription token =
      view.RegisterEvent<ScoreEvent>([&](const ScoreEvent& e) { viewSaw.push_back(e.amount); });

  engine::IArchitecture& app = TestApp::Interface();
  app.GetModel<CoinModel>()->Add(5);
  // Without an argument a default ScoreEvent is sent, with amount 0; it reaches the view as the
  // middle entry.
  app.SendEvent<ScoreEvent>();
  app.SendEvent(ScoreEvent{2});

  // The sum 5 + 0 + 2 of the three events; no store is registered here, so it has nothing to do
  // with the store's 7.
  EXPECT_EQ(app.GetSystem<QuestSystem>()->received, 7);
  EXPECT_EQ(viewSaw, (std::vector<int>{5, 0, 2}));
}

TEST_F(ArchitectureTest, ResetDestroysServicesNewestFirstAndTokensSurviveIt) {
  TestApp::onInit = [](TestApp& app) {
    app.RegisterUtility<IStore>(std::make_unique<MemoryStore>());
    app.RegisterModel(std::make_unique<CoinModel>("old"));
    app.RegisterModel(std::make_unique<CoinModel>());
    app.RegisterSystem(std::make_unique<QuestSystem>());
  };
  TestView view;
  engine::Subscription outliving = view.RegisterEvent<ScoreEvent>([](const ScoreEvent&) {});
  // Drops the start-up entries, so what follows can only come from the reset.
  Journal().clear();

  TestApp::ResetForTests();

  // Exactly the reverse of registration. The replaced model "old" is still in its own place, which
  // shows that it lived until the reset and was not destroyed when its successor arrived.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"~QuestSystem", "~CoinModel", "~old", "~MemoryStore"}));
  outliving.UnRegister();  // the bus is gone; must be harmless

  // The next request starts afresh.
  TestApp::onInit = nullptr;
  EXPECT_EQ(TestApp::Interface().GetModel<CoinModel>(), nullptr);
  // ResetForTests leaves this counter alone; the view's registration caused the first Init and the
  // request above the second.
  EXPECT_EQ(TestApp::initCalls, 2);
}

}  // namespace
