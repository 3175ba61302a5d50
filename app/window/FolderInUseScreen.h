#pragma once

class HeadlessDriver;

// Another game uses the data folder: the window (or the page) says so until the player quits.
class FolderInUseScreen {
 public:
  // Tells it on stdout and stderr and loads the notice's scene; the run's exit code.
  static int Show(const HeadlessDriver& boot);
};
