# The browser page around the game (included by the web build for its page executable):
#   ab_web_page(TARGET)  links TARGET into the page: web/shell.html as index.html, the profile
#                        on IndexedDB (web/profile.pre.js), the functions page.js calls; and
#                        after each link puts page.js, page.css, the manifest and the service
#                        worker (fingerprinted with the build) beside it.
# The fonts data/fonts.json names are preloaded at the same paths, so the page reads the same
# fonts file as the desktop; the CJK collection is first cut down to the game's own texts
# (subset_cjk_font.py, python3-fonttools).
# The icons come from the game's own icon drawing (arena-brawl-icon, a desktop tool), which
# scripts/web.sh runs into icons/ of the build tree.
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

function(ab_web_page target)
    ab_web_page_fonts(${target})
    target_link_options(${target} PRIVATE
        "SHELL:--shell-file ${AB_WEB_PAGE_DIR}/shell.html"
        "SHELL:--pre-js ${AB_WEB_PAGE_DIR}/profile.pre.js"
        -lidbfs.js
        # This emscripten's HTML minifier step is broken (it hands a nested list to the shell).
        -sMINIFY_HTML=0
        # SDL2's Web Audio output calls two of emscripten's page functions: one resumes the
        # browser's sound at the first touch or key, the other runs the mixer's callback
        # (listed in a file: their names start with a $ that no shell may see).
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${AB_WEB_PAGE_DIR}/library-functions.json"
        "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${AB_WEB_PAGE_DIR}/shell.html ${AB_WEB_PAGE_DIR}/profile.pre.js
                 ${AB_WEB_PAGE_DIR}/library-functions.json)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${AB_WEB_PAGE_DIR} -DOUT=$<TARGET_FILE_DIR:${target}>
                -P ${AB_WEB_PAGE_DIR}/CopyPage.cmake
        COMMENT "Putting the page's files beside the game")
endfunction()
