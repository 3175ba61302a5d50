#pragma once

namespace engine {
class GameObject;
}

// The hats and accessories that tell the body skins apart, built on a skin's "Body" object
// (feet at the origin, facing +Z, the head's centre about 1.73 up). One function per skin.
class SkinAccessories {
 public:
  static void Basic(engine::GameObject& body);
  static void Sporty(engine::GameObject& body);
  static void Chef(engine::GameObject& body);
  static void Pirate(engine::GameObject& body);
  static void Ninja(engine::GameObject& body);
  static void Cowboy(engine::GameObject& body);
  static void Diver(engine::GameObject& body);
  static void Knight(engine::GameObject& body);
  static void Doctor(engine::GameObject& body);
  static void Firefighter(engine::GameObject& body);
  static void Astronaut(engine::GameObject& body);
  static void Wizard(engine::GameObject& body);
  static void Robot(engine::GameObject& body);
  static void Samurai(engine::GameObject& body);
  static void Panda(engine::GameObject& body);
  static void Dragon(engine::GameObject& body);
  static void GoldKing(engine::GameObject& body);
  static void Alien(engine::GameObject& body);
  static void Mecha(engine::GameObject& body);
};
