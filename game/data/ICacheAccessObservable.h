#pragma once

// A cache that remembers whether it was touched since it was last written to the database.
class ICacheAccessObservable {
 public:
  virtual ~ICacheAccessObservable() = default;
  virtual bool AccessedAfterSave() const = 0;
  virtual void SetAccessedAfterSave(bool accessed) = 0;
  virtual void ResetAccess() = 0;
};
