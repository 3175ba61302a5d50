/*
 * Builds the exit dialog as a hidden root holding a dimmed backdrop, a window and three buttons.
 * The root and the buttons take their names from ExitView, so view and layout agree on them;
 * rename them there, not here.
 */
#include "content/screens/ExitPanel.h"

#include <string>

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/text/Tr.h"
#include "game/popups/ExitView.h"
#include "game/sdk/CheckNalvex.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kExit{0.85f, 0.3f, 0.25f, 1.0f};
const engine::Color kAgain{0.2f, 0.7f, 0.35f, 1.0f};
const engine::Color kClose{0.55f, 0.55f, 0.6f, 1.0f};

}  // namespace

ExitView* ExitPanel::Build(engine::GameObject& parent) {
  engine::GameObject* root = parent.AddChild(ExitView::kReportName);
  // Hidden before it has any content, so the dialog stays out of sight until the root is
  // activated.
  root->SetActive(false);
  UiBuilder::Stretch(*root);
  engine::Image* dim = UiBuilder::AddPanel(*root, "BgPanel", {0, 0}, {0, 0}, kDim);
  // Stretching makes the dim fill the root, which is why it was created with a zero size.
  UiBuilder::Stretch(*dim->gameObject());
  engine::GameObject& window = *UiBuilder::AddPanel(*root, "Window", {0, 0}, {520, 460}, kWindow)->gameObject();
  UiBuilder::AddLabel(window, "Question", {0, 110}, {440, 120}, 40, kInk, engine::TrText("Leave the game?"));
  UiBuilder::AddButton(window, ExitView::kExitButtonName, {-120, -110}, {200, 90}, kExit, engine::TrText("Exit"));
  UiBuilder::AddButton(window, ExitView::kAgainButtonName, {120, -110}, {200, 90}, kAgain, engine::TrText("Play on"));
  // The button reaches 215 + 35 = 250 across and 185 + 35 = 220 up, 10 units inside the window's
  // corner at 260, 230.
  UiBuilder::AddButton(window, ExitView::kCloseButtonName, {215, 185}, {70, 70}, kClose, "×");
  auto* view = root->AddComponent<ExitView>();
  root->AddComponent<CheckNalvex>();
  return view;
}
