#pragma once

#include <string>

// Server endpoints. None is built in: every one is empty unless the start-up configuration
// (command line or environment) supplies it before the game starts.
class URL {
 public:
  static inline std::string CLOUD_FRONT_URL;
  static inline std::string GAS_URL;
  // A format string: {0} is the master environment, {1} the lower-case download type.
  static inline std::string MASTER_URL = GAS_URL;
  static inline std::string SERVER_TIME_URL;
  static inline std::string ASSET_BUNDLE_URL;
  static inline std::string COOPERATE_APP_URL_SCHEMA;
  static inline std::string COOPERATE_APP_STORE;

  // The master download follows the script endpoint unless it is configured on its own.
  static void SetGasUrl(const std::string& url) {
    GAS_URL = url;
    MASTER_URL = url;
  }
};
