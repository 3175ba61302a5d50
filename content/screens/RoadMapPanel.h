#pragma once

namespace engine {
class GameObject;
}
class RoadMapPopup;

// The road map as the race scene's home interface opens it: a full-screen panel (hidden until
// the road-map button opens it) with a window, the close button "RoadMapCloseButton" and a
// vertical scroll list of cells. Each cell ("RoadMapCell<order>", itself the button) has a
// framed inside in the two "active" cell colours of the word table, which a locked cell dims:
//
//   RoadMapPopup
//     BgPanel, Window
//       RoadMapCloseButton
//       RoadMapScroll / Viewport / Content     the cells, then the "continue" marker
//   RoadMapCell<order>
//     Inside
//       StageNum, StageName, MovieIcon, RockIcon, Thumbnail
//       StageTypeFrame / StageTypeIcon          the background picture
//       Score / BestTime, ItemCountIcon, ClearTimeIcon
class RoadMapPanel {
 public:
  static constexpr const char* kCellPath = "BuildIn/Prefabs/RoadMap/RoadMapCell";
  static constexpr float kCellWidth = 540;
  static constexpr float kCellHeight = 180;
  static constexpr float kCellGap = 16;

  static void Register();
  // Under `parent` (the race scene's canvas), hidden.
  static RoadMapPopup* Build(engine::GameObject& parent);
};
