#pragma once

// The skins' pictures, registered for every skin that has a model: "BuildIn/Sprites/Skin/<name>"
// shows the skin's own model (a body skin standing, an item look by itself) and
// "BuildIn/Sprites/SkinSilhouette/<name>" that model's dark shape, for a skin not yet owned. The
// front-end renders each from the template "BuildIn/Prefabs/Skin/<name>".
class SkinThumbnails {
 public:
  static void Register();
};
