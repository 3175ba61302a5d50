#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

// The course's fields, registered under "BuildIn/Prefabs/Field/<name>", one per field record. A
// field spans the whole course width (X from -10 to 10, kerbs beyond) and runs along +Z from its
// origin for its length. It carries:
//   - its solid floor (top at y = 0) and kerbs;
//   - "Items": about thirty items, laid out in rows across the lanes (the stage shares them out);
//   - "Keys": three key places, tagged "Key", all inactive (the stage shows one when a stage has
//     a key on this field);
//   - one inactive child per background name ("Park", "Beach", "Snow", "Desert", "City") with
//     that area's floor and roadside, which the stage switches on;
//   - on the later fields, deadly objects tagged "Death": pits along the edges (Field04, Field06),
//     swinging hammers (Field04) and rolling logs (Field06). They keep to the outer strips, beyond
//     where any item or gimmick start lies, so rivals, who run straight for those, never meet
//     them; a runner that strays to the edge does.
class FieldTemplates {
 public:
  static constexpr float kHalfWidth = 10.0f;

  struct Layout {
    std::string name;
    float length;
  };

  static void Register();
  static const std::vector<Layout>& Layouts();
  // The background names a field has a child for.
  static const std::vector<std::string>& AreaNames();
};
