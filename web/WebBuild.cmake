# The browser build (emcmake cmake): what replaces the host's packages.
#
# glm, nlohmann-json, fmt and stb are header-only (fmt with FMT_HEADER_ONLY).
# They are copied from the host into a private folder: putting the host's
# /usr/include itself on the path would let native system headers shadow
# emscripten's own.

set(TWIRL_HOST_INCLUDE /usr/include CACHE PATH "Where the host keeps glm, nlohmann, fmt and stb")
set(web_include ${CMAKE_BINARY_DIR}/web-include)
foreach(dir glm nlohmann fmt stb)
  if(NOT IS_DIRECTORY ${TWIRL_HOST_INCLUDE}/${dir})
    message(FATAL_ERROR "The web build needs ${TWIRL_HOST_INCLUDE}/${dir} (scripts/install-deps installs it)")
  endif()
  file(COPY ${TWIRL_HOST_INCLUDE}/${dir} DESTINATION ${web_include})
endforeach()

add_library(twirl_web_headers INTERFACE)
target_include_directories(twirl_web_headers SYSTEM INTERFACE ${web_include})
add_library(glm::glm ALIAS twirl_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS twirl_web_headers)
add_library(twirl_web_fmt INTERFACE)
target_link_libraries(twirl_web_fmt INTERFACE twirl_web_headers)
target_compile_definitions(twirl_web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS twirl_web_fmt)

# stb's implementations, which the host takes from libstb.
add_library(twirl_web_stb STATIC ${CMAKE_SOURCE_DIR}/web/StbLibrary.c)
target_include_directories(twirl_web_stb SYSTEM PUBLIC ${web_include}/stb)

# Content loaders catch their parse errors, so exceptions stay on; WebGL 2
# is the OpenGL ES 3.0 the renderer speaks, OpenAL carries the sound.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_library(twirl_web_platform INTERFACE)
target_link_options(twirl_web_platform INTERFACE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal)

set(TWIRL_WEB_ENGINE_DEPS glm::glm fmt::fmt nlohmann_json::nlohmann_json twirl_web_stb twirl_web_platform)
# Desktop-only parts of the engine.
set(TWIRL_WEB_LEFT_OUT
  "/engine/platform/sdl/"
  "/engine/platform/OffscreenContext\\.cpp$"
  "/engine/store/SqliteStore\\.cpp$"
  "/engine/store/SqliteStoreOpening\\.cpp$"
  "/engine/audio/SdlAudioBackend\\.cpp$")
