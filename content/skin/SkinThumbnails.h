#pragma once

// The skins' pictures, registered as the sprites "BuildIn/Sprites/Skin/<name>" for every skin
// that has a model; the front-end paints each from its name.
class SkinThumbnails {
 public:
  static void Register();
};
