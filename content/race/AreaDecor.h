#pragma once

#include <string>

namespace engine {
class GameObject;
}

// What each area looks like, shared by the fields (the roadside of one field, shown when the
// stage is in that area) and the backgrounds (the land around the whole course).
//   Park    lawns, round trees and flower beds;
//   Beach   sand, palms and sunshades, the sea to one side;
//   Snow    snowfields, snowy firs and snowmen;
//   Desert  red sand, cacti and rocks;
//   City    pavements, tower blocks and street lamps.
class AreaDecor {
 public:
  // How far below the course its land lies.
  static constexpr float kLandDepth = 0.1f;

  // The area's floor over a field's track, the land beside a floor of `floorHalfWidth`, and props
  // along both sides from z0 to z1.
  static void Roadside(engine::GameObject& parent, const std::string& area, float z0, float z1, float floorHalfWidth);
  // The land around the course: a wide ground and far landmarks.
  static void Land(engine::GameObject& parent, const std::string& area);

 private:
  static void Prop(engine::GameObject& parent, const std::string& area, float x, float z, int variant);
};
