// The image reader and PNG writer the renderer uses; the desktop build links Debian's libstb,
// the browser build compiles the same headers here.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
