#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The race's resume button while the race is paused because the player turned away (the window
// lost the focus or went to the background): shown exactly while the game manager holds the
// race, and a press goes on where the race stopped. The in-game screen puts it on its scene
// object with its resume button:
//
//   scene->AddComponent<InGamePauseView>()->ResumeBtn = view->ResumeBtn;
class InGamePauseView : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::Button> ResumeBtn;
  // Dims the race and names the pause, shown with the button.
  engine::Ref<engine::GameObject> PausePanel;

 protected:
  void Start() override;
};
