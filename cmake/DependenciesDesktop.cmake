# The desktop's libraries: the installed Debian -dev packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# Desktop notifications go to the session's notification server over D-Bus.
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)

# Debian ships no CMake or pkg-config file for Recast/Detour.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

add_library(ab_gl INTERFACE)
target_link_libraries(ab_gl INTERFACE PkgConfig::EPOXY)

# Debian's libimgui.a already holds the SDL2 and OpenGL 3 back-ends; their headers are in a
# sub-folder of the library's own.
add_library(ab_imgui INTERFACE)
list(TRANSFORM IMGUI_INCLUDE_DIRS APPEND /backends OUTPUT_VARIABLE imgui_backend_dirs)
target_include_directories(ab_imgui INTERFACE ${imgui_backend_dirs})
target_link_libraries(ab_imgui INTERFACE PkgConfig::IMGUI)

if(AB_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(AB_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
