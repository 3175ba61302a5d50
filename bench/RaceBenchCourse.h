#pragma once

// A race as the game runs it, for the race benchmarks: the game booted on a fresh data folder
// (the shipped masters, every service), and a course built from the race's own templates:
// rows of fields ("Prefabs/Field/Field01".."Field05", five lanes to a field copy, copies side by
// side for more runners) with their items shared out to the lanes, one gimmick template per lane
// after each field, the user's character from "Prefabs/Character/Player" and the rivals from
// "Prefabs/Character/NPC", set up by their presenters with the masters' rival records.
#include <algorithm>
#include <map>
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
#include "engine/platform/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmick/Gimmick.h"
#include "game/race/item/Item.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "game/util/IVibrate.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvVibrateManager.h"

class RaceBenchCourse {
 public:
  static constexpr int kFields = 5;
  static constexpr int kLanesPerField = 5;
  static constexpr int kItemsPerLaneAndField = 4;
  static constexpr float kLaneSpacing = 4.0f;
  // Field copies side by side, a little wider than a field with its kerbs.
  static constexpr float kFieldCopySpacing = 24.0f;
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

  int FieldCopies() const { return (characters_ + kLanesPerField - 1) / kLanesPerField; }
  float LaneX(int lane) const {
    const int copy = lane / kLanesPerField;
    const int inCopy = lane % kLanesPerField;
    return FieldCopyX(copy) + (static_cast<float>(inCopy) - (kLanesPerField - 1) / 2.0f) * kLaneSpacing;
  }
  float FieldCopyX(int copy) const {
    return (static_cast<float>(copy) - static_cast<float>(FieldCopies() - 1) / 2.0f) * kFieldCopySpacing;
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
      float length = 0;
      for (int copy = 0; copy < FieldCopies(); ++copy) {
        engine::GameObject* placed = Place("Prefabs/Field/" + name, {FieldCopyX(copy), 0, z});
        if (auto* look = placed->transform()->Find(area.Name)) look->gameObject()->SetActive(true);
        ShareOutItems(*placed, copy, field);
        length = FieldLength(name);
      }
      z += length;
      float gimmickLength = 0;
      for (int lane = 0; lane < characters_; ++lane) {
        engine::GameObject* placed = Place("Prefabs/Gimmick/" + gimmicks[static_cast<size_t>(field - 1)], {LaneX(lane), 0, z});
        auto* gimmick = placed->GetComponent<Gimmick>();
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

  // Each item of a field copy goes to the lane nearest to it, at most kItemsPerLaneAndField to
  // a lane (the nearest to the lane's line first); the others are taken off the course.
  void ShareOutItems(engine::GameObject& field, int copy, int fieldNum) {
    std::map<int, std::vector<Item*>> byLane;
    for (Item* item : field.GetComponentsInChildren<Item>()) {
      const float x = item->transform()->position().x;
      int best = -1;
      for (int inCopy = 0; inCopy < kLanesPerField; ++inCopy) {
        const int lane = copy * kLanesPerField + inCopy;
        if (lane >= characters_) break;
        if (best < 0 || std::abs(LaneX(lane) - x) < std::abs(LaneX(best) - x)) best = lane;
      }
      byLane[best].push_back(item);
    }
    for (auto& [lane, items] : byLane) {
      std::stable_sort(items.begin(), items.end(), [&](const Item* a, const Item* b) {
        return std::abs(a->transform()->position().x - LaneX(lane)) < std::abs(b->transform()->position().x - LaneX(lane));
      });
      for (size_t i = 0; i < items.size(); ++i) {
        if (lane < 0 || i >= kItemsPerLaneAndField) {
          engine::Object::Destroy(items[i]->gameObject());
          continue;
        }
        items[i]->_colors = LaneColours();
        items[i]->Init(characters_, fieldNum, std::nullopt, 10);
        items[i]->PlayerId = lane + 1;
        items_.push_back(items[i]);
      }
    }
  }

  void PlaceCharacters() {
    const int32_t skin = Service::Player()->PlayerSkinId();
    const auto& rivals = GD::M()->NPCList;
    for (int lane = 0; lane < characters_; ++lane) {
      const glm::vec3 at{LaneX(lane), 0, lane == 0 ? 1.0f : 0.0f};
      if (lane == 0) {
        auto* user = Place("Prefabs/Character/Player", at)->GetComponent<PlayerCharacterPresenter>();
        user->Init(1, skin, nullptr);
        // The player holds the stick forward all race long.
        user->Model->SetDirection({0.0f, 1.0f});
        presenters_.push_back(user);
      } else {
        auto* rival = Place("Prefabs/Character/NPC", at)->GetComponent<NPCCharacterPresenter>();
        rival->Init(lane + 1, skin, rivals[static_cast<size_t>(lane - 1) % rivals.size()]);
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
};
