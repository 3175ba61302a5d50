#pragma once

// Sound-effect names, played from the resource folder ResourcesData::SE.
struct GlobalSEName {
  static constexpr const char* Cheer = "cheer";
  static constexpr const char* Prop = "prop";
  static constexpr const char* Bump = "bump";
};
