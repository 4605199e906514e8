/* stb's implementations for the browser build; the host links libstb. */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
/* Decodes the music and long sounds (engine/audio/OggVorbisFile.cpp). */
#include <stb_vorbis.h>
