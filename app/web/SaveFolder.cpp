/*
 * Calls the page's write-back hook, or does nothing if none is set.
 */
#include "app/web/SaveFolder.h"

#include <emscripten.h>

void SaveFolder::WriteBack() {
  EM_ASM({
    if (Module.plimboSaveFolder) Module.plimboSaveFolder.writeBack();
  });
}
