# The browser build links the same objects twice (included from app/CMakeLists.txt):
#   index.html, index.js, index.wasm, index.data   the page, with the content preloaded at /data
#   arena-brawl-node.js, arena-brawl-node.wasm     the command line under node (scripts/web.sh),
#                                                  reading and writing the host's files directly
# Both at the top of the build tree.
set(web_common_options
    -sALLOW_MEMORY_GROWTH=1
    -sTOTAL_STACK=5MB  # the game's deepest calls (content loading, the navigation build)
)

add_executable(arena-brawl main.cpp)
target_link_libraries(arena-brawl PRIVATE ab_app ab_warnings)
set_target_properties(arena-brawl PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_options(arena-brawl PRIVATE ${web_common_options} -sENVIRONMENT=web -sMINIFY_HTML=0
                    -sFORCE_FILESYSTEM=1 "SHELL:--preload-file ${AB_DATA_DIR}@/data")
set_property(TARGET arena-brawl APPEND PROPERTY LINK_DEPENDS ${AB_DATA_DIR})
# The page around it: web/ (shell, profile storage, manifest, service worker, icons, fonts).
include(${PROJECT_SOURCE_DIR}/web/Page.cmake)
ab_web_page(arena-brawl)

configure_file(node/Environment.pre.js.in ${CMAKE_CURRENT_BINARY_DIR}/Environment.pre.js @ONLY)
add_executable(arena-brawl-node main.cpp)
target_link_libraries(arena-brawl-node PRIVATE ab_app ab_warnings)
set_target_properties(arena-brawl-node PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_options(arena-brawl-node PRIVATE ${web_common_options} -sENVIRONMENT=node
                    -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    "SHELL:--pre-js ${CMAKE_CURRENT_BINARY_DIR}/Environment.pre.js")
set_property(TARGET arena-brawl-node APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_BINARY_DIR}/Environment.pre.js)
