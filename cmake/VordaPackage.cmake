# `cpack -G DEB` in the release build makes a Debian package of what `cmake --install` places. The libraries it
# needs come from dpkg-shlibdeps; the fonts are named because the program asks for them by face, not by link.
set(CPACK_PACKAGE_NAME vorda)
set(CPACK_PACKAGE_VENDOR "The Vorda developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn companion for a play-by-mail fantasy strategy game")
set(CPACK_PACKAGE_DESCRIPTION "Vorda reads the moderator's turn file and report, shows the kingdom on a hex map, \
lets the player enter and check every character's orders, merges allies' files, simulates battles and writes the \
Moves file.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VORDA_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vorda developers <developers@vorda.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
