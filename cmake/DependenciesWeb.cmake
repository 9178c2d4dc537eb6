# The browser's libraries, built for WebAssembly by scripts/web.sh from Debian's source packages
# (SQLite, Recast/Detour, SDL2, Dear ImGui, zlib) and the header-only ones copied from the installed
# Debian -dev packages, all into one prefix in the user's cache. Emscripten's own downloaded
# "ports" are never used.
set(AB_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh put the libraries built for the browser")
if(NOT AB_WEB_PREFIX OR NOT EXISTS "${AB_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "AB_WEB_PREFIX (\"${AB_WEB_PREFIX}\") holds no libraries built for the "
                        "browser: build with scripts/web.sh build")
endif()
set(web_include "${AB_WEB_PREFIX}/include")

# ab_web_library(TARGET [STATIC lib] [INCLUDE dir] [DEFINES ...]) declares one imported library.
function(ab_web_library target)
    cmake_parse_arguments(ARG "" "STATIC;INCLUDE" "DEFINES" ${ARGN})
    if(ARG_STATIC)
        add_library(${target} STATIC IMPORTED GLOBAL)
        set_target_properties(${target} PROPERTIES
            IMPORTED_LOCATION "${AB_WEB_PREFIX}/lib/${ARG_STATIC}")
    else()
        add_library(${target} INTERFACE IMPORTED GLOBAL)
    endif()
    if(NOT ARG_INCLUDE)
        set(ARG_INCLUDE "${web_include}")
    endif()
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDE}"
        INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

# One thread in the browser: nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

ab_web_library(SQLite::SQLite3 STATIC libsqlite3.a)
ab_web_library(ZLIB::ZLIB STATIC libz.a)
ab_web_library(nlohmann_json::nlohmann_json)
ab_web_library(glm::glm)
ab_web_library(CLI11::CLI11)
ab_web_library(fmt::fmt DEFINES FMT_HEADER_ONLY=1)
ab_web_library(spdlog::spdlog DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
ab_web_library(SDL2::SDL2 STATIC libSDL2.a INCLUDE "${web_include}/SDL2")

add_library(recast INTERFACE)
target_include_directories(recast INTERFACE "${web_include}/recastnavigation")
target_link_libraries(recast INTERFACE "${AB_WEB_PREFIX}/lib/libDetourCrowd.a"
                      "${AB_WEB_PREFIX}/lib/libDetour.a" "${AB_WEB_PREFIX}/lib/libRecast.a")

# WebGL2 is OpenGL ES 3.0: the renderer includes <GLES3/gl3.h> (AB_GL_ES) and every program
# that links it asks the browser for a WebGL2 context.
add_library(ab_gl INTERFACE)
target_compile_definitions(ab_gl INTERFACE AB_GL_ES=1)
target_link_options(ab_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# Dear ImGui built with the same back-ends as Debian's desktop library, the OpenGL one for ES 3.
add_library(ab_imgui INTERFACE)
target_include_directories(ab_imgui INTERFACE "${web_include}/imgui" "${web_include}/imgui/backends")
target_compile_definitions(ab_imgui INTERFACE IMGUI_IMPL_OPENGL_ES3)
target_link_libraries(ab_imgui INTERFACE "${AB_WEB_PREFIX}/lib/libimgui.a" SDL2::SDL2)

# The game relies on exceptions at its load boundaries; emscripten leaves them out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 keeps the coroutine types in std::experimental (platform/core/Coroutine.h); clang 14
# warns at every coroutine that it will stop looking there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Emscripten's JavaScript optimiser needs Debian's acorn, which node finds only through
# NODE_PATH; every link gets it, also when the tree is built without scripts/web.sh.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
