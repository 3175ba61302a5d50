#pragma once

// Folders of the built-in resources. Every path is relative to BuildInPath, which ZorvResource
// puts in front of it.
struct ResourcesData {
  static constexpr const char* BuildInPath = "BuildIn";
  static constexpr const char* PopupPath = "Prefabs/Popup";
  static constexpr const char* SkinPath = "Prefabs/Skin";
  static constexpr const char* ItemPath = "Prefabs/Item";
  static constexpr const char* EffectPath = "Prefabs/Effect";
  static constexpr const char* FieldPath = "Prefabs/Field";
  static constexpr const char* GoalPath = "Prefabs/Goal";
  static constexpr const char* ChallengePath = "Prefabs/Challenge";
  static constexpr const char* GimmickPath = "Prefabs/Gimmick";
  static constexpr const char* CharacterPath = "Prefabs/Character";
  static constexpr const char* BgPath = "Prefabs/Bg";
  static constexpr const char* Debug = "Prefabs/Debug";
  static constexpr const char* MaterialPath = "Materials";
  static constexpr const char* SkinThumbPath = "Sprites/Skin";
  // The dark silhouette of a skin's model, for a skin not yet owned.
  static constexpr const char* SkinSilhouettePath = "Sprites/SkinSilhouette";
  static constexpr const char* BgThumbPath = "Sprites/Bg";
  static constexpr const char* StageThumbPath = "Sprites/StageThumbnail";
  // SE and BGM sit directly below BuildInPath, without a parent folder for sound.
  static constexpr const char* SE = "SE";
  static constexpr const char* BGM = "BGM";
};
