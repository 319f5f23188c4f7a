# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The libraries stand in layers, each built only on those below it:
#
#   toolkit <- deck <- tables <- pages <- app
#
# A library's include folder holds a link to its own source folder and nothing else, so it
# sees its own headers and those of the libraries it links; a header from a layer above it is
# not found, and the build stops there.
set(TORIVAL_LAYERS toolkit deck tables pages app)

function(torival_headers target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${target} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# A library that links one of its own layer or above would bring that layer's headers in.
function(torival_check_layers)
    foreach(library IN LISTS TORIVAL_LAYERS)
        list(FIND TORIVAL_LAYERS ${library} level)
        get_target_property(links ${library} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            list(FIND TORIVAL_LAYERS ${link} linkLevel)
            if(linkLevel GREATER_EQUAL level)
                message(FATAL_ERROR "${library} links ${link}, which does not stand below it")
            endif()
        endforeach()
    endforeach()
endfunction()
