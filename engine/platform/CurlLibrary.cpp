/*
 * Opens libcurl at run time and looks up the functions the program calls through a table of
 * pointers. Get does this on its first call and keeps the outcome, good or bad; LoadError shares
 * the text that attempt filled.
 */
#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The library's run-time name (its soname), as the package installs it.
constexpr const char* kLibraryName = "libcurl.so.4";

std::string& LoadErrorText() {
  static std::string error;
  return error;
}

template <typename Function>
bool Find(void* handle, const char* name, Function& into, std::string& error) {
  into = reinterpret_cast<Function>(dlsym(handle, name));
  if (into == nullptr) error = std::string(kLibraryName) + " has no " + name;
  return into != nullptr;
}

}  // namespace

bool CurlLibrary::Load(std::string& error) {
  // Never closed: the network worker uses it until the process exits.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may have nothing to report, so a text of our own stands in.
    const char* why = dlerror();
    error = why != nullptr ? why : std::string("cannot load ") + kLibraryName;
    return false;
  }
  // The chain stops at the first missing name: error names that one, and the pointers after it
  // stay null.
  return Find(handle, "curl_global_init", global_init, error) && Find(handle, "curl_easy_init", easy_init, error) &&
         Find(handle, "curl_easy_setopt", easy_setopt, error) &&
         Find(handle, "curl_easy_getinfo", easy_getinfo, error) &&
         Find(handle, "curl_easy_strerror", easy_strerror, error) &&
         Find(handle, "curl_easy_cleanup", easy_cleanup, error) && Find(handle, "curl_multi_init", multi_init, error) &&
         Find(handle, "curl_multi_add_handle", multi_add_handle, error) &&
         Find(handle, "curl_multi_remove_handle", multi_remove_handle, error) &&
         Find(handle, "curl_multi_perform", multi_perform, error) &&
         Find(handle, "curl_multi_poll", multi_poll, error) && Find(handle, "curl_multi_wakeup", multi_wakeup, error) &&
         Find(handle, "curl_multi_info_read", multi_info_read, error) &&
         Find(handle, "curl_multi_cleanup", multi_cleanup, error);
}

const CurlLibrary* CurlLibrary::Get() {
  // Initialised once even when threads race here; a failure is kept as null, so loading is never
  // retried.
  static const CurlLibrary* const loaded = []() -> const CurlLibrary* {
    static CurlLibrary library;
    return library.Load(LoadErrorText()) ? &library : nullptr;
  }();
  return loaded;
}

const std::string& CurlLibrary::LoadError() {
  // Makes sure the attempt has happened; the text is empty after a successful load.
  Get();
  return LoadErrorText();
}

}  // namespace engine
