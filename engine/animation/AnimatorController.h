#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/PropertyCurve.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// The states an animator can be in, defined in code and shared by every animator that uses it:
// layers (each with a weight and its states), float parameters, and triggers that start a state.
//
//   auto controller = std::make_shared<engine::AnimatorController>("Popup");
//   controller->AddState(0, State("Show", 0.25f).WithCurve(PropertyCurve::LocalScale(0.8f, 1)));
//   controller->AddTrigger("Open", "Show");
//   engine::Resources::Register<engine::AnimatorController>("Animators/Popup", controller);
class AnimatorController {
 public:
  struct State {
    State() = default;
    explicit State(std::string stateName, float seconds = 1, bool loops = false)
        : name(std::move(stateName)), length(seconds), loop(loops) {}
    State& WithSpeed(float value) {
      speed = value;
      return *this;
    }
    State& WithSpeedParameter(std::string parameter) {
      speedParameter = std::move(parameter);
      return *this;
    }
    State& Then(std::string nextState) {
      next = std::move(nextState);
      return *this;
    }
    State& WithCurve(PropertyCurve curve) {
      curves.push_back(std::move(curve));
      return *this;
    }

    std::string name;
    float length = 1;  // seconds of one play-through
    bool loop = false;
    float speed = 1;
    // A float parameter that multiplies the speed ("RunSpeed"); none when empty.
    std::string speedParameter;
    // Where a state that does not loop goes once it has played through; it stays when empty.
    std::string next;
    std::vector<PropertyCurve> curves;
  };
  struct Layer {
    std::string name;
    float defaultWeight = 1;
    std::string defaultState;  // the first state added unless set
    std::vector<State> states;
  };
  struct Trigger {
    std::string name;
    std::string state;
    int layer = 0;
  };
  struct FloatParameter {
    std::string name;
    float defaultValue = 0;
  };
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  struct BehaviourBinding {
    int layer = 0;
    std::string state;
    BehaviourFactory make;
  };

  static constexpr const char* kBaseLayerName = "Base Layer";

  // A controller starts with its base layer (index 0, weight 1).
  explicit AnimatorController(std::string name = "Animator");

  const std::string& name() const { return name_; }
  // Returns the new layer's index.
  int AddLayer(std::string name, float defaultWeight = 0);
  // False (with an error in the log) for a layer that does not exist or a name already used there.
  bool AddState(int layer, State state);
  void SetDefaultState(int layer, std::string state);
  void AddFloat(std::string name, float defaultValue = 0);
  void AddTrigger(std::string name, std::string state, int layer = 0);
  void AddBehaviour(int layer, std::string state, BehaviourFactory make);

  const std::vector<Layer>& layers() const { return layers_; }
  const std::vector<FloatParameter>& floats() const { return floats_; }
  const std::vector<Trigger>& triggers() const { return triggers_; }
  const std::vector<BehaviourBinding>& behaviours() const { return behaviours_; }
  int FindLayer(std::string_view name) const;
  // The state of that name or hash on the layer, or null.
  const State* FindState(int layer, std::string_view name) const;
  const State* FindState(int layer, int hash) const;

  // The hash animators report for a name (the same text always gives the same number, never 0).
  static int StringToHash(std::string_view text);

 private:
  std::string name_;
  std::vector<Layer> layers_;
  std::vector<FloatParameter> floats_;
  std::vector<Trigger> triggers_;
  std::vector<BehaviourBinding> behaviours_;
};

}  // namespace engine
