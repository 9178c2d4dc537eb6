# Every library comes from a Debian package. On the desktop scripts/setup.sh installs them; for
# the browser scripts/web.sh builds them for WebAssembly from Debian's source packages into a
# cache outside the checkout (AB_WEB_PREFIX). Each platform file defines the same targets the
# libraries link against:
#   SQLite::SQLite3 nlohmann_json::nlohmann_json fmt::fmt spdlog::spdlog CLI11::CLI11 glm::glm
#   SDL2::SDL2 Threads::Threads recast ZLIB::ZLIB   everywhere
#   ab_gl      the OpenGL entry points (libepoxy; WebGL2 in the browser, with AB_GL_ES=1)
#   ab_imgui   Dear ImGui with its SDL2 and OpenGL 3 back-ends
# and, on the desktop only, PNG::PNG, PkgConfig::DBUS and GTest / benchmark for the tests.
if(AB_PLATFORM STREQUAL "web")
    include(DependenciesWeb)
else()
    include(DependenciesDesktop)
endif()
