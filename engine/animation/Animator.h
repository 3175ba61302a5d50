#pragma once

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/render/BodyPose.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // scaled game time
  UnscaledTime,  // plays on while the game is paused
};

// Plays the states of an AnimatorController on its object: one current state per layer, its
// normalised time advanced once a frame after the routines have resumed and before LateUpdate.
// States drive their property curves; state-machine behaviours hear enter, update and exit.
//
//   auto* animator = character->AddComponent<engine::Animator>(controller);
//   animator->Play("Run");
//   animator->SetFloat("RunSpeed", 1.5f);
//   if (animator->GetCurrentStateInfo(0).IsName("Run")) ...
//
// Play switches at once: the state info reads the new state right after the call, the exit and
// enter callbacks have run, and its curves are applied at the new time.
class Animator : public Behaviour, public IBodyPoseSource {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() { SkipFrameCallbacks(); }
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  // Plays the state on the layer (-1: the first layer that has it) from normalizedTime; with
  // kKeepTime a state that is already playing goes on, another starts from 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // The state the controller binds to the trigger starts at the next animator update.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  float speed = 1;
  bool applyRootMotion = false;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Advances every layer by dt seconds (the runtime calls it each frame with the frame's time).
  void AdvanceTime(float dt);

  template <class T>
  T* GetBehaviour() const;

  BodyPose CurrentBodyPose() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    const AnimatorController::State* state = nullptr;
    float normalizedTime = 0;
    float weight = 0;
  };
  struct BehaviourInstance {
    int layer;
    std::string state;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };

  void EnterDefaultStates();
  void Enter(int layer, const AnimatorController::State* state, float normalizedTime);
  void NotifyBehaviours(int layer, const std::string& state, int event);
  void ApplyCurves(int layer);
  void FireTriggers();
  int LayerWithState(std::string_view name) const;
  int LayerWithState(int hash) const;
  float StateSpeed(const AnimatorController::State& state) const;
  bool ValidLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(layers_.size()); }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
  std::vector<BehaviourInstance> behaviours_;
  bool defaultStatesPending_ = false;
};

template <class T>
T* Animator::GetBehaviour() const {
  for (const BehaviourInstance& instance : behaviours_) {
    if (auto* match = dynamic_cast<T*>(instance.behaviour.get())) return match;
  }
  return nullptr;
}

}  // namespace engine
