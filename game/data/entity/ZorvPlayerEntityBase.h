#pragma once

#include "game/data/entity/ILogicalDeletable.h"
#include "game/data/entity/ZorvEntityMaster.h"

// The base of the player's own records. The deletion mark lives in memory only; it has no column.
class ZorvPlayerEntityBase : public ZorvEntityMaster, public ILogicalDeletable {
 public:
  bool LogicallyDeleted() const override { return logicallyDeleted_; }
  void SetLogicallyDeleted(bool deleted) override { logicallyDeleted_ = deleted; }

 private:
  bool logicallyDeleted_ = false;
};
