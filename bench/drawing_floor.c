/* drawing_floor.c: the empty window of the frame meter's floor.c plus one shaded triangle a frame,
 * through one small GLSL program and a vertex array, paced to 60 fps:
 *   drawing_floor WxH
 * On a software rasteriser, drawing anything at all costs memory an empty window does not (the GLSL
 * compiler, the shader code generator's working set): this is the least a GL game's peak can be
 * there. scripts/bench-targets shows its peak beside the game's. */
#include <SDL.h>
#include <GLES3/gl3.h>
#include <stdio.h>

static const char *vertexSource =
    "#version 300 es\n"
    "layout(location = 0) in vec2 a_position;\n"
    "out vec2 v_position;\n"
    "void main() { v_position = a_position; gl_Position = vec4(a_position, 0.0, 1.0); }\n";
static const char *fragmentSource =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec2 v_position;\n"
    "uniform float u_time;\n"
    "out vec4 o_color;\n"
    "void main() { o_color = vec4(0.5 + 0.5 * sin(v_position * 8.0 + u_time), 0.5, 1.0); }\n";

static GLuint Stage(GLenum kind, const char *source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    return shader;
}

int main(int argc, char **argv)
{
    int w = 540, h = 960;
    if (argc > 1) sscanf(argv[1], "%dx%d", &w, &h);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window *window = SDL_CreateWindow("drawing floor", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GL_CreateContext(window)) { fprintf(stderr, "%s\n", SDL_GetError()); return 1; }
    SDL_GL_SetSwapInterval(0);
    GLuint program = glCreateProgram();
    glAttachShader(program, Stage(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, Stage(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    const GLint time = glGetUniformLocation(program, "u_time");
    const float triangle[] = {-0.9f, -0.9f, 0.9f, -0.9f, 0.0f, 0.9f};
    GLuint vertexArray, buffer;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
    glEnableVertexAttribArray(0);
    GLsync lastFrame = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
    SDL_Event e;
    for (int i = 0;; i++) {
        while (SDL_PollEvent(&e)) if (e.type == SDL_QUIT) return 0;
        double elapsed;
        while ((elapsed = (double)(SDL_GetPerformanceCounter() - last) / frequency) < 1.0 / 60) {
            double left = 1.0 / 60 - elapsed;
            if (left > 0.002) SDL_Delay((Uint32)((left - 0.001) * 1000));
        }
        last = SDL_GetPerformanceCounter();
        /* As the game does: the frame before is drawn before this one starts (a pbuffer's swap waits
         * for nothing, and queued frames keep their memory). */
        if (lastFrame) {
            glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
            glDeleteSync(lastFrame);
        }
        glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glUniform1f(time, (float)i / 60.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
}
