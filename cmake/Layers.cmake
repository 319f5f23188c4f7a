# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The libraries stand in layers, each built only on those below it. The table names, for each
# library, the libraries of the program it may link; a link to any other is an error, and so is
# a library of the domain that brings in Qt Gui, Qt Widgets or Qt Print Support, directly or
# through what it links:
#
#   domain:   core <- deck <- meanings <- reading, search <- journal <- study
#   pictures: imaging (core, Qt Gui) <- export (reading)
#   window:   toolkit (core, imaging, Qt Widgets) <- pages (Qt Print Support) <- app
#
# A library's include folder holds a link to its own source folder and nothing else, so it
# sees its own headers and those of the libraries it links; a header from a layer above it,
# or beside it, is not found, and the build stops there.
set(TORIVAL_LAYERS
    "core:"
    "deck:core"
    "meanings:deck core"
    "reading:meanings deck core"
    "search:meanings deck core"
    "journal:search meanings deck core"
    "study:journal reading search meanings deck core"
    "imaging:core"
    "export:reading meanings deck core imaging"
    "toolkit:core imaging"
    "pages:toolkit export imaging study journal search reading meanings deck core"
    "app:pages toolkit export imaging study journal search reading meanings deck core"
)
# The libraries that hold the program's knowledge of cards, texts and readings: tested
# without a window, they never link the libraries of one.
set(TORIVAL_DOMAIN core deck meanings reading search journal study)
set(TORIVAL_WINDOW_LIBRARIES Qt6::Gui Qt6::Widgets Qt6::PrintSupport)

function(torival_headers target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${target} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The target a name stands for: an alias's own target, or the name as it is.
function(torival_unaliased name out)
    set(${out} ${name} PARENT_SCOPE)
    if(TARGET ${name})
        get_target_property(aliased ${name} ALIASED_TARGET)
        if(aliased)
            set(${out} ${aliased} PARENT_SCOPE)
        endif()
    endif()
endfunction()

# The targets a target links, directly or through others, generator expressions of
# LINK_ONLY taken as the link they stand for.
function(torival_links_of target out)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        set(links)
        if(NOT imported)
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            torival_unaliased(${link} link)
            if(NOT link IN_LIST seen AND NOT link STREQUAL target)
                list(APPEND seen ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when one of the targets reaches a library of a window.
function(torival_check_domain)
    foreach(target IN LISTS ARGN)
        torival_links_of(${target} reached)
        foreach(window IN LISTS TORIVAL_WINDOW_LIBRARIES)
            torival_unaliased(${window} window)
            if(window IN_LIST reached)
                message(FATAL_ERROR "${target} is of the domain and links ${window}")
            endif()
        endforeach()
    endforeach()
endfunction()

function(torival_check_layers)
    set(libraries)
    foreach(row IN LISTS TORIVAL_LAYERS)
        string(REGEX REPLACE ":.*" "" library "${row}")
        list(APPEND libraries ${library})
    endforeach()
    foreach(row IN LISTS TORIVAL_LAYERS)
        string(REGEX REPLACE ":.*" "" library "${row}")
        string(REGEX REPLACE "^[^:]*:" "" allowed "${row}")
        separate_arguments(allowed)
        if(NOT TARGET ${library})
            message(FATAL_ERROR "the layer ${library} has no library")
        endif()
        get_target_property(links ${library} LINK_LIBRARIES)
        if(NOT links)
            set(links)
        endif()
        foreach(link IN LISTS links)
            if(link IN_LIST libraries AND NOT link IN_LIST allowed)
                message(FATAL_ERROR "${library} links ${link}, which does not stand below it")
            endif()
        endforeach()
    endforeach()
    torival_check_domain(${TORIVAL_DOMAIN})
endfunction()
