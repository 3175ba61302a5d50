#pragma once

#include <string>

namespace Nalvex {

// How the device side answers the game: a text for a method of a named scene object, such as
// "VideoCallBack" on "ADManager". Messages are delivered on the main thread between frames, in
// the order they were sent, to the INativeMessageReceiver components of the first active object
// of that name. A message nobody takes is logged as a warning and dropped.
class NativeMessageChannel {
 public:
  // Thread-safe.
  static void Send(const std::string& objectName, const std::string& method, const std::string& text);
  // Delivers at once (main thread); returns whether a receiver took it.
  static bool Deliver(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace Nalvex
