/*
 * Locates the program's files at run time by joining relative paths onto the folder of the running
 * executable. Folder tries the installed place and then the build's, while FindSharedFile walks an
 * ordered list of folders and takes the first hit. Nothing is cached, so each call looks at the
 * disk again.
 */
#include "engine/platform/InstallLayout.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {
namespace {

struct PartPlaces {
  const char* installed;  // from the program's folder in an install
  const char* build;      // from the program's folder in a build
};

PartPlaces PlacesOf(InstalledPart part) {
  switch (part) {
    case InstalledPart::Data: return {PLIMBO_DATA_FROM_PROGRAM, "../assets"};
    case InstalledPart::Modules: return {PLIMBO_MODULES_FROM_PROGRAM, "../app"};
    case InstalledPart::Catalogues: return {PLIMBO_LOCALE_FROM_PROGRAM, "../locale"};
  }
  // Reached only for a value outside the enumerators; both places are then the program's own
  // folder.
  return {".", "."};
}

bool IsFolder(const std::filesystem::path& path) {
  // With an error_code the query does not throw, so a path that cannot be examined counts as no
  // folder.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The install prefix's share/ first, then the system's.
std::vector<std::filesystem::path> SharedDataFolders() {
  std::vector<std::filesystem::path> folders;
  const auto program = InstallLayout::programFolder();
  // Skipped when the program's folder is unknown, since the joined path would then be relative to
  // the working directory.
  if (!program.empty()) folders.push_back((program / PLIMBO_SHARE_FROM_PROGRAM).lexically_normal());
  const char* xdg = std::getenv("XDG_DATA_DIRS");
  std::stringstream list(xdg != nullptr && *xdg != '\0' ? xdg : "/usr/local/share:/usr/share");
  for (std::string folder; std::getline(list, folder, ':');) {
    // Empty and relative entries are dropped: "share::/usr/share" adds just /usr/share.
    if (std::filesystem::path(folder).is_absolute()) folders.emplace_back(folder);
  }
  return folders;
}

}  // namespace

std::filesystem::path InstallLayout::programFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path InstallLayout::Folder(InstalledPart part) {
  const auto program = programFolder();
  const auto places = PlacesOf(part);
  const auto installed = (program / places.installed).lexically_normal();
  if (IsFolder(installed)) return installed;
  // The ".." is folded in the text alone: /src/build/app with "../assets" gives /src/build/assets.
  const auto build = (program / places.build).lexically_normal();
  return IsFolder(build) ? build : installed;
}

std::filesystem::path InstallLayout::FindSharedFile(std::string_view relative) {
  const std::filesystem::path name(relative);
  // A package may bring its own copy: the data folder's fonts/ holds the file itself.
  const auto bundled = Application::dataPath() / "fonts" / name.filename();
  if (IsFile(bundled)) return bundled;
  for (const auto& folder : SharedDataFolders()) {
    if (IsFile(folder / name)) return folder / name;
  }
  return {};
}

}  // namespace engine
