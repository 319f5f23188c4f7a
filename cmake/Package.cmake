# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# `cpack -G DEB` in the build folder makes a Debian package of the installed tree.

# The changelog a Debian package carries, compressed as Debian wants it: no name, no time.
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torival developers")
set(CPACK_PACKAGE_CONTACT "The Torival developers <developers@torival.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference for the 36-card Torival deck, in Russian")
# The long description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[A desktop reference for people who study the Torival fortune-telling deck.
One window of ten pages, every text in Russian:
 - an introduction to the deck and how to lay it out;
 - the picture, name and description of each of the 36 cards;
 - the meaning of any ordered pair of cards;
 - the karmic meaning of 68 fixed combinations of three or four cards;
 - a spread laid from a real deck or dealt, read pair by pair, copied or
   saved as a PDF file;
 - the big tableau of the whole deck, each card read in its house and around
   the querent's card, copied or saved as a PDF file;
 - a search through every text, in any word form;
 - a journal of readings with their questions and notes, found again by any
   word, with the cards that come most often and a card of the day;
 - a daily study of the cards, pairs, combinations and houses, each question
   coming back when it is about to be forgotten;
 - a page about the program.

Its texts and pictures lie in a data folder of their own. It keeps its
settings (the zoom, the page in front, the cards picked) in a settings file,
the journal and the study's answers in an SQLite database once something is
saved to it, and a reading left unsaved as a draft for the next start; apart
from these it writes only the files asked for (a PDF of a reading, a copy of
the journal).]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links come from dpkg-shlibdeps; the window's font is not a library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-paratype")
# Qt's own texts (the context menus of the text fields) in Russian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/build-.*/;/\\\\.git/;/node_modules/")
include(CPack)
