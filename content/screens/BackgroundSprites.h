#pragma once

// The pictures the road map and the progress bar load by a background's name: the background
// itself ("Sprites/Bg/<name>"), its three stage thumbnails ("Sprites/StageThumbnail/<name>1" to
// 3) and the random background ("Sprites/Bg/Random"). Registered for every row of the
// background table once the masters are read; the renderer draws each from its name.
class BackgroundSprites {
 public:
  static void RegisterForMasters();
};
