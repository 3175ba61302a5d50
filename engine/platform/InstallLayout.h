#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The parts of the game that ship beside its program.
enum class InstalledPart {
  Data,        // the assets package: masters, stage contents, key file, icon
  Modules,     // the window module
  Catalogues,  // translations, <lang>/LC_MESSAGES/<domain>.mo
};

// Where the game's own files are, worked out from where the running program is: an install keeps
// each part at a fixed place relative to the program (games/plimbo and share/games/plimbo-yard
// below one prefix), a build keeps them in its build folder (build/app/plimbo and build/assets).
// No folder of the machine that built the game is ever read. Another platform (the web build)
// gives the same answers from its own .cpp.
class InstallLayout {
 public:
  // The folder of the running program; empty when the system cannot tell.
  static std::filesystem::path programFolder();
  // The folder of that part: the installed place when it is there, else the build's. When
  // neither exists it is the installed place, so an error names where the file was looked for.
  static std::filesystem::path Folder(InstalledPart part);
  // A file of the system's shared data (`relative` below a share/ folder, such as
  // fonts/truetype/wqy/wqy-microhei.ttc): looked for in the data folder, the install prefix's
  // share/ and every folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share). Empty when
  // none holds it.
  static std::filesystem::path FindSharedFile(std::string_view relative);
};

}  // namespace engine
