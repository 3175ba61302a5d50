/*
 * Sets up a race without booting the game: master data in memory, services entered in the
 * registry, templates made in code, and a flat ground. The members build the runtime, masters and
 * services in declaration order; the constructor then fills the data and registers the templates
 * that characters load. Tests place users, rivals and items, step frames or exact physics steps,
 * and read the models, the recorded vibrations or the event names. Services and providers are
 * reached through global access points, so one course should be alive at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GD.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ServiceRegistry.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/NPCEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/IInGamePresenter.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"
#include "game/race/view/CharacterView.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/IVibrate.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvVibrateManager.h"

// A bare engine whose scene holds a flat ground and the characters a test makes, built the way
// the character templates build them: a controller capsule, the presenter, a view child with an
// animator. No game is booted and no database opened: the services the characters read (the
// parameters, the player's record, the skins) are entered in the registry over masters held in
// memory. The tuning numbers are set here, so each test knows them.
class RaceTestCourse {
 public:
  // Used both for the stock parameter and for the rival's own limit, so the two agree.
  static constexpr int kMaxStock = 20;
  static constexpr float kMoveSpeed = 5.0f;
  // The length of one physics step; a frame this long runs exactly one.
  static constexpr float kStep = 0.02f;
  // Shorter than a physics step, so some frames run none: 60 frames cover 50 steps.
  static constexpr double kFrame = 1 / 60.0;
  // The skins the user wears and carries.
  static constexpr int32_t kUserSkinId = 1;
  static constexpr int32_t kUserItemId = 15;

  RaceTestCourse() {
    // The order counts: RegisterTemplates looks up the skins' names, so the masters must be filled
    // before it.
    FillMasters();
    SetParams();
    RegisterTemplates();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which
    // characters are placed by default.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {200, 1, 2000};
    engine::GameObject::Create("ZorvVibrateManager")->AddComponent<ZorvVibrateManager>();
    // The provider captures this course, and the vibrators it makes write into `vibrations`.
    VibratorFactory::SetDeviceProvider([this] { return std::make_unique<RecordingVibrator>(vibrations); });
    eventSubscription_ =
        raceEvents->Receive().Subscribe([this](RaceEvent event) { events.emplace_back(RaceEventName(event)); });
  }
  // Both callbacks capture this course, so they are taken back before its members go. The provider
  // is static and would otherwise keep a dangling pointer.
  ~RaceTestCourse() {
    eventSubscription_.Dispose();
    VibratorFactory::SetDeviceProvider({});
  }

  // Static setters that work through the registered masters and services, so they need a live
  // course. A test can call them to replace what the constructor set.
  static void SetStage(int32_t stageNum) { GD::M()->PlayerEntity.Value().CurrentStageNum = stageNum; }
  static void SetParam(const std::string& keyword, float value) { Service::Param()->ParameterDict[keyword] = value; }

  // The user has player id 1, so rivals and the owners of their items need other ids. The in-game
  // presenter may be left null.
  PlayerCharacterPresenter* MakeUser(glm::vec3 at = {0, 0, 0}, IInGamePresenter* inGamePresenter = nullptr) {
    auto* presenter = MakeCharacter<PlayerCharacterPresenter>("Player", at);
    presenter->Init(1, UserSkinId(), inGamePresenter, raceEvents);
    return presenter;
  }

  // The rival wears the user's skin, as the masters and templates hold only the skins of the
  // user's record.
  NPCCharacterPresenter* MakeRival(int32_t playerId, glm::vec3 at, NPCEntity record = Rival()) {
    auto* presenter = MakeCharacter<NPCCharacterPresenter>("NPC", at);
    presenter->Init(playerId, UserSkinId(), record, raceEvents);
    return presenter;
  }

  // Equal minimum and maximum fix the item count at 5 whatever the random draw. Tests copy this
  // record and change single fields, such as a lower GetItemRate to bring chance in.
  static NPCEntity Rival() {
    NPCEntity record;
    record.Id = 1;
    record.MinItemCount = 5;
    record.MaxItemCount = 5;
    record.OverItemCount = kMaxStock;
    record.MoveTimeSpan = 100;  // steers once, long after the tests end
    record.MoveSpeed = kMoveSpeed;
    record.GetItemRate = 1;
    return record;
  }

  // A field item of `owner` lying at `at`, ready to be collected.
  static Item* LayItem(int32_t owner, glm::vec3 at, int32_t fieldNum = 1) {
    engine::GameObject* object = engine::GameObject::Create("Item");
    // Items and characters are told apart by tag; the drop-item template below carries the same
    // one.
    object->SetTag("Item");
    object->transform()->SetPosition(at);
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    // A trigger reports contact without blocking the character that runs into it.
    trigger->isTrigger = true;
    trigger->radius = 0.4f;
    auto* item = object->AddComponent<Item>();
    item->PlayerId = owner;
    item->FieldNum = fieldNum;
    return item;
  }

  // Active drop items of a character's pool.
  static int ScatteredDropItems(const CharacterModel& model) {
    int count = 0;
    // A pool entry may be null or inactive; only active ones are lying on the course.
    for (const auto& item : model.DropItems) count += item && item->activeSelf() ? 1 : 0;
    return count;
  }

  // Runs rendered frames, so the number of physics steps is not the number of frames: 3 frames are
  // 0.05 s and hold only two whole steps.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_.Step(kFrame);
  }
  // Whole fixed steps: 3 frames of 1/50 s run exactly 3 physics steps.
  void FixedSteps(int steps) {
    for (int i = 0; i < steps; ++i) runtime_.Step(kStep);
  }
  engine::Runtime& runtime() { return runtime_; }

 private:
  // First in, last out: the services and the scene's objects go before the engine.
  engine::Runtime runtime_;
  // Creating an object needs the runtime, so this must stay below runtime_.
  ZorvDataManagerModel* masters_ = engine::GameObject::Create("Masters")->AddComponent<ZorvDataManagerModel>();
  // Each entry follows the object it registers. Destruction runs in reverse, so the entry leaves
  // the registry before its object dies.
  ServiceRegistry::Entry<ZorvDataManagerModel> mastersEntry_{masters_};
  PlayerService player_;
  ServiceRegistry::Entry<PlayerService> playerEntry_{&player_};
  SkinService skins_;
  ServiceRegistry::Entry<SkinService> skinsEntry_{&skins_};
  ParameterService params_;
  ServiceRegistry::Entry<ParameterService> paramsEntry_{&params_};

 public:
  std::vector<VibrateType> vibrations;
  // The race's channel the characters are handed, and the names of what they told on it.
  std::shared_ptr<RaceEventChannel> raceEvents = std::make_shared<RaceEventChannel>();
  // Filled by the subscription in the constructor, in the order the events are sent.
  std::vector<std::string> events;

 private:
  // Declared after the channel and the event list, so it is also destroyed before them.
  engine::Disposable eventSubscription_;

  // Stands in for the device and notes each requested vibration. It holds a reference to the
  // course's list, so it must not be used after the course is gone.
  class RecordingVibrator : public IVibrate {
   public:
    explicit RecordingVibrator(std::vector<VibrateType>& log) : log_(log) {}
    void Initialize() override {}
    void PlayVibrate(VibrateType type) override { log_.push_back(type); }
    void Release() override {}

   private:
    std::vector<VibrateType>& log_;
  };

  // Read through the service, so the characters get the id from the player's record just as other
  // users of the service do.
  static int32_t UserSkinId() { return Service::Player()->PlayerSkinId(); }

  // The user's record (vibration on) and the two skins it names.
  void FillMasters() {
    PlayerEntity& record = masters_->PlayerEntity.Value();
    record.PlayerSkinId = kUserSkinId;
    record.PlayerItemId = kUserItemId;
    record.EnableVibe = true;
    // The names matter as well as the ids: RegisterTemplates builds the skin paths from them.
    for (const auto& [id, name] : {std::pair{kUserSkinId, "Runner"}, std::pair{kUserItemId, "Cola"}}) {
      SkinEntity skin;
      skin.Id = id;
      skin.Name = name;
      masters_->SkinList.push_back(skin);
    }
  }

  // Fixed tuning values. Tests may compute expected results from them, so changing one can shift
  // distances and timings in many tests.
  static void SetParams() {
    SetParam("max_stock_item_count", kMaxStock);
    SetParam("move_speed", kMoveSpeed);
    SetParam("swim_speed", 3);
    SetParam("swim_advantage_speed", 2);
    SetParam("push_wall_speed", 2);
    SetParam("tricycle_speed", 4);
    SetParam("character_get_up_time", 1);
    SetParam("character_size_up_body_scale_by_item", 0.02f);
    SetParam("character_size_up_muscle_scale_by_item", 1);
    SetParam("character_max_scale", 2);
    SetParam("show_tutorial_arrow_stage", 1);
    // Stage 10 differs from the tutorial arrow's stage 1; a test that wants that stage calls
    // SetStage.
    SetStage(10);
  }

  static void RegisterTemplates() {
    // Paths go through the same resource helper and folder constants as the game's, so the two
    // stay in step.
    const auto path = [](const char* folder, const std::string& name) {
      return ZorvResource::FullPath(std::string(folder) + "/" + name);
    };
    // One bare renderer serves both skins; the tests need something to load, not a real mesh.
    const auto skin = std::make_shared<engine::Prefab>(
        "Skin", [](engine::GameObject& root) { root.AddComponent<engine::SkinnedMeshRenderer>(); });
    for (int32_t id : {Service::Player()->PlayerSkinId(), Service::Player()->PlayerItemId()}) {
      // The path needs the skin's name, so an id without a record registers nothing.
      if (auto record = Service::Skin()->GetSkinEntity(id)) {
        engine::Resources::Register<engine::Prefab>(path(ResourcesData::SkinPath, record->Name), skin);
      }
    }
    engine::Resources::Register<engine::Prefab>(
        path(ResourcesData::ItemPath, "DropItem"),
        std::make_shared<engine::Prefab>("DropItem", [](engine::GameObject& root) {
          root.SetTag("Item");
          auto* collider = root.AddComponent<engine::SphereCollider>();
          // A trigger, so dropped items lying about do not obstruct the runners.
          collider->isTrigger = true;
          collider->radius = 0.5f;
          root.AddComponent<DropItem>();
        }));
    for (const char* material : {"Character/Player 0", "NPC2", "NPC3"}) {
      engine::Resources::Register<engine::Material>(path(ResourcesData::MaterialPath, material),
                                                    std::make_shared<engine::Material>(material));
    }
    // Both effects use the same particle kind; only the path they load from differs.
    for (const char* effect : {"Smoke", "Marker"}) {
      engine::Resources::Register<engine::Prefab>(
          path(ResourcesData::EffectPath, effect),
          std::make_shared<engine::Prefab>(effect, [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Smoke);
          }));
    }
  }

  // Built on first use and shared by all characters of all courses, so a test must not alter it.
  static std::shared_ptr<engine::AnimatorController> Controller() {
    static auto controller = [] {
      auto made = std::make_shared<engine::AnimatorController>("Character");
      for (const char* state :
           {"Idle", "Run", "Swim", "SwimIdle", "Tricycle", "PushWall", "Vegetable", "FallDown", "Dance"}) {
        made->AddState(0, engine::AnimatorController::State(state, 1, true));
      }
      made->AddFloat("RunSpeed", 1);
      // Punching has a layer of its own, apart from the movement states in layer 0. Empty is added
      // first, and the BreakWall trigger leads to the 0.1 s Punch state.
      const int punch = made->AddLayer("Punch", 0);
      made->AddState(punch, engine::AnimatorController::State("Empty", 1, true));
      made->AddState(punch, engine::AnimatorController::State("Punch", 0.1f));
      made->AddTrigger("BreakWall", "Punch", punch);
      return made;
    }();
    return controller;
  }

  // Shared by users and rivals. The view is assigned here, before the caller runs Init on the
  // presenter; Init is left to the caller because its arguments differ by type.
  template <class Presenter>
  Presenter* MakeCharacter(const char* name, glm::vec3 at) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetTag("Character");
    root->transform()->SetPosition(at);
    root->AddComponent<engine::CharacterController>();
    engine::GameObject* view = root->AddChild("View");
    view->AddComponent<engine::Animator>(Controller());
    auto* presenter = root->AddComponent<Presenter>();
    presenter->_view = view->AddComponent<CharacterView>();
    return presenter;
  }
};
