/*
 * Plays one state per layer and writes its curves to the game object. SetController resets
 * everything and, if an object exists, enters the default states; otherwise OnEnable does so.
 * Between OnEnable and OnDisable the animator is listed with AnimatorSystem, if the runtime has
 * one. AdvanceTime first fires pending triggers, then moves each layer's time, applies its curves,
 * notifies its behaviours and follows a finished state to its next one. Play, triggers and
 * follow-on states all change state through Enter, which sends the exit and enter events.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

enum BehaviourEvent { kEnter, kUpdate, kExit };

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SkipFrameCallbacks();
  SetController(std::move(controller));
}

Animator::~Animator() = default;

// Drops the running states, float values, pending triggers and behaviour instances of the old
// controller without sending exit events. A null controller leaves the animator with no layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  SkipFrameCallbacks();
  controller_ = std::move(controller);
  layers_.clear();
  floats_.clear();
  triggers_.clear();
  behaviours_.clear();
  if (!controller_) return;
  for (const auto& parameter : controller_->floats()) floats_[parameter.name] = parameter.defaultValue;
  for (const auto& binding : controller_->behaviours()) {
    behaviours_.push_back({binding.layer, binding.state, binding.make()});
  }
  const auto& layers = controller_->layers();
  layers_.resize(layers.size());
  // The base layer starts at full weight whatever its default weight says.
  for (size_t i = 0; i < layers.size(); ++i) layers_[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
  // Made with its controller, the animator has no object yet: its states start when it wakes.
  defaultStatesPending_ = true;
  if (gameObject()) EnterDefaultStates();
}

void Animator::EnterDefaultStates() {
  defaultStatesPending_ = false;
  const auto& layers = controller_->layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    const int layer = static_cast<int>(i);
    if (layers_[i].state) continue;  // played before it woke
    if (const auto* state = controller_->FindState(layer, std::string_view(layers[i].defaultState)))
      Enter(layer, state, 0);
  }
}

void Animator::OnEnable() {
  // The flag is cleared on the first pass, so disabling and enabling again resumes the states
  // where they stood.
  if (defaultStatesPending_ && controller_) EnterDefaultStates();
  if (AnimatorSystem* system = AnimatorSystem::ForCurrentRuntime()) system->Add(this);
}

void Animator::OnDisable() {
  if (AnimatorSystem* system = AnimatorSystem::ForCurrentRuntime()) system->Remove(this);
}

// The lowest layer that has the state wins. The -1 for no match lands in Play's not-found branch,
// which warns and changes nothing.
int Animator::LayerWithState(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (controller_->FindState(i, name)) return i;
  }
  return -1;
}

int Animator::LayerWithState(int hash) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (controller_->FindState(i, hash)) return i;
  }
  return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("Animator on '" + name() + "' has no controller; cannot play '" + std::string(stateName) + "'");
    return;
  }
  if (layer < 0) layer = LayerWithState(stateName);
  const AnimatorController::State* state = ValidLayer(layer) ? controller_->FindState(layer, stateName) : nullptr;
  if (!state) {
    Log::Warning("Animator on '" + name() + "': state '" + std::string(stateName) + "' could not be found");
    return;
  }
  Enter(layer, state, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("Animator on '" + name() + "' has no controller; cannot play a state");
    return;
  }
  if (layer < 0) layer = LayerWithState(stateHash);
  const AnimatorController::State* state = ValidLayer(layer) ? controller_->FindState(layer, stateHash) : nullptr;
  if (!state) {
    Log::Warning("Animator on '" + name() + "': state " + std::to_string(stateHash) + " could not be found");
    return;
  }
  Enter(layer, state, normalizedTime);
}

void Animator::Enter(int layer, const AnimatorController::State* state, float normalizedTime) {
  LayerState& current = layers_[static_cast<size_t>(layer)];
  // Playing the current state again sends no events: it moves the time, or leaves it alone for
  // kKeepTime. Entering a different state with kKeepTime starts it at 0, as there is no time to
  // keep.
  if (current.state == state) {
    if (normalizedTime != kKeepTime) current.normalizedTime = normalizedTime;
    ApplyCurves(layer);
    return;
  }
  const AnimatorController::State* previous = current.state;
  // Exit goes out while the layer still holds the old state, so the info passed describes that
  // state; enter follows once the new state's curves are applied.
  if (previous) NotifyBehaviours(layer, previous->name, kExit);
  current.state = state;
  current.normalizedTime = normalizedTime == kKeepTime ? 0.0f : normalizedTime;
  ApplyCurves(layer);
  NotifyBehaviours(layer, state->name, kEnter);
}

void Animator::NotifyBehaviours(int layer, const std::string& state, int event) {
  if (behaviours_.empty()) return;
  // Taken once, so all matching behaviours get the same snapshot even if one of them changes the
  // state.
  const AnimatorStateInfo info = GetCurrentStateInfo(layer);
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    BehaviourInstance& instance = behaviours_[i];
    if (instance.layer != layer || instance.state != state || !instance.behaviour) continue;
    StateMachineBehaviour* behaviour = instance.behaviour.get();
    ExceptionReport::Guard("state machine behaviour of '" + state + "'", [&] {
      if (event == kEnter) behaviour->OnStateEnter(*this, info, layer);
      if (event == kUpdate) behaviour->OnStateUpdate(*this, info, layer);
      if (event == kExit) behaviour->OnStateExit(*this, info, layer);
    });
  }
}

void Animator::ApplyCurves(int layer) {
  const LayerState& current = layers_[static_cast<size_t>(layer)];
  // Weight is a switch here, not a blend: a layer at 0.3 writes the same values as one at 1. Time
  // 2.25 samples at 0.25 in a looping state and at 1 in any other.
  if (!current.state || current.state->curves.empty() || current.weight <= 0 || !gameObject()) return;
  // A looping state starts each loop over; one that has finished holds its last frame.
  const float t = current.state->loop ? current.normalizedTime - std::floor(current.normalizedTime)
                                      : std::min(current.normalizedTime, 1.0f);
  for (const PropertyCurve& curve : current.state->curves) {
    if (curve.apply) curve.apply(*gameObject(), curve.ValueAt(t));
  }
}

float Animator::StateSpeed(const AnimatorController::State& state) const {
  float multiplier = 1;
  // A named parameter that does not exist reads as 0 and so holds the state still.
  if (!state.speedParameter.empty()) multiplier = GetFloat(state.speedParameter);
  return state.speed * multiplier * speed;
}

void Animator::FireTriggers() {
  if (triggers_.empty() || !controller_) return;
  // Emptied before the loop, so a trigger set by a behaviour during Enter waits for the next
  // AdvanceTime. When two fired triggers share a layer, the one later in the controller's list
  // ends up current.
  const auto fired = std::exchange(triggers_, {});
  for (const auto& trigger : controller_->triggers()) {
    if (!fired.contains(trigger.name)) continue;
    if (const auto* state = controller_->FindState(trigger.layer, std::string_view(trigger.state))) {
      Enter(trigger.layer, state, 0);
    }
  }
}

void Animator::AdvanceTime(float dt) {
  if (!controller_) return;
  FireTriggers();
  for (int layer = 0; layer < layerCount(); ++layer) {
    LayerState& current = layers_[static_cast<size_t>(layer)];
    const AnimatorController::State* state = current.state;
    if (!state) continue;
    const float before = current.normalizedTime;
    if (state->length > 0) {
      // Time counts in lengths of the state: a dt of 0.5 at speed 1 in a state of length 2 adds
      // 0.25.
      current.normalizedTime += dt * StateSpeed(*state) / state->length;
    } else {
      current.normalizedTime = 1;  // nothing to play: done at once
    }
    ApplyCurves(layer);
    NotifyBehaviours(layer, state->name, kUpdate);
    // True just on the step that crosses 1, so a finished state moves on once and then holds if it
    // has no next.
    const bool finished = !state->loop && before < 1 && current.normalizedTime >= 1;
    // A behaviour may have played another state during the update; the last check keeps that
    // choice from being overwritten.
    if (finished && !state->next.empty() && current.state == state) {
      if (const auto* next = controller_->FindState(layer, std::string_view(state->next))) Enter(layer, next, 0);
    }
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = floats_.find(name);
  if (found == floats_.end()) {
    Log::Warning("Animator on '" + this->name() + "': parameter '" + std::string(name) + "' does not exist");
    return;
  }
  found->second = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

// Only recorded here; the state changes at the next AdvanceTime. A name that no controller trigger
// uses is dropped then.
void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }
void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}
bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

void Animator::SetLayerWeight(int layer, float weight) {
  if (ValidLayer(layer)) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  return controller_ ? controller_->FindLayer(layerName) : -1;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!ValidLayer(layer)) return info;
  const LayerState& current = layers_[static_cast<size_t>(layer)];
  if (!current.state) return info;
  const std::string& layerName = controller_->layers()[static_cast<size_t>(layer)].name;
  info.shortNameHash = AnimatorController::StringToHash(current.state->name);
  // Layer and state name joined by a dot, which tells apart equal state names on two layers; the
  // short hash cannot.
  info.fullPathHash = AnimatorController::StringToHash(layerName + "." + current.state->name);
  // Raw values: the time keeps its whole loops, such as 2.25, and the speed is the state's own,
  // without the parameter or the animator's speed.
  info.normalizedTime = current.normalizedTime;
  info.length = current.state->length;
  info.speed = current.state->speed;
  info.loop = current.state->loop;
  return info;
}

BodyPose Animator::CurrentBodyPose() const {
  BodyPose pose;
  // Layer 0 gives the body and layer 1 the overlay; further layers are not reported. Without a
  // state, that part of the pose keeps its defaults.
  if (!layers_.empty() && layers_[0].state) {
    pose.stateName = layers_[0].state->name;
    pose.normalizedTime = layers_[0].normalizedTime;
  }
  if (layers_.size() > 1 && layers_[1].state) {
    pose.overlayState = layers_[1].state->name;
    pose.overlayNormalizedTime = layers_[1].normalizedTime;
    pose.overlayWeight = layers_[1].weight;
  }
  return pose;
}

}  // namespace engine
