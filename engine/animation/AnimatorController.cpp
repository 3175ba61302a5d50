/*
 * Builds and searches the tables that describe an animation: layers of states, plus float
 * parameters, triggers and behaviour factories. Layer 0 exists from construction and AddLayer only
 * appends, so a layer's index never changes. A layer must exist before AddState can fill it, and
 * FindState guards against a repeated name there. Triggers, behaviours and default states are kept
 * by name without a lookup, so they may name a state that is added later.
 */
#include "engine/animation/AnimatorController.h"

#include <cstdint>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
  layers_.push_back({kBaseLayerName, 1.0f, {}, {}});
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  layers_.push_back({std::move(name), defaultWeight, {}, {}});
  return static_cast<int>(layers_.size() - 1);
}

bool AnimatorController::AddState(int layer, State state) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Error("AnimatorController '" + name_ + "': no layer " + std::to_string(layer) + " for state '" + state.name +
               "'");
    return false;
  }
  if (state.name.empty() || FindState(layer, state.name)) {
    Log::Error("AnimatorController '" + name_ + "': the state name '" + state.name + "' is empty or used twice");
    return false;
  }
  if (state.length <= 0) state.length = 0;
  Layer& target = layers_[static_cast<size_t>(layer)];
  // Has to run before the move below takes the name away. A default already chosen through
  // SetDefaultState is kept.
  if (target.defaultState.empty()) target.defaultState = state.name;
  target.states.push_back(std::move(state));
  return true;
}

void AnimatorController::SetDefaultState(int layer, std::string state) {
  if (layer >= 0 && layer < static_cast<int>(layers_.size()))
    layers_[static_cast<size_t>(layer)].defaultState = std::move(state);
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  floats_.push_back({std::move(name), defaultValue});
}

void AnimatorController::AddTrigger(std::string name, std::string state, int layer) {
  triggers_.push_back({std::move(name), std::move(state), layer});
}

void AnimatorController::AddBehaviour(int layer, std::string state, BehaviourFactory make) {
  // An empty factory is dropped, so each stored binding has something to call.
  if (make) behaviours_.push_back({layer, std::move(state), std::move(make)});
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const AnimatorController::State* AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  for (const State& state : layers_[static_cast<size_t>(layer)].states) {
    // The pointer leads into the layer's vector, so a later AddState on that layer may invalidate
    // it.
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const Layer& owner = layers_[static_cast<size_t>(layer)];
  for (const State& state : owner.states) {
    // Either form matches: on layer 0 the hashes of "Show" and "Base Layer.Show" find the same
    // state.
    if (StringToHash(state.name) == hash || StringToHash(owner.name + "." + state.name) == hash) return &state;
  }
  return nullptr;
}

int AnimatorController::StringToHash(std::string_view text) {
  // 32-bit FNV-1a.
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    // Without the cast, a signed char holding 0xE9 would widen to 0xFFFFFFE9 and give another hash
    // than where char is unsigned.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  if (hash == 0) hash = 1;  // 0 means "no state"
  return static_cast<int>(hash);
}

}  // namespace engine
