#pragma once

namespace engine {
class GameObject;
}

// The loading screen: a full-screen canvas with its background, adapted to wide screens.
class LoadingCanvas {
 public:
  static engine::GameObject* Create();
};
