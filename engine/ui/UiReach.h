#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;

// Whether a player could press a control now: it is active in the hierarchy, takes clicks, its
// centre is on the screen and it has been there for a frame (a control made this frame has not been drawn, nor listened
// to by its dialog), a tap at its centre reaches it (through the event system's topmost-target routing, so a covering
// dialog or input blocker takes the tap instead), and it is interactable.
//
//   const UiReach::Result start = UiReach::Find("StartBtn");
//   if (start.control) Input::FeedPointer(start.screenPoint, true);   // else start.whyNot
class UiReach {
 public:
  struct Result {
    // The control a tap reaches; null when none of that name can be pressed.
    GameObject* control = nullptr;
    // Its centre in screen pixels from the bottom left.
    glm::vec2 screenPoint{0.0f};
    // Why not, when it cannot be pressed: "no active object of that name", "covered by ...".
    std::string whyNot;
  };

  // Which rules apply: all of them for what a player could press; a test's Ui::Click taps
  // controls made this very frame and finds non-interactable ones too.
  struct Rules {
    bool interactable = true;
    bool shown = true;
  };

  // The first active object of that name (or path, "Popup/YesBtn") a tap reaches.
  static Result Find(std::string_view nameOrPath, Rules rules);
  static Result Find(std::string_view nameOrPath);
  // The same for one object.
  static Result Check(GameObject& object, Rules rules);
  static Result Check(GameObject& object);
  // Every control that can be pressed now, in hierarchy order (the kept scene first).
  static std::vector<GameObject*> Pressable();

 private:
  // canvases: the root canvases in draw order when the caller listed them once for many
  // controls; else they are listed here.
  static Result Check(GameObject& object, Rules rules, const std::vector<Canvas*>* canvases);
};

}  // namespace engine
