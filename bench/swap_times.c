/* swap_times.c: preloaded into an SDL2 program, writes the CLOCK_MONOTONIC time of the end of every
 * SDL_GL_SwapWindow, one line of seconds each, to the file named by $TWIRL_SWAP_TIMES (as the frames
 * are shown, so a run stopped by a signal keeps them). scripts/bench-targets reads the drawn frames of
 * a stretch of play from it: the frame meter's figures run over the whole process, where a still
 * screen (a menu waiting for a click) shows one frame for as long as it stands.
 * Build: cc -O2 -fPIC -shared -o swap_times.so swap_times.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int out = -1; /* -2: no file to write */

void SDL_GL_SwapWindow(void *window)
{
    static void (*swap)(void *);
    if (!swap) swap = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    if (out == -1) {
        const char *path = getenv("TWIRL_SWAP_TIMES");
        out = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644) : -2;
        if (out < 0) out = -2;
    }
    if (out < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%.6f\n", (double)now.tv_sec + now.tv_nsec * 1e-9);
    if (write(out, line, (size_t)length) != length) out = -2;
}
