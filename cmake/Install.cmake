# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The installed tree. The program finds its data folder beside its own executable, so the
# executable lives in a private folder of its own with a link to the shared data:
#
#   bin/torival              -> ../lib/torival/torival
#   lib/torival/torival         the executable
#   lib/torival/cards        -> ../../share/torival/cards
#   share/torival/cards/        the data folder as it ships
#
# The links are relative, so the tree works under any prefix and from a package unpacked
# anywhere; the system resolves the executable's own path through the first link.

# Not CMAKE_INSTALL_LIBDIR: on Debian that is a multiarch folder, meant for libraries.
set(TORIVAL_INSTALL_PROGRAMDIR "lib/${PROJECT_NAME}" CACHE STRING
    "Private folder of the executable and the link to its data, relative to the prefix")
set(TORIVAL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME}")

install(TARGETS torival RUNTIME DESTINATION ${TORIVAL_INSTALL_PROGRAMDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cards DESTINATION ${TORIVAL_INSTALL_DATADIR})

# The links are made once here and installed as links. The folders are taken relative to the
# prefix, which is only known at install time.
set(link_dir ${PROJECT_BINARY_DIR}/install-links)
file(REMOVE_RECURSE ${link_dir})
file(MAKE_DIRECTORY ${link_dir}/bin ${link_dir}/program)
file(RELATIVE_PATH program_to_data
    /${TORIVAL_INSTALL_PROGRAMDIR} /${TORIVAL_INSTALL_DATADIR}/cards)
file(RELATIVE_PATH bin_to_program /${CMAKE_INSTALL_BINDIR} /${TORIVAL_INSTALL_PROGRAMDIR}/torival)
file(CREATE_LINK ${program_to_data} ${link_dir}/program/cards SYMBOLIC)
file(CREATE_LINK ${bin_to_program} ${link_dir}/bin/torival SYMBOLIC)
install(FILES ${link_dir}/program/cards DESTINATION ${TORIVAL_INSTALL_PROGRAMDIR})
install(PROGRAMS ${link_dir}/bin/torival DESTINATION ${CMAKE_INSTALL_BINDIR})

# What a user or a distribution reads about the program.
install(FILES README.md NOTICE packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})
