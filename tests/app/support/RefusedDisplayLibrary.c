// Stands in for a display library (SDL, epoxy, GL) on the loader's path: a process that loads it
// stops at once with kRefusedLibraryExitCode, so a test sees whether a run needed the library.
#include <unistd.h>

enum { kRefusedLibraryExitCode = 86 };

__attribute__((constructor)) static void RefuseToLoad(void) {
  static const char message[] = "a display library was loaded\n";
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  _exit(kRefusedLibraryExitCode);
}
