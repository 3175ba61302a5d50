#pragma once

// A race as the game runs it, for the race benchmarks: the game booted on a fresh data folder
// (the shipped masters, every service), and one course shared by every runner, laid out as the
// race lays out its own: the fields "Prefabs/Field/Field01".."Field05" one after the other, each
// with all the items its template holds (the shipped courses' counts), every item owned by a
// runner drawn at random, and after each field one gimmick per runner side by side across the
// course's 20 units of width; the user's character from "Prefabs/Character/Player" and the
// rivals from "Prefabs/Character/NPC" start side by side across the same width, set up by their
// presenters with the masters' rival records. So the runners meet, collide and take each
// other's items as in a race.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "DataBenchSupport.h"
#include "content/GameContent.h"
#include "content/race/FieldTemplates.h"
#include "content/race/RaceMaterials.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/NPCEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/item/Item.h"
#include "game/services/PlayerService.h"
#include "game/util/IVibrate.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvVibrateManager.h"

class RaceBenchCourse {
 public:
  static constexpr int kFields = 5;
  // The width the race shares out to its lanes, as the game's course does.
  static constexpr float kCourseWidth = 20.0f;
  static constexpr double kStep = 0.02;

  explicit RaceBenchCourse(int characters) : characters_(characters) {
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(20240611);
    engine::AudioBackend::Install(std::make_shared<engine::SilentAudioBackend>());
    VibratorFactory::SetDeviceProvider([] { return std::make_unique<SilentVibrator>(); });
    Boot();
    GD::M()->PlayerEntity.Value().CurrentStageNum = 10;
    engine::GameObject::Create("ZorvVibrateManager")->AddComponent<ZorvVibrateManager>();
    BuildCourse();
    PlaceCharacters();
    // Everything started, the first steering decisions taken.
    Step(25);
  }
  ~RaceBenchCourse() {
    runtime_.reset();
    VibratorFactory::SetDeviceProvider({});
    engine::AudioBackend::Install(nullptr);
    engine::Application::SetPersistentDataPath({});
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime_->Step(kStep);
  }
  size_t ItemCount() const { return items_.size(); }
  // Every collider switched on in the course's physics world (fields, items, gimmicks, runners).
  size_t ColliderCount() const {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::PeekCurrentRuntime();
    return world ? world->colliderCount() : 0;
  }
  // Characters that have died on the course (a runner that strays into a deadly object).
  int DeadCount() const {
    int dead = 0;
    for (const CharacterPresenter* presenter : presenters_) dead += presenter->Model->IsDeath() ? 1 : 0;
    return dead;
  }
  // A fingerprint of where every runner is and what it holds: the same figure before and after a
  // change to the step's speed says the race ran the same.
  double Checksum() const {
    double sum = 0;
    int i = 1;
    for (const CharacterPresenter* presenter : presenters_) {
      const auto p = presenter->transform()->position();
      sum += i * (p.x * 1.0 + p.y * 3.0 + p.z * 7.0) + presenter->Model->ItemCount() * 0.001;
      ++i;
    }
    return sum;
  }
  float FurthestZ() const {
    float z = 0;
    for (const CharacterPresenter* presenter : presenters_) z = std::max(z, presenter->transform()->position().z);
    return z;
  }

 private:
  class SilentVibrator : public IVibrate {
   public:
    void Initialize() override {}
    void PlayVibrate(VibrateType) override {}
    void Release() override {}
  };

  void Boot() {
    engine::Application::SetPersistentDataPath(folder_.Path());
    GameContent::Register();
    // The race is set up here, not by the scene.
    engine::SceneManager::RegisterScene(GlobalSceneName::InGame, [](engine::Scene&) {});
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
         ++frame) {
      runtime_->Step(1 / 60.0);
    }
    if (engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame) {
      throw std::runtime_error("the game did not boot");
    }
    runtime_->Step(1 / 60.0);
  }

  // Lanes share out the course's width evenly, as the race places its gimmicks.
  float LaneX(int lane) const {
    const float spacing = kCourseWidth / static_cast<float>(characters_ + 1);
    return spacing * static_cast<float>(lane + 1) - kCourseWidth / 2.0f;
  }

  static engine::GameObject* Place(const std::string& path, glm::vec3 at) {
    auto prefab = ZorvResource::LoadGameObject(path, ZorvResource::LoadType::BuildIn);
    if (!prefab) throw std::runtime_error("no template " + path);
    return engine::Object::Instantiate(*prefab, at, glm::quat(1, 0, 0, 0));
  }

  // The lane colours repeat for runners beyond the palette.
  std::vector<std::shared_ptr<engine::Material>> LaneColours() const {
    std::vector<std::shared_ptr<engine::Material>> colours;
    const auto& palette = RaceMaterials::LaneColors();
    for (int i = 0; i < characters_; ++i) colours.push_back(palette[static_cast<size_t>(i) % palette.size()]);
    return colours;
  }

  void BuildCourse() {
    const BgEntity area = GD::M()->BgList.front();
    const std::vector<std::string> gimmicks{"Swim01", "Tricycle01", "PushWall01", "Vegetable01", "Weight01"};
    targets_.assign(static_cast<size_t>(characters_), {});
    float z = 0;
    for (int field = 1; field <= kFields; ++field) {
      const std::string name = "Field0" + std::to_string(field);
      engine::GameObject* placed = Place("Prefabs/Field/" + name, {0, 0, z});
      if (auto* look = placed->transform()->Find(area.Name)) look->gameObject()->SetActive(true);
      for (Item* item : placed->GetComponentsInChildren<Item>(true)) {
        item->_colors = LaneColours();
        item->Init(characters_, field, std::nullopt, 10);
        items_.push_back(item);
      }
      z += FieldLength(name);
      float gimmickLength = 0;
      for (int lane = 0; lane < characters_; ++lane) {
        engine::GameObject* gimmickObject =
            Place("Prefabs/Gimmick/" + gimmicks[static_cast<size_t>(field - 1)], {LaneX(lane), 0, z});
        auto* gimmick = gimmickObject->GetComponent<Gimmick>();
        gimmick->_colors = LaneColours();
        gimmick->Init(lane + 1, field, area);
        targets_[static_cast<size_t>(lane)].push_back(gimmick->Start.get());
        gimmickLength = gimmick->Length();
      }
      z += gimmickLength;
    }
  }

  static float FieldLength(const std::string& name) {
    for (const auto& layout : FieldTemplates::Layouts()) {
      if (layout.name == name) return layout.length;
    }
    throw std::runtime_error("no field layout " + name);
  }

  void PlaceCharacters() {
    const int32_t skin = Service::Player()->PlayerSkinId();
    const auto& rivals = GD::M()->NPCList;
    for (int lane = 0; lane < characters_; ++lane) {
      const glm::vec3 at{LaneX(lane), 0, lane == 0 ? 1.0f : 0.0f};
      if (lane == 0) {
        auto* user = Place("Prefabs/Character/Player", at)->GetComponent<PlayerCharacterPresenter>();
        user->Init(1, skin, nullptr, raceEvents_);
        // The player holds the stick forward all race long.
        user->Model->SetDirection({0.0f, 1.0f});
        presenters_.push_back(user);
      } else {
        auto* rival = Place("Prefabs/Character/NPC", at)->GetComponent<NPCCharacterPresenter>();
        rival->Init(lane + 1, skin, rivals[static_cast<size_t>(lane - 1) % rivals.size()], raceEvents_);
        rival->SetTargets(targets_[static_cast<size_t>(lane)]);
        presenters_.push_back(rival);
      }
    }
    for (CharacterPresenter* presenter : presenters_) presenter->Model->SetMove(true);
  }

  int characters_;
  BenchDataFolder folder_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<std::vector<engine::GameObject*>> targets_;
  std::vector<Item*> items_;
  std::vector<CharacterPresenter*> presenters_;
  // The race the characters tell their events on; nothing listens in the benchmark.
  std::shared_ptr<RaceEventChannel> raceEvents_ = std::make_shared<RaceEventChannel>();
};
