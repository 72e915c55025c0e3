# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `make deb`: a Debian package of the installed layout under /usr, built by CPack. Its
# dependencies come from dpkg-shlibdeps; the changelog and copyright are what Debian's policy
# asks of every package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinnable desktop launcher with its skin editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvanta shows a launcher window whose face is a picture, the skin;
pixels of the key colour are cut out of its shape. Hotspots on the skin
open programs, files, folders, web addresses and network connections.
A docked launcher hides at a screen edge, leaving a lip of a few pixels,
and slides out when the pointer comes near.
.
The skin editor places hotspots on a picture and writes the skin
description.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvanta developers <developers@quorvanta.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A build with the layer-shell binding runs as a native Wayland client, through Qt's Wayland
# platform, which no library dependency names; without it the launcher falls back to XWayland.
if(QUORVANTA_LAYER_SHELL_BUILD)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
endif()
# The network-connection hotspots ask NetworkManager to bring a connection up.
# Qt's own texts (standard buttons, file dialogs) in the languages the programs speak.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "network-manager, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
