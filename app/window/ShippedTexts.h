#pragma once

// The words the game ships (its master texts), known before the first frame is drawn.
class ShippedTexts {
 public:
  // Every character of the shipped master texts goes into the font from the first frame; texts
  // that arrive later are added the first time they are drawn.
  static void AddToTheFont();
};
