#pragma once

#include "engine/text/Tr.h"

class SkinView;

// The skin scene's screen, below the popup manager's canvas (whose coin overlay sits in the top
// right corner). The upper half is left clear for the skin turning on its stand.
//
//   SkinCanvas
//     BackBtn                top left: back to the race
//     SkinViewRoot           the view
//       NormalTabBtn, SpecialTabBtn, ItemTabBtn    the tabs, each with its Underline
//       ScrollPanel          the grid's background, in the colour of the tab shown
//         SkinScroll         the paged scroll list (Viewport/Content holds the pages)
//       PageDots             one dot per page
//       UnlockSkinBtn        buys a random normal skin: coin icon and price
//       UnlockItemBtn        buys a random item skin, in the same place
//       NonPaySkinText       "金币不足" for a moment when the coins are short
class SkinScreen {
 public:
  static constexpr const char* kCanvasName = "SkinCanvas";
  static constexpr const char* kBackText = engine::TrNoop("Back");
  static constexpr const char* kNonPayText = engine::TrNoop("Not enough coins");
  static constexpr const char* kNormalTabText = engine::TrNoop("Characters");
  static constexpr const char* kSpecialTabText = engine::TrNoop("Special");
  static constexpr const char* kItemTabText = engine::TrNoop("Items");
  static constexpr int kSortingOrder = 0;

  // Builds the canvas as a root of the active scene.
  static SkinView* Build();
};
