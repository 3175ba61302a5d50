#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/SphereCollider.h"

// Writes down every trigger and controller message its object hears, as "enter Wall" etc.
class MessageLog : public engine::Component {
 public:
  explicit MessageLog(std::vector<std::string>& lines) : lines_(lines) {}
  void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
  void OnControllerColliderHit(const engine::ControllerHit& hit) override {
    lines_.push_back(name() + " hit " + hit.gameObject->name());
  }

 private:
  void Write(const char* what, engine::Collider& other) {
    lines_.push_back(name() + " " + what + " " + other.gameObject()->name());
  }
  std::vector<std::string>& lines_;
};

// Moves its controller by a fixed velocity on every fixed step, as the race's move states do.
class Walker : public engine::Component {
 public:
  explicit Walker(glm::vec3 velocity) : velocity_(velocity) {}
  void FixedUpdate() override { GetComponent<engine::CharacterController>()->Move(velocity_ * 0.02f); }

 private:
  glm::vec3 velocity_;
};

// A runtime with helpers that build walls, triggers and characters. Each Step is one frame of
// exactly one fixed step.
class PhysicsScene {
 public:
  std::vector<std::string> log;  // outlives the runtime, whose teardown still tells exits
  engine::Runtime runtime;

  engine::BoxCollider* Box(const std::string& name, glm::vec3 center, glm::vec3 size, bool trigger = false) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(center);
    auto* box = object->AddComponent<engine::BoxCollider>(size);
    box->isTrigger = trigger;
    return box;
  }
  engine::SphereCollider* Ball(const std::string& name, glm::vec3 center, float radius, bool trigger = true) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(center);
    auto* ball = object->AddComponent<engine::SphereCollider>(radius);
    ball->isTrigger = trigger;
    return ball;
  }
  // A character standing with its feet at feet: a capsule of radius 0.5 and height 2.
  engine::CharacterController* Character(const std::string& name, glm::vec3 feet, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(feet);
    return object->AddComponent<engine::CharacterController>();
  }
  void Listen(engine::Component* on) { on->gameObject()->AddComponent<MessageLog>(log); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step(0.02);
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
  }
};
