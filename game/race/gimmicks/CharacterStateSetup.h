#pragma once

#include <memory>

namespace engine {
class CharacterController;
class GameObject;
}  // namespace engine

class CharacterModel;

// What the states of one character are built on: its object (the animator and move states are
// components there), its character controller and its model.
struct CharacterStateSetup {
  engine::GameObject& character;
  engine::CharacterController* controller;
  std::shared_ptr<CharacterModel> model;
};
