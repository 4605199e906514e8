#pragma once
// OpenGL ES 3.0, the common ground of the desktop (through EGL or SDL) and
// the browser (WebGL2).
#include <GLES3/gl3.h>
