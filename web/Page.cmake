# The browser page around the game (included by the web build for its page executable):
#   ab_web_page(TARGET)  links TARGET into the page: web/shell.html as index.html, the profile
#                        on IndexedDB (web/profile.pre.js), the functions page.js calls; and
#                        puts page.js, page.css, the manifest and the service worker
#                        (fingerprinted with the build) beside it (target TARGET-page).
# The fonts data/fonts.json names are preloaded at the same paths, so the page reads the same
# fonts file as the desktop; the CJK collection is first cut down to the game's own texts
# (subset_cjk_font.py, python3-fonttools).
# The icons are the game's own icon drawn at the sizes phones ask for by arena-brawl-icon, a
# tool of the desktop build: AB_ICON_TOOL names it (scripts/web.sh builds one when needed).
set(AB_WEB_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(ab_web_page_fonts target)
    file(READ ${AB_DATA_DIR}/fonts.json fonts_json)
    string(JSON set_count LENGTH "${fonts_json}")
    math(EXPR last_set "${set_count} - 1")
    set(paths)
    foreach(i RANGE ${last_set})
        string(JSON set_name MEMBER "${fonts_json}" ${i})
        string(JSON file_count LENGTH "${fonts_json}" ${set_name} files)
        math(EXPR last_file "${file_count} - 1")
        foreach(j RANGE ${last_file})
            string(JSON path GET "${fonts_json}" ${set_name} files ${j} path)
            list(APPEND paths ${path})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES paths)
    # Debian's own Python, which sees the Debian packages (python3-fonttools).
    find_program(AB_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    set(made)
    foreach(path ${paths})
        if(path MATCHES "\\.ttc$")
            get_filename_component(base ${path} NAME)
            set(cut ${PROJECT_BINARY_DIR}/page-fonts/${base})
            add_custom_command(OUTPUT ${cut}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/page-fonts
                COMMAND ${AB_PYTHON3} ${AB_WEB_PAGE_DIR}/subset_cjk_font.py ${path}
                        ${AB_DATA_DIR}/localization.json ${cut}
                DEPENDS ${path} ${AB_DATA_DIR}/localization.json ${AB_WEB_PAGE_DIR}/subset_cjk_font.py
                COMMENT "Cutting ${base} down to the game's texts")
            list(APPEND made ${cut})
            target_link_options(${target} PRIVATE "SHELL:--preload-file ${cut}@${path}")
        else()
            target_link_options(${target} PRIVATE "SHELL:--preload-file ${path}@${path}")
        endif()
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${path})
    endforeach()
    add_custom_target(${target}-fonts DEPENDS ${made})
    add_dependencies(${target} ${target}-fonts)
endfunction()

set(AB_ICON_TOOL "" CACHE FILEPATH "arena-brawl-icon of a desktop build, for the page's icons")

# icons/icon-192.png, -512 and -180 (the home screens of Android and iOS) and a maskable 512.
function(ab_web_page_icons target)
    if(NOT AB_ICON_TOOL OR NOT EXISTS "${AB_ICON_TOOL}")
        message(FATAL_ERROR "AB_ICON_TOOL (\"${AB_ICON_TOOL}\") names no arena-brawl-icon: the page's "
                            "icons are drawn by the desktop build's tool (scripts/web.sh build)")
    endif()
    set(dir ${PROJECT_BINARY_DIR}/icons)
    set(made)
    foreach(icon "192" "512" "180" "512;--maskable")
        list(GET icon 0 size)
        if(icon MATCHES "maskable")
            set(out ${dir}/icon-maskable-${size}.png)
        else()
            set(out ${dir}/icon-${size}.png)
        endif()
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${AB_ICON_TOOL} ${out} ${icon}
            DEPENDS ${AB_ICON_TOOL}
            COMMENT "Drawing the page's icon ${out}")
        list(APPEND made ${out})
    endforeach()
    add_custom_target(${target}-icons DEPENDS ${made})
    add_dependencies(${target} ${target}-icons)
endfunction()

function(ab_web_page target)
    ab_web_page_fonts(${target})
    ab_web_page_icons(${target})
    target_link_options(${target} PRIVATE
        "SHELL:--shell-file ${AB_WEB_PAGE_DIR}/shell.html"
        "SHELL:--pre-js ${AB_WEB_PAGE_DIR}/profile.pre.js"
        -lidbfs.js
        # SDL2's Web Audio output calls two of emscripten's page functions: one resumes the
        # browser's sound at the first touch or key, the other runs the mixer's callback
        # (listed in a file: their names start with a $ that no shell may see).
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${AB_WEB_PAGE_DIR}/library-functions.json"
        "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${AB_WEB_PAGE_DIR}/shell.html ${AB_WEB_PAGE_DIR}/profile.pre.js
                 ${AB_WEB_PAGE_DIR}/library-functions.json)
    # The page's own files and the service worker, again whenever one of them or the game
    # changes (the worker's list carries the build's fingerprint).
    set(page_files page.js page.css manifest.webmanifest service-worker.js.in CopyPage.cmake)
    list(TRANSFORM page_files PREPEND ${AB_WEB_PAGE_DIR}/)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/service-worker.js
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${AB_WEB_PAGE_DIR} -DOUT=$<TARGET_FILE_DIR:${target}>
                -P ${AB_WEB_PAGE_DIR}/CopyPage.cmake
        DEPENDS ${target} ${page_files}
        COMMENT "Putting the page's files beside the game")
    add_custom_target(${target}-page ALL DEPENDS ${PROJECT_BINARY_DIR}/service-worker.js)
endfunction()
