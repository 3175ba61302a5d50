#pragma once

#include <cstdint>

// A player record that can be marked deleted in memory and still be written back.
class ILogicalDeletable {
 public:
  virtual ~ILogicalDeletable() = default;
  virtual int32_t Index() const = 0;
  virtual bool LogicallyDeleted() const = 0;
  virtual void SetLogicallyDeleted(bool deleted) = 0;
};
