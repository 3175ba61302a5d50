#pragma once

// The browser build draws with WebGL2, which is OpenGL ES 3.0: the renderer's GL calls come from
// its header here, where the desktop build's come from the GL loader's.
#include <GLES3/gl3.h>
