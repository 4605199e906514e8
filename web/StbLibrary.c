/* stb_truetype's implementation for the browser build; the host links libstb. */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
