#pragma once

#include <string>

namespace Nalvex {

// The device part of ADManager: advertisements by position name.
class IADInterface {
 public:
  virtual ~IADInterface() = default;
  virtual void init() = 0;
  virtual void OpenAd(const std::string& position) = 0;
  // A native advertisement in a screen rectangle, in pixels from the top-left corner.
  virtual void OpenYsAd(const std::string& position, int width, int height, int x, int y) = 0;
  virtual void CloseAd(const std::string& position) = 0;
  virtual bool IsAdReady(const std::string& position) = 0;
  virtual bool IsAdBeOpenInLevel(const std::string& position, int level) = 0;
};

}  // namespace Nalvex
