/*
 * Holds the process-wide settings in one state object built on first use, and derives file
 * locations, quit decisions and address opening from it. Plain fields are touched under the
 * state's mutex, while the two quit flags are atomics that need no lock. A quit runs in two
 * stages: a request raises a flag, then ConfirmQuit lets the handler agree or withdraws the
 * request. The two handlers live outside the state and have no lock, so they belong to one thread.
 */
#include "engine/platform/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kGameFolderName = "plimbo-yard";

struct ApplicationState {
  std::mutex mutex;
  std::filesystem::path dataPathOverride;
  std::filesystem::path persistentPathOverride;
  // The folder last created with success; persistentDataPath compares against it to skip the disk
  // on later calls.
  std::filesystem::path preparedPersistentPath;
  int targetFrameRate = -1;
  std::atomic<bool> quitRequested{false};
  std::atomic<bool> quitWithoutAsking{false};
  bool headless = true;
  bool focused = true;
  std::string lastOpenedURL;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// One field of the state, read or written under its lock.
template <class T>
T Read(T ApplicationState::*field) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The copy is made before the lock is released, so no caller holds a reference into shared
  // state.
  return state.*field;
}

// T is deduced from the field and the value alike, so both must have exactly the same type.
template <class T>
void Write(T ApplicationState::*field, T value) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.*field = std::move(value);
}

std::filesystem::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The lasting default folder, or nothing when the environment names none.
std::optional<std::filesystem::path> LastingDefaultPath() {
  // Only an absolute XDG_DATA_HOME counts; a relative one is invalid by the XDG rules. A relative
  // HOME would move with the working folder, so the next start would not find the files.
  const std::filesystem::path xdg = EnvironmentPath("XDG_DATA_HOME");
  // With /data this gives /data/plimbo-yard; a relative value such as data falls through to HOME.
  if (xdg.is_absolute()) return xdg / kGameFolderName;
  const std::filesystem::path home = EnvironmentPath("HOME");
  if (home.is_absolute()) return home / ".local" / "share" / kGameFolderName;
  return std::nullopt;
}

std::filesystem::path DefaultPersistentPath() {
  if (auto lasting = LastingDefaultPath()) return *lasting;
  std::error_code ec;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec) / kGameFolderName;
  // persistentDataPath comes here on every call without an override, so the warning is limited to
  // one per process.
  static std::once_flag warned;
  std::call_once(warned, [&temporary] {
    Log::Warning("Neither HOME nor XDG_DATA_HOME names an absolute folder: the player's files go to " +
                 temporary.string() + ", where a later start may not find them");
  });
  return temporary;
}

// Only text is lowered, so prefix must be given in lower case: MAILTO:a matches the prefix
// mailto:, but nothing matches the prefix MAILTO:.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Web pages and mail links (the support mail) are what the game opens; nothing else, so a master
// text can never make the desktop open a local file or run a handler of another scheme.
bool IsOpenableAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = url.substr(7);
  } else if (StartsWithIgnoringCase(url, "mailto:")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // Refuses an address with nothing after its scheme, one with an empty host (three slashes in a
  // row) and one whose remainder could read as an option.
  if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
  // Control characters are refused anywhere in the address; the cast keeps UTF-8 bytes from 0x80
  // up from counting as negative and being refused too.
  for (const char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

#ifdef __EMSCRIPTEN__
// In the browser the address opens in a new tab, with no way back into the game's page.
void LaunchBrowser(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
}
#else
// The address is one argument of xdg-open, never shell text, so nothing in it is interpreted.
void LaunchBrowser(const std::string& url) {
  std::string program = "xdg-open";
  // argv must end with a null pointer; its elements are non-const by the C signature, though the
  // strings are not modified.
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Searches PATH and returns the error number directly instead of setting errno.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("OpenURL: xdg-open could not be started");
    return;
  }
  // Someone must wait for the child or it stays a zombie; a detached thread does so without
  // holding up the caller, and pid is copied because this function may return first.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
}
#endif

}  // namespace

std::filesystem::path Application::dataPath() {
  auto& state = State();
  {
    std::lock_guard lock(state.mutex);
    if (!state.dataPathOverride.empty()) return state.dataPathOverride;
  }
  const std::filesystem::path fromEnvironment = EnvironmentPath("PLIMBO_ASSETS_DIR");
  if (!fromEnvironment.empty()) return fromEnvironment;
  return InstallLayout::Folder(InstalledPart::Data);
}

std::string Application::version() { return PLIMBO_VERSION; }

void Application::SetDataPath(std::filesystem::path path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.dataPathOverride = std::move(path);
}

std::filesystem::path Application::streamingAssetsPath() { return dataPath(); }

std::filesystem::path Application::persistentDataPath() {
  auto& state = State();
  // Held through the choice and the creation of the folder. The mutex is not recursive, so nothing
  // called from here may use Read, Write or another locking method.
  std::lock_guard lock(state.mutex);
  const std::filesystem::path path =
      state.persistentPathOverride.empty() ? DefaultPersistentPath() : state.persistentPathOverride;
  if (state.preparedPersistentPath != path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
      Log::Error("Cannot create the data folder " + path.string() + ": " + ec.message());
    } else {
      // Remembered only on success, so a failed creation is tried again at the next call; the path
      // is returned either way.
      state.preparedPersistentPath = path;
    }
  }
  return path;
}

std::optional<std::string> Application::persistentDataPathProblem() {
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.persistentPathOverride.empty()) return std::nullopt;
  }
  // Judges only which folder would be chosen; whether it can be created shows when
  // persistentDataPath is called.
  if (LastingDefaultPath()) return std::nullopt;
  return std::string(
      "no lasting folder for the player's progress: neither HOME nor XDG_DATA_HOME names an absolute "
      "folder; set one of them, or choose the folder with --data-dir");
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.persistentPathOverride = std::move(path);
}

int Application::targetFrameRate() { return Read(&ApplicationState::targetFrameRate); }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negatives all become -1: 60 stays 60, while 0 and -5 are stored as -1.
  Write(&ApplicationState::targetFrameRate, framesPerSecond <= 0 ? -1 : framesPerSecond);
}

void Application::Quit() { State().quitRequested = true; }

void Application::QuitWithoutAsking() {
  // Set before the request, so a loop that sees the request also finds the handler waived.
  State().quitWithoutAsking = true;
  State().quitRequested = true;
}

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::ResetQuitRequest() {
  State().quitRequested = false;
  State().quitWithoutAsking = false;
}

namespace {
std::function<bool()>& QuitRequestHandler() {
  static std::function<bool()> handler;
  return handler;
}
}  // namespace

void Application::SetQuitRequestHandler(std::function<bool()> handler) { QuitRequestHandler() = std::move(handler); }

bool Application::ConfirmQuit() {
  if (State().quitWithoutAsking) return true;
  // A copy, so the handler may replace itself through SetQuitRequestHandler without destroying the
  // function that is running.
  const auto handler = QuitRequestHandler();
  if (!handler || handler()) return true;
  State().quitRequested = false;
  return false;
}

namespace {
std::function<bool()>& CloseRequestHandler() {
  static std::function<bool()> handler;
  return handler;
}
}  // namespace

void Application::SetCloseRequestHandler(std::function<bool()> handler) { CloseRequestHandler() = std::move(handler); }

bool Application::RequestClose() {
  const auto handler = CloseRequestHandler();
  return !handler || handler();
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableAddress(url)) {
    Log::Warning("OpenURL: not an http(s) or mailto address, ignored");
    return false;
  }
  bool headless = true;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.lastOpenedURL = std::string(url);
    headless = state.headless;
  }
  if (headless) {
    Log::Info("OpenURL (headless): " + std::string(url));
    return true;
  }
  LaunchBrowser(std::string(url));
  // Means the address was accepted; a launch that fails shows only in the log.
  return true;
}

std::string Application::lastOpenedURL() { return Read(&ApplicationState::lastOpenedURL); }

void Application::SetHeadless(bool headless) { Write(&ApplicationState::headless, headless); }

bool Application::isHeadless() { return Read(&ApplicationState::headless); }

bool Application::isFocused() { return Read(&ApplicationState::focused); }

void Application::SetFocused(bool focused) { Write(&ApplicationState::focused, focused); }

RuntimePlatform Application::platform() { return Read(&ApplicationState::platform); }

void Application::SetPlatform(RuntimePlatform platform) { Write(&ApplicationState::platform, platform); }

}  // namespace engine
