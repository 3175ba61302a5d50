// The race scene on the real game: booted through the Loading scene on a temporary data folder
// with its real encrypted database, the stage built from the masters, and played as a player
// plays it: the start button through the UI event system, the steering through the on-screen
// stick dragged with the pointer.
#include "content/scenes/InGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/goal/GoalTemplates.h"
#include "content/race/FieldTemplates.h"
#include "content/race/ShapeBuilder.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/StageContentEntity.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePresenter.h"
#include "game/ingame/InGameView.h"
#include "game/ingame/RaceWords.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/goal/BaseChallenge.h"
#include "game/race/goal/Field.h"
#include "game/race/goal/Goal.h"
#include "game/race/goal/Judge.h"
#include "game/race/item/Item.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/StageService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The path names the objects from the popup manager down. Tests use it both to see whether the
// game-over dialog is there, since the lookup gives null until then, and to read its words.
constexpr const char* kGameOverOutcome = "ZorvPopupManager/Root/GameOverPopup/Window/OutcomeText";

// The double literal keeps this from being an integer division, which would give 0 and make
// StepUntil divide by zero. Counts of frames in the tests rest on it: Step(30) is half a second of
// game time, Step(60) a whole one.
constexpr double kFrame = 1 / 60.0;
// A stage of our own for the played races: plain gimmick zones anyone can walk through, so the
// race is decided by the runners alone.
constexpr int32_t kTestStageId = 900;
// TestStage takes a master row that already has this id for its own plain zone and adds none, so
// the id must stay clear of the shipped gimmicks.
constexpr int32_t kPlainGimmickId = 900;
// The name ties two places together: Boot registers the prefab under the gimmick path plus this
// name, and TestStage writes the same name into the gimmick row. If they differ, the row points to
// no prefab.
constexpr const char* kPlainGimmickName = "TestPlainZone";
// The floor runs from z = 0 to 6, and the two trigger boxes stand half a unit inside its ends, at
// 0.5 and 5.5.
constexpr float kPlainZoneLength = 6.0f;

// A gimmick zone with nothing to do in it: its start and its end, on a floor.
void BuildPlainZone(engine::GameObject& root) {
  auto* gimmick = root.AddComponent<Gimmick>();
  // The box is placed by its centre, so y = -0.25 with a height of 0.5 puts the walking surface at
  // 0. Its width of 6 is more than the 4 or 5 units between neighbouring lanes in these tests, so
  // the floors of adjacent zones overlap and leave no gap.
  engine::GameObject* floor =
      ShapeBuilder::AddShape(root, "Floor", {0, -0.25f, kPlainZoneLength / 2}, {6.0f, 0.5f, kPlainZoneLength}, nullptr);
  ShapeBuilder::MakeSolid(*floor);
  engine::GameObject* start = ShapeBuilder::AddGroup(root, "Start", {0, 0, 0.5f});
  start->SetTag("Start");
  // The box is 2 high and centred at 1, so it reaches from the floor up to y = 2 and covers 1.5
  // units to each side of the lane's middle. A runner in the lane passes through it and cannot
  // step over it.
  ShapeBuilder::AddTriggerBox(*start, {0, 1, 0}, {3, 2, 0.4f});
  engine::GameObject* end = ShapeBuilder::AddGroup(root, "End", {0, 0, kPlainZoneLength - 0.5f});
  end->SetTag("End");
  ShapeBuilder::AddTriggerBox(*end, {0, 1, 0}, {3, 2, 0.4f});
  // The component is added before its two ends exist, so they are handed over here as the last
  // step. The tags alone do not fill these fields.
  gimmick->Start = start;
  gimmick->End = end;
}

// Gives each test a whole game on a folder of its own. Boot and Shutdown are separate from SetUp
// and TearDown so that a test can call them in the middle to act out a restart on the same folder.
// The folder is a member, so it outlives both runs.
class InGameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }
  // The runtime goes first, while the data path still points to the temporary folder. The path is
  // static state, so it is cleared afterwards and does not leak into the next test.
  void TearDown() override {
    Shutdown();
    engine::Application::SetPersistentDataPath({});
  }

  // The order matters: the data path, the simulated device and the registered content must be in
  // place before the runtime starts, because the Loading scene already works with them.
  void Boot() {
    engine::Application::SetPersistentDataPath(dir.path());
    device_ = Nalvex::DesktopSdkSimulator::Install({});
    GameContent::Register();
    // Registered next to the shipped content so that a stage row can name the plain zone like any
    // other gimmick. It runs again on each Boot.
    engine::Resources::Register<engine::Prefab>(
        ZorvResource::FullPath(std::string(ResourcesData::GimmickPath) + "/" + kPlainGimmickName),
        std::make_shared<engine::Prefab>(kPlainGimmickName, BuildPlainZone));
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    // Gives the Loading scene at most 120 frames, two seconds of game time, and stops as soon as
    // the race scene is active.
    for (int frame = 0; frame < 120 && !InRaceScene(); ++frame) runtime_->Step(kFrame);
    // A fatal assertion only leaves this function. Called from SetUp it also keeps the test body
    // from running, but after a Boot in the middle of a test the body goes on.
    ASSERT_TRUE(InRaceScene()) << "the boot did not reach the race scene";
    runtime_->Step(kFrame);
  }
  // May run twice in one test, once in the body and once from TearDown. The subscriptions go
  // first, so nothing reported while the runtime is torn down lands in the recorded lists. What
  // was recorded before stays in them.
  void Shutdown() {
    subscriptions_.Dispose();
    // The pointer is fed through static input state, so a stick still held by a test that stopped
    // early would otherwise stay pressed in the next game.
    engine::Input::FeedPointer({0, 0}, false);
    runtime_.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
  }

  static bool InRaceScene() { return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
  }
  // Frames until the condition holds; false after `seconds` of game time without.
  bool StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each frame, so one that already holds costs no frame, and it
    // is asked once more after the last. Conditions may act as well as look: some callers press
    // buttons or take measurements in them, once per frame.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // Builds the race anew, so pointers and references into the old scene must not be used
  // afterwards; fetch Presenter() and Model() again.
  void ReloadRaceScene() {
    engine::SceneManager::LoadScene(GlobalSceneName::InGame);
    Step(2);
  }
  // The next race plays `stage`, whatever the order would choose.
  void PlayStage(const StageEntity& stage) {
    // Set before the reload because the race picks its stage while the scene is built. The choice
    // stays for further reloads until the stage is reset or cleared.
    Service::Stage()->NowStageEntity = stage;
    ReloadRaceScene();
  }

  static InGamePresenter* Presenter() { return engine::Object::FindObjectOfType<InGamePresenter>(); }
  // Dereferences without a check, so it is only for moments when the race scene is up. Waits that
  // cross a scene change test Presenter() and its Model() first.
  static InGameModel& Model() { return *Presenter()->Model(); }
  // Returns a copy, so a test can change the lanes or the challenge without touching the master
  // row. The id must exist.
  static StageEntity MasterStage(int32_t id) { return *Service::Stage()->GetStageEntity(id); }

  // Our own stage: the given lane list, one plain zone after each of the fields, the shipped
  // challenge and judge.
  static StageEntity TestStage(const std::string& lanes, const std::vector<int32_t>& fields, bool key = false) {
    ZorvDataManagerModel& data = *GD::M();
    // Works on the loaded master lists in memory. The gimmick row is added only if it is not there
    // yet, so several calls in one game leave a single row.
    if (std::none_of(data.GimmickList.begin(), data.GimmickList.end(),
                     [](const GimmickEntity& row) { return row.Id == kPlainGimmickId; })) {
      GimmickEntity plain;
      plain.Id = kPlainGimmickId;
      plain.Name = kPlainGimmickName;
      data.GimmickList.push_back(plain);
    }
    // Drops the contents of an earlier call; without this a second stage would carry the first
    // one's fields in front of its own.
    std::erase_if(data.StageContentList, [](const StageContentEntity& row) { return row.StageId == kTestStageId; });
    for (const int32_t field : fields) {
      StageContentEntity content;
      // The list grows by one in each pass, so the ids follow one another: with 40 rows before the
      // loop they would be 9040, 9041 and so on.
      content.Id = 9000 + static_cast<int32_t>(data.StageContentList.size());
      content.StageId = kTestStageId;
      content.FieldId = field;
      content.GimmickId = kPlainGimmickId;
      content.IsShowKey = key;
      data.StageContentList.push_back(content);
    }
    // Master stage 2 lends everything that is not set here, the challenge and judge ids among it.
    // Only the id, which links to the content rows above, and the lanes are our own.
    StageEntity stage = MasterStage(2);
    stage.Id = kTestStageId;
    stage.NpcIds = lanes;
    return stage;
  }

  // Drags the on-screen stick's knob from its centre by `offset` screen pixels and holds it.
  void HoldStick(glm::vec2 offset) {
    engine::GameObject* knob = engine::GameObject::Find(InGameScreen::kKnobName);
    ASSERT_NE(knob, nullptr) << "the stick is not on the screen";
    const auto corners = knob->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the knob, wherever
    // the layout has put it.
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    // Press, half way and full way each get a frame of their own, so the interface sees a press on
    // the knob followed by a drag. Pressing at the far point at once would miss the knob. The
    // pointer stays down on return, until ReleaseStick.
    engine::Input::FeedPointer(centre, true);
    Step();
    engine::Input::FeedPointer(centre + offset * 0.5f, true);
    Step();
    engine::Input::FeedPointer(centre + offset, true);
    Step();
  }
  void ReleaseStick() {
    engine::Input::FeedPointer({0, 0}, false);
    Step();
  }

  // Goes through the result dialogs as a player who takes no offer: presses each dialog's plain
  // way on (its close button) once it can be pressed, until `done` holds.
  bool PressThroughResultsUntil(const std::function<bool()>& done, double seconds) {
    static const std::vector<std::string> kDialogs = {"ClearPopup",     "ClearPopupTestA", "GameOverPopup",
                                                      "SkinGaugePopup", "NormalSkinPopup", "ItemPopup"};
    return StepUntil(
        [&] {
          for (const std::string& dialog : kDialogs) {
            const std::string path = "ZorvPopupManager/Root/" + dialog + "/Window/CloseBtn";
            // Looked up afresh on every frame because the dialogs come and go. A button is pressed
            // only when it is there, active and interactable, so a dialog that is still opening is
            // simply tried again on the next frame.
            const engine::GameObject* close = engine::GameObject::Find(path);
            const auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
            if (button && close->activeInHierarchy() && button->interactable()) engine::Ui::Click(path);
          }
          // Asked after the presses of the same frame, across scene changes too, so the condition
          // must cope with there being no presenter for a while.
          return done();
        },
        seconds);
  }

  // Every stage end reported from now on.
  std::vector<StageEndReport>& WatchStageEnds() {
    // The callback holds this fixture, so the subscription is tied to subscriptions_, which
    // Shutdown disposes. Call it before the race of interest and once per test, as a second call
    // would record each end twice. The returned list keeps filling while the test runs.
    GameReport::StageEnds()
        .Subscribe([this](const StageEndReport& end) { stageEnds_.push_back(end); })
        .AddTo(subscriptions_);
    return stageEnds_;
  }
  std::vector<GameState>& WatchGameStates() {
    GameReport::GameStates().Subscribe([this](GameState state) { states_.push_back(state); }).AddTo(subscriptions_);
    return states_;
  }

  LogCapture log;
  TempDir dir;

 private:
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::CompositeDisposable subscriptions_;
  std::vector<StageEndReport> stageEnds_;
  std::vector<GameState> states_;
};

// ---- the home interface ----

TEST_F(InGameSceneTest, TheFirstRaceShowsStageOneAndWaitsForTheStartButton) {
  const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_stageText->text(), "Stage 1");
  EXPECT_EQ(view->_rewardItemText->text(), "+" + std::to_string(Model().Stage.RewardItemCount) + " power");
  EXPECT_TRUE(engine::GameObject::Find(InGameScreen::kStartButtonName)->activeInHierarchy());
  EXPECT_TRUE(engine::GameObject::Find(InGameScreen::kSkinButtonName)->activeInHierarchy());
  EXPECT_EQ(engine::GameObject::Find(InGameScreen::kJoyStickName), nullptr) << "the stick waits for the race";
  EXPECT_EQ(Model().GameState, GameState::None);
  ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny();
  ASSERT_NE(popups, nullptr);
  EXPECT_TRUE(popups->_wallet->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popups->IsLoading());

  // Nothing moves before the start.
  const float userZ = Model().Player->transform()->position().z;
  // One second without a start must leave the user's z exactly where it was.
  Step(60);
  EXPECT_FLOAT_EQ(Model().Player->transform()->position().z, userZ);

  ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
  Step();
  EXPECT_EQ(Model().GameState, GameState::Play);
  EXPECT_FALSE(engine::GameObject::Find(InGameScreen::kHomePanelName));
  EXPECT_FALSE(engine::GameObject::Find(InGameScreen::kSkinButtonName));
  EXPECT_TRUE(engine::GameObject::Find(InGameScreen::kJoyStickName)) << "the stick is shown during the race";
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(InGameSceneTest, TheStageLabelFollowsTheStageNumberAndARoadMapReplay) {
  Service::Player()->InCreaseCurrentStageNum();
  ReloadRaceScene();
  EXPECT_EQ(engine::Object::FindObjectOfType<InGameView>()->_stageText->text(), "Stage 2");
  EXPECT_EQ(Model().Order.Id, 2);

  // The current stage number is 2 by now. Resetting the chosen stage lets the reload choose again,
  // and the replay order of 1 must then win over the number, both in the label and in the order
  // played.
  Service::Stage()->ResetNowStage();
  Service::Stage()->RewardStageOrder = 1;
  ReloadRaceScene();
  EXPECT_EQ(engine::Object::FindObjectOfType<InGameView>()->_stageText->text(), "Bonus stage");
  EXPECT_EQ(Model().Order.Id, 1) << "a replay plays the replayed order";
}

TEST_F(InGameSceneTest, TheSkinDotLightsWhenASkinIsOnOfferAndTheCoinsSuffice) {
  EXPECT_FALSE(engine::Object::FindObjectOfType<InGameView>()->IsSkinNotiShown()) << "a new player has no coins";
  Service::Player()->AddCoin(100000);
  // The dot is read on a freshly built view, after the coins are in the wallet.
  ReloadRaceScene();
  EXPECT_TRUE(engine::Object::FindObjectOfType<InGameView>()->IsSkinNotiShown());
}

TEST_F(InGameSceneTest, TheNameBoxRenamesThePlayer) {
  InGameView* view = engine::Object::FindObjectOfType<InGameView>();
  // Fires the end-of-edit event directly in place of typing. The name is not ASCII, so it also
  // checks that such text arrives unchanged.
  view->NameBox->onEndEdit.Invoke("小明");
  EXPECT_EQ(Service::Player()->PlayerName(), "小明");
}

// ---- stage construction ----

TEST_F(InGameSceneTest, LanesAreBuiltFromTheLaneListInOrder) {
  StageEntity stage = MasterStage(4);
  // In a lane list 0 stands for the user and any other number for the rival with that id. Lanes
  // run from left to right, here at x = -5, 0 and 5. The user has player id 1 wherever the lane
  // is, and the rivals get 2, 3 and on in lane order.
  stage.NpcIds = "3,0,5";
  PlayStage(stage);
  InGameModel& model = Model();
  ASSERT_EQ(model.PlayerList.size(), 3u);
  const auto* left = dynamic_cast<NPCCharacterPresenter*>(model.PlayerList[0].get());
  const auto* right = dynamic_cast<NPCCharacterPresenter*>(model.PlayerList[2].get());
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->npcEntity().Id, 3);
  EXPECT_EQ(left->Model->PlayerId, 2);
  EXPECT_EQ(right->npcEntity().Id, 5);
  EXPECT_EQ(right->Model->PlayerId, 3);
  EXPECT_EQ(model.PlayerList[1].get(), model.Player.get());
  EXPECT_NEAR(left->transform()->position().x, -5.0f, 1e-4f);
  EXPECT_NEAR(model.Player->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(model.Player->transform()->position().z, 1.0f, 0.05f) << "the user starts one unit ahead";
  EXPECT_NEAR(right->transform()->position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(left->transform()->position().z, 0.0f, 0.05f);
  EXPECT_NE(model.RivalNames()[0], model.RivalNames()[1]);

  // The follow camera is behind the user.
  engine::VirtualCamera* camera = model.PlayerCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->follow(), model.Player->transform());
}

// "Mark my items": a disc lies under each of the user's own items while the switch is on, under
// no rival's item, and under no item that is not there to take.
TEST_F(InGameSceneTest, TheMarkLiesOnlyUnderTheUsersAvailableItemsWhileTheSwitchIsOn) {
  PlayStage(TestStage("1,0,1", {1, 2}));
  std::vector<Item*> items;
  engine::GameObject::ForEachActive([&](engine::GameObject* object) {
    if (auto* item = object->GetComponent<Item>()) items.push_back(item);
  });
  ASSERT_FALSE(items.empty());
  const auto own = std::count_if(items.begin(), items.end(), [](const Item* item) { return item->PlayerId == 1; });
  // Both kinds of item must be present; with only one of them the comparison below would hold for
  // a mark that ignores the owner.
  ASSERT_GT(own, 0);
  ASSERT_LT(own, static_cast<std::ptrdiff_t>(items.size())) << "the race has rivals' items too";

  for (const Item* item : items) EXPECT_FALSE(item->IsOwnerMarkShown()) << "hidden items carry no mark";
  // The switch goes on before the items are shown, and each item is checked right after its own
  // change, for the user's and the rivals' alike.
  Service::Player()->SetMarkMyItems(true);
  for (Item* item : items) {
    item->ShowItem();
    EXPECT_EQ(item->IsOwnerMarkShown(), item->PlayerId == 1);
  }
  for (Item* item : items) {
    item->HideItem();
    EXPECT_FALSE(item->IsOwnerMarkShown());
  }
  Service::Player()->SetMarkMyItems(false);
  for (Item* item : items) {
    item->ShowItem();
    EXPECT_FALSE(item->IsOwnerMarkShown()) << "the switch is off";
  }
}

TEST_F(InGameSceneTest, TheCourseLaysFieldsAndGimmickZonesInContentOrderWithWallsBetweenTheLanes) {
  // The field ids are out of order on purpose, so a course sorted by id would fail. The user
  // stands in the second of four lanes, at x = -2, which is where the challenge is expected
  // further down.
  PlayStage(TestStage("1,0,1,2", {2, 1, 3}));
  InGameModel& model = Model();
  ASSERT_EQ(model.FieldList.size(), 3u);
  ASSERT_FALSE(model.gimmickList.empty());
  const float zone = model.gimmickList[0]->Length();
  // Contents in list order, not sorted by field id: Field02, Field01, Field03.
  const std::vector<std::string> names = {"Field02", "Field01", "Field03"};
  // Runs along the course as the builder should: each field begins where the zone after the
  // previous one ends. With field lengths a, b, c and zone length g the fields start at 0, a + g
  // and a + b + 2g, and the loop leaves z at a + b + c + 3g, the place of the goal.
  float z = 0.0f;
  for (size_t i = 0; i < names.size(); ++i) {
    const Field* field = model.FieldList[i].get();
    EXPECT_EQ(field->gameObject()->name(), names[i]);
    EXPECT_NEAR(field->transform()->position().z, z, 1e-3f);
    z += field->Length() + zone;
  }
  // Four lanes: the zones stand at X = -6, -2, 2, 6 after each field, the lane walls 0.75 wide at
  // -8, -4, 0, 4.
  ASSERT_EQ(model.gimmickList.size(), 12u);
  const std::vector<float> laneX = {-6, -2, 2, 6};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(model.gimmickList[i]->transform()->position().x, laneX[i], 1e-4f);
    EXPECT_EQ(model.gimmickList[i]->PlayerId, model.PlayerList[i]->Model->PlayerId);
    EXPECT_EQ(model.gimmickList[i]->FieldNum, 1);
  }
  std::vector<engine::GameObject*> walls;
  std::vector<engine::GameObject*> blockers;
  engine::GameObject::ForEachActive([&](engine::GameObject* object) {
    if (object->name() == "LaneWall") walls.push_back(object);
    if (object->name() == "PlayerBlocker") blockers.push_back(object);
  });
  // One wall per lane and zone, four times three. The checks on the first four rely on the objects
  // being visited in the order they were built, first zone first.
  ASSERT_EQ(walls.size(), 12u);
  const float firstZoneZ = model.FieldList[0]->Length();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(walls[i]->transform()->position().x, laneX[i] - 2.0f, 1e-4f);
    EXPECT_NEAR(walls[i]->transform()->position().z, firstZoneZ + zone / 2, 1e-3f);
    EXPECT_NEAR(walls[i]->transform()->localScale().x, 0.75f, 1e-4f);
    EXPECT_FALSE(walls[i]->GetComponent<engine::Collider>()->isTrigger);
  }
  // Only the rivals' zones keep the user out: three rivals, three zones each.
  EXPECT_EQ(blockers.size(), 9u);
  // The goal right after the last zone; the challenge and the judge behind it.
  ASSERT_TRUE(model.Goal);
  EXPECT_NEAR(model.Goal->transform()->position().z, z, 1e-3f);
  ASSERT_TRUE(model.Challenge);
  EXPECT_NEAR(model.Challenge->transform()->position().x, -2.0f, 1e-4f);
  EXPECT_NEAR(model.Challenge->transform()->position().z, z + 5.0f, 1e-3f);
  ASSERT_NE(model.GoalGimmick, nullptr);
  EXPECT_NEAR(model.GoalGimmickComponent()->transform()->position().z, z + 6.0f, 1e-3f);
  EXPECT_EQ(model.Goal->goalGimmick(), model.GoalGimmick);
  EXPECT_EQ(model.Goal->challenge(), model.Challenge.get());

  // Each rival heads for its own zones' starts, in field order.
  for (const auto& character : model.PlayerList) {
    if (character->Model->IsUser()) continue;
    const std::vector<engine::GameObject*> targets = model.TargetsOf(character->Model->PlayerId);
    ASSERT_EQ(targets.size(), 3u);
    // Starts below any position on the course, which begins at z = 0, so the first target passes
    // and each later one must lie farther on.
    float lastZ = -1.0f;
    for (engine::GameObject* target : targets) {
      EXPECT_NEAR(target->transform()->position().x, character->transform()->position().x, 1e-3f);
      EXPECT_GT(target->transform()->position().z, lastZ);
      lastZ = target->transform()->position().z;
    }
  }
}

TEST_F(InGameSceneTest, TheChallengeAndTheJudgeComeOnlyWhenTheStageNamesThemAndTheyAreUnlocked) {
  struct Case {
    const char* name;
    int32_t challengeId;
    int32_t goalId;
    const char* challengeVersion;
    bool challenge;
    bool judge;
  };
  // The challenge needs both its id and a version the app has reached, which 99.0.0 is not. The
  // judge depends on its own id alone and comes even where the challenge stays away.
  const std::vector<Case> cases = {
      {"both", 1, 1, "1.0.0", true, true},
      {"none named", 0, 0, "1.0.0", false, false},
      {"a locked challenge", 1, 1, "99.0.0", false, true},
      {"a judge without a challenge", 0, 1, "1.0.0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written in every case because the change stays in the loaded masters: without it the locked
    // version of the third case would still hold in the fourth.
    GD::M()->ChallengeList.front().VersionAndroid = c.challengeVersion;
    StageEntity stage = MasterStage(2);
    stage.ChallengeId = c.challengeId;
    stage.GoalId = c.goalId;
    PlayStage(stage);
    EXPECT_EQ(static_cast<bool>(Model().Challenge), c.challenge);
    EXPECT_EQ(Model().GoalGimmick != nullptr, c.judge);
    EXPECT_EQ(static_cast<bool>(Model().Goal->challenge()), c.challenge);
  }
}

TEST_F(InGameSceneTest, ABrokenLaneListStillGivesOneUserAndRivalsWithUniqueNames) {
  struct Case {
    const char* lanes;
    size_t characters;
    size_t userLane;
  };
  // With no 0 in the list the second lane becomes the user's. With two, the first is the user and
  // the other turns into a rival. An empty list gives the user alone, and an unreadable entry
  // still fills its lane with a rival, so "x,0" has two characters with the user in lane 1.
  const std::vector<Case> cases = {{"1,2,3", 3, 1}, {"0,0,1", 3, 0}, {"", 1, 0}, {"x,0", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lanes);
    StageEntity stage = MasterStage(1);
    stage.NpcIds = c.lanes;
    PlayStage(stage);
    ASSERT_EQ(Model().PlayerList.size(), c.characters);
    int users = 0;
    for (const auto& character : Model().PlayerList) users += character->Model->IsUser() ? 1 : 0;
    EXPECT_EQ(users, 1);
    EXPECT_EQ(Model().PlayerList[c.userLane].get(), Model().Player.get());
  }
  // More rivals than names: the names stay unique.
  StageEntity crowded = MasterStage(1);
  // Twelve lanes with a single 0, so eleven rivals, all with the same id; unique names cannot come
  // from the ids here.
  crowded.NpcIds = "1,1,1,1,1,1,0,1,1,1,1,1";
  PlayStage(crowded);
  const std::vector<std::string>& names = Model().RivalNames();
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

// ---- races played to their end ----

TEST_F(InGameSceneTest, AStageIsClearedFromTheStartButtonThroughTheStickAndBooked) {
  std::vector<StageEndReport>& ends = WatchStageEnds();
  // Subscribed before the stage is loaded so that the None of the new race is the first state
  // recorded.
  std::vector<GameState>& states = WatchGameStates();
  PlayStage(TestStage("0", {1}));
  // A copy, since the model it comes from is gone by the time the rewards are compared after the
  // restart.
  const StageOrderEntity order = Model().Order;
  // A key lies in the user's way.
  engine::GameObject* key = engine::GameObject::Create("TestKey");
  key->SetTag("Key");
  // Six units ahead of the user and one up. The box is two units on each side, so it spans the way
  // from the ground up, and as a trigger it does not stop the runner.
  key->transform()->SetPosition(Model().Player->transform()->position() + glm::vec3(0, 1, 6));
  key->AddComponent<engine::BoxCollider>(glm::vec3(2.0f))->isTrigger = true;

  ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
  HoldStick({0, 120});
  ASSERT_TRUE(StepUntil([&] { return Model().Key == 1; }, 10)) << "the key was not picked up";
  EXPECT_EQ(Service::Player()->Key(), 0) << "run keys enter the wallet only on a clear";
  ASSERT_TRUE(StepUntil([&] { return Model().GameState == GameState::Finish; }, 60)) << "the user never arrived";
  ReleaseStick();
  // The stage has a challenge: its dialog's start button spins the roulette; after a losing spin
  // the player walks away with the close button.
  const ChallengePopup* challenge = engine::Object::FindObjectOfType<InGameView>()->_challengePopup.get();
  ASSERT_NE(challenge, nullptr);
  ASSERT_TRUE(StepUntil([&] { return challenge->StartBtn->gameObject()->activeInHierarchy(); }, 20));
  // The dialog's start button answers to the same name as the one on the home panel, which has
  // been hidden since the race began.
  ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
  ASSERT_TRUE(StepUntil(
      [&] {
        // Pressed from inside the wait because the moment when the button appears depends on how
        // the spin ends. If it never shows, the wait simply goes on until the state is Clear.
        if (challenge->CloseBtn->gameObject()->activeInHierarchy()) engine::Ui::Click("CloseBtn");
        return Model().GameState == GameState::Clear;
      },
      40))
      << "the judge never ended";

  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Outcome, StageEndReport::Result::Clear);
  EXPECT_EQ(ends[0].StageNum, 1);
  EXPECT_EQ(ends[0].Keys, 1);
  ASSERT_TRUE(ends[0].Pose.has_value());
  // The roulette may have given items; a user who still has none only reaches the first mark.
  if (ends[0].Items == 0) {
    EXPECT_EQ(*ends[0].Pose, "Pose1") << "a user with no items only reaches the first mark";
  }
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);
  EXPECT_EQ(Service::Player()->Key(), 1);
  EXPECT_FALSE(Service::Stage()->NowStageEntity.has_value());
  const std::vector<GameState> expected = {GameState::None, GameState::Play, GameState::Finish, GameState::Clear};
  // Only the first four are compared, as the states of the next race may follow them in the list.
  EXPECT_EQ(std::vector<GameState>(states.begin(), states.begin() + 4), expected);
  // The clear dialog names the win.
  ClearPopup* clear = nullptr;
  // The assignment inside the condition keeps the dialog that ended the wait, for the checks
  // below.
  ASSERT_TRUE(StepUntil([&] { return (clear = engine::Object::FindObjectOfType<ClearPopup>()) != nullptr; }, 5));
  ASSERT_TRUE(clear->OutcomeText->gameObject()->activeInHierarchy());
  EXPECT_EQ(clear->OutcomeText->text(), RaceWords::UserFirst().Resolve());

  // The result sequence ends in the next race.
  ASSERT_TRUE(
      PressThroughResultsUntil([&] { return Presenter() && Presenter()->Model() && Model().Order.Id == 2; }, 30));

  // Everything booked is in the database file: a new start on the same folder reads it back.
  Shutdown();
  Boot();
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);
  EXPECT_EQ(Service::Player()->Key(), 1);
  // The player was new, with nothing collected before, so after one clear the counts equal what
  // that single order grants.
  EXPECT_EQ(Service::Player()->PlayerNormalSkinParamCount(), order.NormalSkinParameter);
  EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), order.ItemParameter);
  const auto record = Service::PlayerClearStage()->GetPlayerStageEntity(order.Id);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->StageId, kTestStageId);
}

TEST_F(InGameSceneTest, AUserWhoStandsStillLosesToARivalAndKeepsNoKeys) {
  std::vector<StageEndReport>& ends = WatchStageEnds();
  PlayStage(TestStage("1,0", {1}));
  ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
  // Puts a key into the run without a pickup, as the user never moves. The check after the retry
  // then shows that a lost run's key does not reach the wallet.
  Model().RaceEvents().Publish(RaceEvent::Key);
  ASSERT_TRUE(StepUntil([&] { return Model().GameState == GameState::Lose; }, 90)) << "no rival arrived";
  EXPECT_EQ(Service::Stage()->GameOverCount, 1);
  // The winner camera shows the rival that came first.
  InGameModel& lost = Model();
  engine::Transform* rival = lost.PlayerList[0]->transform();
  EXPECT_EQ(lost.GetWinningCharacter(), rival);
  // The race is won by whichever virtual camera has the highest priority, so the call must lift
  // the winner camera above the one that follows the user.
  lost.SetWinnerCamera();
  EXPECT_EQ(engine::VirtualCamera::HighestPriority(), lost.WinnerCamera());
  EXPECT_EQ(lost.WinnerCamera()->follow(), rival);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Outcome, StageEndReport::Result::Lose);
  // The game-over dialog's coin retry (its video pays at once on this channel) plays the same
  // stage again, and the key of the lost run is gone.
  const std::string retry = "ZorvPopupManager/Root/GameOverPopup/Window/YesBtn";
  ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find(retry) != nullptr; }, 5)) << "no game-over dialog";
  EXPECT_EQ(engine::GameObject::Find(kGameOverOutcome)->GetComponent<engine::Text>()->text(),
            RaceWords::RivalFirst(lost.RivalNames().front()).Resolve())
      << "the dialog names the rival that came first";
  Step(2);
  ASSERT_TRUE(engine::Ui::Click(retry));
  // A state of None tells the fresh race from the lost one, whose state is Lose; the presenter is
  // checked first because the scene changes in between.
  ASSERT_TRUE(
      StepUntil([&] { return Presenter() && Presenter()->Model() && Model().GameState == GameState::None; }, 10));
  EXPECT_EQ(Service::Player()->Key(), 0);
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);
  EXPECT_EQ(Model().Stage.Id, kTestStageId) << "the coin retry plays the same stage";
}

TEST_F(InGameSceneTest, ADeadlyObjectEndsTheRaceInAGameOver) {
  std::vector<StageEndReport>& ends = WatchStageEnds();
  PlayStage(TestStage("0", {1}));
  // The object's name matters as well as its tag: the dialog's words are chosen by it, and the
  // check below expects those for "Pit".
  engine::GameObject* hazard = engine::GameObject::Create("Pit");
  hazard->SetTag("Death");
  hazard->transform()->SetPosition(Model().Player->transform()->position() + glm::vec3(0, 1, 5));
  hazard->AddComponent<engine::BoxCollider>(glm::vec3(3.0f, 2.0f, 1.0f));

  ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
  HoldStick({0, 120});
  ASSERT_TRUE(StepUntil([&] { return Model().GameState == GameState::GameOver; }, 10));
  ReleaseStick();
  EXPECT_EQ(Service::Stage()->GameOverCount, 1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Outcome, StageEndReport::Result::GameOver);
  // The fall plays for about a second, the camera holding where it stood, before the dialog.
  const float fellFrom = Model().Player->transform()->position().y;
  EXPECT_EQ(Model().PlayerCamera()->follow(), nullptr) << "the camera holds";
  // Half a second, well inside the fall, so the dialog must still be missing while the user has
  // already dropped.
  Step(30);
  EXPECT_EQ(engine::GameObject::Find(kGameOverOutcome), nullptr) << "no dialog in the middle of the fall";
  EXPECT_LT(Model().Player->transform()->position().y, fellFrom - 0.3f) << "the user falls";
  ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find(kGameOverOutcome) != nullptr; }, 3));
  EXPECT_EQ(engine::GameObject::Find(kGameOverOutcome)->GetComponent<engine::Text>()->text(),
            RaceWords::Fell("Pit").Resolve());
  ASSERT_TRUE(PressThroughResultsUntil(
      [&] { return Presenter() && Presenter()->Model() && Model().GameState == GameState::None; }, 30));
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);
}

}  // namespace

// A user who steers hard to the side, round a rival's blocker, meets the wall at the course's
// edge instead of running off the ground beside the outermost gimmick.
TEST_F(InGameSceneTest, SteeringRoundARivalsBlockerNeverRunsOffTheCourse) {
  // The user runs in the middle lane, with a rival's blocked zones on both sides, and the course
  // has two zones to get round.
  PlayStage(TestStage("1,0,1", {1, 1}));
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    ReloadRaceScene();
    ASSERT_TRUE(engine::Ui::Click(InGameScreen::kStartButtonName));
    // Sixty pixels to the side and 120 forward, about 27 degrees off straight ahead, so the user
    // drifts outwards while still running into the zones.
    HoldStick({side * 60, 120});
    float lowest = 0.0f;
    // The result is left unused on purpose: the race may end or the twelve seconds may run out,
    // and either is fine. What counts is the lowest height, sampled on every frame, so a fall
    // shows even if the race ends right after it.
    StepUntil(
        [&] {
          lowest = std::min(lowest, Model().Player->transform()->position().y);
          return Model().GameState != GameState::Play;
        },
        12);
    ReleaseStick();
    // Half a unit of slack below the ground at 0 allows for small dips in contact with the floor,
    // while a real fall goes far past it.
    EXPECT_GT(lowest, -0.5f) << "the user fell off the course";
  }
}
