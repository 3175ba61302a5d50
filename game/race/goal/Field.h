#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class BgEntity;

// The root of one field of the course, a stretch of ground with items that the stage
// construction lays one after another along +Z. The template sets its length and lists its key
// places (all inactive); the stage switches on the decoration of its background and, where the
// stage content asks for it, one key.
//
//   auto* field = root.AddComponent<Field>();
//   field->_length = 40.0f;
//   field->_keys = {keyA, keyB, keyC};      // inactive, tagged "Key"
//   // a child named like a background ("Park", "Beach", ...) holds that background's props,
//   // the child kPlainLook the floor's paint for a stage with none
class Field : public engine::Component {
 public:
  // The child that paints the floor where no background's decoration does.
  static constexpr const char* kPlainLook = "Plain";

  Field() { SkipFrameCallbacks(); }

  // Set in the field's template.
  float _length = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> _keys;

  // The field's length along Z.
  float Length() const { return _length; }

  // Shows the child named after the stage's background, if there is one, in place of the plain
  // look, and with isShowKey one
  // key of _keys chosen uniformly at random.
  void Init(bool isShowKey, const BgEntity& bgEntity);

  // The key shown by Init, or null.
  engine::GameObject* ShownKey() const { return shownKey_.get(); }

 private:
  engine::Ref<engine::GameObject> shownKey_;
};
