#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "game/boot/ZorvGameManager.h"
#include "game/data/ZorvDataManager.h"
#include "game/race/GimmickType.h"
#include "game/race/character/CharacterCollider.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/gimmicks/IAnimatorState.h"
#include "game/race/gimmicks/IMoveState.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/services/ParameterService.h"
#include "game/util/IVibrate.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvVibrateManager.h"
#include "tests/support/LogCapture.h"

// Every gimmick kind a character can be in.
inline const std::vector<GimmickType>& AllCharacterKinds() {
  static const std::vector<GimmickType> kinds = {
      GimmickType::Collect, GimmickType::Swim,      GimmickType::PushWall, GimmickType::Run,   GimmickType::Tricycle,
      GimmickType::Weight,  GimmickType::Vegetable, GimmickType::FallDown, GimmickType::Dance, GimmickType::BreakWall};
  return kinds;
}

// States that do nothing: in these tests the character is moved by its TestWalker alone, so what
// the gimmicks do shows without the states' own movement in between.
class InertStates : public IAnimatorState, public IMoveState, public ITransitionState {
 public:
  void ChangeState() override {}
  void Drag(glm::vec2) override {}
  void Drag(glm::vec2, float) override {}
  void Tap(bool) override {}
  void Item(int32_t) override {}
};

// Walks its character straight down the course (+Z) at a fixed speed on every fixed step, except
// in the kinds where a character stands (lifting, pulling, lying on the ground, dancing).
class TestWalker : public engine::Behaviour {
 public:
  TestWalker(engine::CharacterController* controller, std::shared_ptr<CharacterModel> model, float speed)
      : speed(speed), _controller(controller), _model(std::move(model)) {}

  float speed;
  bool walking = true;

 protected:
  void FixedUpdate() override {
    if (!walking || !_controller) return;
    switch (_model->CurrentState.Value()) {
      case GimmickType::Weight:
      case GimmickType::Vegetable:
      case GimmickType::FallDown:
      case GimmickType::Dance: return;
      default: _controller->Move({0.0f, 0.0f, speed * engine::Time::fixedDeltaTime()});
    }
  }

 private:
  engine::Ref<engine::CharacterController> _controller;
  std::shared_ptr<CharacterModel> _model;
};

// A character as the race sees it: the real collider and model on an object with a character
// controller, inert states, and a walker the test steers. A rival also carries its presenter,
// not set up, by which the gimmicks tell rivals from the user.
struct TestCharacter {
  engine::GameObject* object = nullptr;
  std::shared_ptr<CharacterModel> model;
  TestWalker* walker = nullptr;
  engine::CharacterController* controller = nullptr;

  float z() const { return object->transform()->position().z; }
  float x() const { return object->transform()->position().x; }
};

// Records every pulse that reaches the device.
class RecordingVibrator : public IVibrate {
 public:
  explicit RecordingVibrator(std::vector<VibrateType>& pulses) : pulses_(pulses) {}
  void Initialize() override {}
  void PlayVibrate(VibrateType type) override { pulses_.push_back(type); }
  void Release() override {}

 private:
  std::vector<VibrateType>& pulses_;
};

// A running engine with the race's services: the parameters the test sets, a vibration back-end
// that records, and a silent audio manager that still tracks what plays.
class RaceTestWorld {
 public:
  static constexpr double kStep = 0.02;

  RaceTestWorld() {
    engine::Random::InitState(20240611);
    engine::AudioBackend::Install(audio);
    engine::Resources::Register<engine::AudioClip>(
        "BuildIn/SE/prop", std::make_shared<engine::AudioClip>("prop", 100, std::vector<float>(10, 0.1f)));
    VibratorFactory::SetDeviceProvider([this] { return std::make_unique<RecordingVibrator>(pulses); });
    engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
    auto* manager = engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
    manager->ParameterService = std::make_unique<ParameterService>();
    params = manager->ParameterService.get();
    engine::GameObject::Create("ZorvVibrateManager")->AddComponent<ZorvVibrateManager>();
    engine::GameObject::Create("ZorvAudioManager")->AddComponent<ZorvAudioManager>();
    engine::LayerMask::Define(kPlayerLayer, "Player");
    runtime.Step(0.0);
  }
  ~RaceTestWorld() {
    VibratorFactory::SetDeviceProvider(nullptr);
    engine::Resources::Clear();
    engine::AudioBackend::Install(nullptr);
  }

  void SetParam(const std::string& keyword, float value) { params->ParameterDict[keyword] = value; }

  // The user's character (id 1) or a rival, standing at `position`, carrying `items`.
  TestCharacter AddCharacter(int32_t playerId, glm::vec3 position, int32_t items, float speed = 12.5f) {
    TestCharacter character;
    character.object = engine::GameObject::Create(playerId == 1 ? "Player" : "NPC" + std::to_string(playerId));
    character.object->SetTag("Character");
    if (playerId == 1) character.object->SetLayer(kPlayerLayer);
    character.object->transform()->SetPosition(position);
    character.controller = character.object->AddComponent<engine::CharacterController>();
    character.model = std::make_shared<CharacterModel>(playerId);
    character.model->Init(CharacterModelParameters::FromService());
    for (GimmickType kind : AllCharacterKinds()) {
      character.model->SetAnimatorStates(kind, &inert);
      character.model->SetMoveStates(kind, &inert);
      character.model->SetTransitionStates(kind, &inert);
    }
    character.model->SetItemCount(items);
    character.object->AddComponent<CharacterCollider>()->Init(character.model, nullptr, nullptr);  // no race hears it
    // What marks a rival to the gimmicks; it is not set up, so it drives nothing.
    if (playerId != 1) character.object->AddComponent<NPCCharacterPresenter>()->Model = character.model;
    character.walker = character.object->AddComponent<TestWalker>(character.controller, character.model, speed);
    return character;
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime.Step(kStep);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  // Steps until the condition holds, at most `limit` steps; false if it never did.
  bool StepUntil(const std::function<bool()>& condition, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  static constexpr int kPlayerLayer = 9;

  LogCapture log;
  std::shared_ptr<engine::SilentAudioBackend> audio = std::make_shared<engine::SilentAudioBackend>();
  std::vector<VibrateType> pulses;
  engine::Runtime runtime;
  ParameterService* params = nullptr;
  InertStates inert;
};
