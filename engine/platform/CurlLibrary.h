#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, loaded the first time the game goes on the network: a start that asks no server never
// maps it, nor the thirty libraries it brings (TLS, Kerberos, LDAP, SSH, ...), which were most of
// the dynamic loader's work at every start.
class CurlLibrary {
 public:
  // The loaded library, or null when it cannot be loaded (the reason in LoadError()). Loaded
  // once per process, on the first call, from any thread.
  static const CurlLibrary* Get();
  static const std::string& LoadError();

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

 private:
  CurlLibrary() = default;
  // Fills every function; false, with `error` set, when the library or one of them is missing.
  bool Load(std::string& error);
};

}  // namespace engine
