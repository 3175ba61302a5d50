/*
 * Reports the occupied folder, then loads the notice's scene and returns the exit code for the
 * caller to keep.
 */
#include "app/window/FolderInUseScreen.h"

#include <iostream>

#include "app/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/boot/FolderInUsePresenter.h"
#include "game/core/GlobalSceneName.h"

int FolderInUseScreen::Show(const HeadlessDriver& boot) {
  const int exitCode = boot.ReportFolderInUse(std::cout);
  engine::Application::SetHeadless(false);
  // folderInUse() must hold a value here, so call Show only after a boot that found the folder
  // taken.
  FolderInUsePresenter::SetFailure(*boot.folderInUse());
  engine::SceneManager::LoadScene(GlobalSceneName::FolderInUse);
  return exitCode;
}
