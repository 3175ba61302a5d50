#pragma once

#include <cstddef>
#include <functional>

#include "game/core/GlobalParameter.h"

// One request for the server time at URL::SERVER_TIME_URL, read with the key file's
// server-time key and initialisation vector. A readable answer is handed down to the game clock
// (ZorvTimeUtil) and its maintenance flag to `AfterDownloadAction`. A request that fails (no
// address, no connection, a time-out, an HTTP error) or whose answer cannot be read is logged and
// runs `failedCB` instead, so a caller waiting for one of the two is never left waiting. Either
// callback may be empty; both run on the main thread.
class ServerTimeRequest {
 public:
  static inline int TimeoutSeconds = GlobalParameter::TimeOutSeconds;
  // An answer is a small JSON object; a longer one is cut off here and counts as failed.
  static constexpr std::size_t MaxAnswerBytes = 4096;

  static void GetServerTimeAsync(std::function<void(bool)> AfterDownloadAction, std::function<void()> failedCB);
};
