#pragma once

#include <string>

#include "game/data/entity/ZorvEntityMaster.h"

// A master row that is offered only from a given app version on.
class CommonUnlockEntity : public ZorvEntityMaster {
 public:
  std::string VersionIOS;
  std::string VersionAndroid;

  // The version the unlock test compares with: the Android one.
  const std::string& Version() const { return VersionAndroid; }
};
