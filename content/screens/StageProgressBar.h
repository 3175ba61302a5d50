#pragma once

namespace engine {
class GameObject;
}
class StageProgress;

// The stage progress bar of the home interface, under the stage label: this area's background
// picture, a row of cells (a frame whose first child marks it cleared), the next area's picture.
//
//   StageProgressBar
//     FrontStageIcon, Cells / StageProgressCell..., BackStageIcon
class StageProgressBar {
 public:
  static constexpr const char* kCellPath = "BuildIn/Prefabs/StageProgress/StageProgressCell";
  static void Register();
  // Pinned to the top centre of `parent`, at `offsetFromTop` below its top edge.
  static StageProgress* Build(engine::GameObject& parent, float offsetFromTop);
};
