#pragma once

// Something the user's character meets at the challenge point, which adds or takes items.
class IChallenge {
 public:
  virtual ~IChallenge() = default;
  virtual void Launch() = 0;
};
