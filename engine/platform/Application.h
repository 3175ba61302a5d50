#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// Where the game's files live and how it talks to the desktop around it.
class Application {
 public:
  // The installed assets package. Order: SetDataPath, then $PLIMBO_ASSETS_DIR, then the data
  // folder found from the program's own place (InstallLayout).
  static std::filesystem::path dataPath();
  static void SetDataPath(std::filesystem::path path);  // empty: back to the default
  // Files shipped for direct reading sit in the same package.
  static std::filesystem::path streamingAssetsPath();
  // The game's version, the project's one: what `--version` prints and version gates compare with.
  static std::string version();

  // The writable folder for saves and preferences: SetPersistentDataPath (--data-dir), else
  // $XDG_DATA_HOME/plimbo-yard, else ~/.local/share/plimbo-yard. Created on first use. When none
  // of them can be had (see persistentDataPathProblem) it is a folder under the system's
  // temporary folder, with a warning in the log the first time.
  static std::filesystem::path persistentDataPath();
  // Why no lasting folder for the player's files can be chosen (no SetPersistentDataPath, no
  // absolute XDG_DATA_HOME, no absolute HOME), or nothing when one can. Files kept in the
  // temporary folder instead may be gone at the next start, so the game refuses to start then.
  static std::optional<std::string> persistentDataPathProblem();
  static void SetPersistentDataPath(std::filesystem::path path);  // empty: back to the default

  // Frames per second the front-end aims for; -1 means as fast as the platform paces it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the main loop to stop after the current frame.
  static void Quit();
  // The same, and no quit handler may hold it back (a script that has ended, a signal).
  static void QuitWithoutAsking();
  static bool IsQuitRequested();
  static void ResetQuitRequest();

  // The game may hold a quit back to ask the player first (progress that could not be saved):
  // its handler returns false then, and the window's loop goes on. Only the main thread asks.
  static void SetQuitRequestHandler(std::function<bool()> handler);
  // The window's loop, once a quit was asked for: true when it may end now. When the handler
  // holds the quit back the request is withdrawn; the game asks again when the player has chosen.
  static bool ConfirmQuit();

  // The window's close button. The game may keep the window open to ask the player first (an
  // exit screen): its handler returns false then. Without a handler, or when it returns true,
  // the window closes. Only the main thread asks.
  static void SetCloseRequestHandler(std::function<bool()> handler);
  // True when the window may close now.
  static bool RequestClose();

  // Opens an http(s) address in the desktop's browser. Returns false (and logs why) for any
  // other address. Headless, the address is only logged.
  static bool OpenURL(std::string_view url);
  static std::string lastOpenedURL();
  static void SetHeadless(bool headless);  // headless until the window front-end says otherwise
  static bool isHeadless();

  // Whether the game's window has the focus. Headless there is no other window: focused unless
  // a test or script says otherwise (through Runtime::SendApplicationFocus).
  static bool isFocused();
  static void SetFocused(bool focused);

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);  // lets tests take another platform's road
};

}  // namespace engine
