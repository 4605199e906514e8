/* frame_parts.c: preloaded into the game, writes one line for each frame the window shows, to the file
 * named by $TWIRL_FRAME_PARTS: where the main thread's time went since the frame before was shown, so a
 * long interval can be told from the others by its cause. Times in ms:
 *   frame     index of the frame shown; at: CLOCK_MONOTONIC when its swap ended; gap: since the last swap
 *   sleep     in nanosleep (the loop's pacing), events: in SDL_PollEvent
 *   fence     waiting for the frame before (glClientWaitSync)
 *   draw      in glDraw* calls (on a software rasteriser a draw that reads a target drawn into just
 *             before waits for it; a draw with a new state may compile a shader variant), with the
 *             number of draws and the longest
 *   clear, blit, swap   in glClear, glBlitFramebuffer, SDL_GL_SwapWindow
 *   upload    in glTexImage2D and glBufferData, with their count
 *   link      in glLinkProgram, with its count
 *   other     the rest: the game's logic, gathering what to draw, GL state calls
 * Frames the game does not draw show nothing: their time falls in the next drawn frame's gap.
 * Build: cc -O2 -fPIC -shared -o frame_parts.so frame_parts.c -ldl */
#define _GNU_SOURCE
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum Part { Sleep, Events, Fence, Draw, Clear, Blit, Swap, Upload, Link, kParts };

static FILE *out;
static long mainThread; /* the thread that swaps; other threads' sleeps are not the loop's */
static double lastSwap;
static long frame;
static double spent[kParts];
static double longestDraw;
static int draws, uploads, links;

static double Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

static int OnMainThread(void) { return mainThread && syscall(SYS_gettid) == mainThread; }

/* The function this one stands in front of, as `real`. */
#define REAL(result, name, parameters)   \
    static result(*real) parameters;     \
    if (!real) real = (result(*) parameters)dlsym(RTLD_NEXT, #name)

static void Written(double at)
{
    double gap = lastSwap ? at - lastSwap : 0.0, known = 0.0;
    for (int part = 0; part < kParts; ++part) known += spent[part];
    fprintf(out,
            "frame %ld at %.3f gap %.3f sleep %.2f events %.2f fence %.2f draw %.2f draws %d longest %.2f "
            "clear %.2f blit %.2f swap %.2f upload %.2f uploads %d link %.2f links %d other %.2f\n",
            frame, at, gap, spent[Sleep], spent[Events], spent[Fence], spent[Draw], draws, longestDraw,
            spent[Clear], spent[Blit], spent[Swap], spent[Upload], uploads, spent[Link], links,
            gap - known);
    fflush(out);
}

void SDL_GL_SwapWindow(void *window)
{
    REAL(void, SDL_GL_SwapWindow, (void *));
    if (!mainThread) {
        mainThread = syscall(SYS_gettid);
        const char *path = getenv("TWIRL_FRAME_PARTS");
        out = path ? fopen(path, "w") : NULL;
    }
    const double start = Now();
    real(window);
    const double end = Now();
    spent[Swap] += end - start;
    if (out) Written(end);
    for (int part = 0; part < kParts; ++part) spent[part] = 0.0;
    longestDraw = 0.0;
    draws = uploads = links = 0;
    lastSwap = end;
    ++frame;
}

int nanosleep(const struct timespec *duration, struct timespec *left)
{
    REAL(int, nanosleep, (const struct timespec *, struct timespec *));
    if (!OnMainThread()) return real(duration, left);
    const double start = Now();
    const int result = real(duration, left);
    spent[Sleep] += Now() - start;
    return result;
}

int SDL_PollEvent(void *event)
{
    REAL(int, SDL_PollEvent, (void *));
    const double start = Now();
    const int result = real(event);
    spent[Events] += Now() - start;
    return result;
}

GLenum glClientWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout)
{
    REAL(GLenum, glClientWaitSync, (GLsync, GLbitfield, GLuint64));
    const double start = Now();
    const GLenum result = real(sync, flags, timeout);
    spent[Fence] += Now() - start;
    return result;
}

static void Drew(double start)
{
    const double took = Now() - start;
    spent[Draw] += took;
    if (took > longestDraw) longestDraw = took;
    ++draws;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    REAL(void, glDrawArrays, (GLenum, GLint, GLsizei));
    const double start = Now();
    real(mode, first, count);
    Drew(start);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices)
{
    REAL(void, glDrawElements, (GLenum, GLsizei, GLenum, const void *));
    const double start = Now();
    real(mode, count, type, indices);
    Drew(start);
}

void glClear(GLbitfield mask)
{
    REAL(void, glClear, (GLbitfield));
    const double start = Now();
    real(mask);
    spent[Clear] += Now() - start;
}

void glBlitFramebuffer(GLint x0, GLint y0, GLint x1, GLint y1, GLint u0, GLint v0, GLint u1, GLint v1,
                       GLbitfield mask, GLenum filter)
{
    REAL(void, glBlitFramebuffer, (GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum));
    const double start = Now();
    real(x0, y0, x1, y1, u0, v0, u1, v1, mask, filter);
    spent[Blit] += Now() - start;
}

static void Uploaded(double start)
{
    spent[Upload] += Now() - start;
    ++uploads;
}

void glTexImage2D(GLenum target, GLint level, GLint inner, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void *pixels)
{
    REAL(void, glTexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void *));
    const double start = Now();
    real(target, level, inner, width, height, border, format, type, pixels);
    Uploaded(start);
}

void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage)
{
    REAL(void, glBufferData, (GLenum, GLsizeiptr, const void *, GLenum));
    const double start = Now();
    real(target, size, data, usage);
    Uploaded(start);
}

void glLinkProgram(GLuint program)
{
    REAL(void, glLinkProgram, (GLuint));
    const double start = Now();
    real(program);
    spent[Link] += Now() - start;
    ++links;
}
