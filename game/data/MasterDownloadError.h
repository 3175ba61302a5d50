#pragma once

#include <string>

// Why a master download failed, as the download's error report tells it.
struct MasterDownloadError {
  enum class Kind { Timeout, WebRequest, Other };

  Kind kind = Kind::Other;
  std::string message;
};
