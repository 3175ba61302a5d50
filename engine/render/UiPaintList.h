#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"

namespace engine {

class RenderTexture;
class Sprite;

// The 2-D picture of one frame's user interface, in drawing order, in screen pixels (origin at
// the top left, y down). The UI model fills it; the front-end paints it over the 3-D scene.
// Pointers are valid for the frame the list was built in.

// An axis-aligned box, turned by `rotationDegrees` (clockwise on screen) about `pivot`.
struct UiBox {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  float rotationDegrees = 0.0f;
  glm::vec2 pivot{0.0f};  // screen position the box turns about

  glm::vec2 size() const { return max - min; }
};

// Radial180: a fan around the middle of the bottom edge, over the top (a half-circle gauge).
enum class UiFillMethod { Horizontal, Vertical, Radial360, Radial180 };
// Start: left / bottom / top (Radial360) / left (Radial180); End mirrors it.
enum class UiFillOrigin { Start, End };

struct UiPaintRect {
  UiBox box;
  Color color = Colors::White;
  float cornerRadius = 0.0f;
};

struct UiPaintImage {
  UiBox box;
  const Sprite* sprite = nullptr;  // none: a plain box of `color`
  Color color = Colors::White;     // tint
  Color addColor = Colors::Clear;  // added to the picture's colour where it is opaque
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  UiFillOrigin fillOrigin = UiFillOrigin::Start;
  float fillAmount = 1.0f;
  bool filled = false;  // false: the whole picture regardless of fillAmount
  bool fillClockwise = true;
};

struct UiPaintTexture {
  UiBox box;
  const RenderTexture* texture = nullptr;
  Color color = Colors::White;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
};

enum class UiTextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct UiPaintText {
  UiBox box;
  std::string text;        // UTF-8
  float fontSize = 24.0f;  // pixels
  Color color = Colors::Black;
  UiTextAlign align = UiTextAlign::MiddleCenter;
  bool wrap = false;
  bool shrinkToFit = false;   // scale the size down until the text fits the box
  float outlineWidth = 0.0f;  // pixels; 0 for none
  Color outlineColor = Colors::Black;
};

struct UiPushClip {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};
struct UiPopClip {};

using UiPaintCommand = std::variant<UiPaintRect, UiPaintImage, UiPaintTexture, UiPaintText, UiPushClip, UiPopClip>;

class UiPaintList {
 public:
  void Add(UiPaintCommand command);
  void Clear() { commands_.clear(); }
  bool empty() const { return commands_.empty(); }
  size_t size() const { return commands_.size(); }
  const std::vector<UiPaintCommand>& commands() const { return commands_; }

 private:
  std::vector<UiPaintCommand> commands_;
};

// What a canvas of the UI model offers the front-end: it appends its picture for a screen of
// the given pixel size. Paint sources keep themselves on a list while they exist, so the
// front-end finds them without walking the scene.
class IUiPaintSource {
 public:
  IUiPaintSource();
  IUiPaintSource(const IUiPaintSource&);
  IUiPaintSource& operator=(const IUiPaintSource&) = default;
  virtual ~IUiPaintSource();

  // Every paint source that exists, in the order they were made.
  static const std::vector<IUiPaintSource*>& AllPaintSources();
  // Canvases paint in ascending order; equal orders keep their scene order.
  virtual int PaintOrder() const { return 0; }
  virtual void Paint(UiPaintList& list, glm::vec2 screenSize) const = 0;
};

}  // namespace engine
