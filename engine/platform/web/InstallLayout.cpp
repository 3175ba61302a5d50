// The browser build's layout: everything the game ships is in the page's data package, mounted
// at fixed places of the page's file system; there is no program folder and no window module.
#include "engine/platform/InstallLayout.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

// The data package's folders (see the web build's --preload-file options).
constexpr const char* kDataFolder = "/assets";
constexpr const char* kCataloguesFolder = "/locale";
constexpr const char* kSharedFolder = "/share";

}  // namespace

std::filesystem::path InstallLayout::programFolder() { return "/"; }

std::filesystem::path InstallLayout::Folder(InstalledPart part) {
  switch (part) {
    case InstalledPart::Data: return kDataFolder;
    case InstalledPart::Catalogues: return kCataloguesFolder;
    case InstalledPart::Modules: break;
  }
  return programFolder();
}

std::filesystem::path InstallLayout::FindSharedFile(std::string_view relative) {
  const auto path = std::filesystem::path(kSharedFolder) / std::filesystem::path(relative);
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) ? path : std::filesystem::path();
}

}  // namespace engine
