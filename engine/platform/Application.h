#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// Where the game's files live and how it talks to the desktop around it.
class Application {
 public:
  // The installed assets package. Order: SetDataPath, then $PLIMBO_ASSETS_DIR, then the folder
  // the build installed.
  static std::filesystem::path dataPath();
  static void SetDataPath(std::filesystem::path path);  // empty: back to the default
  // Files shipped for direct reading sit in the same package.
  static std::filesystem::path streamingAssetsPath();

  // The writable folder for saves and preferences: SetPersistentDataPath (--data-dir), else
  // $XDG_DATA_HOME/plimbo-yard, else ~/.local/share/plimbo-yard. Created on first use.
  static std::filesystem::path persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);  // empty: back to the default

  // Frames per second the front-end aims for; -1 means as fast as the platform paces it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the main loop to stop after the current frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuitRequest();

  // Opens an http(s) address in the desktop's browser. Returns false (and logs why) for any
  // other address. Headless, the address is only logged.
  static bool OpenURL(std::string_view url);
  static std::string lastOpenedURL();
  static void SetHeadless(bool headless);  // headless until the window front-end says otherwise
  static bool isHeadless();

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);  // lets tests take another platform's road
};

}  // namespace engine
