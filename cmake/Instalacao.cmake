# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game and its .deb.
#
# The game reads Imagens/ and Fontes/ from its working folder, so they go together into its
# data folder, and the launcher in games/ changes into that folder before it starts the
# binary, which lies apart in libexec/ (no machine code under share/).
include(GNUInstallDirs)

# Installed folders are 755 whatever the umask or the modes of the checkout.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QUIRINDAL_DATA_VERSAO "2026-12-16") # release date, for the manual and the metainfo

# One name for the desktop entry, the metainfo and the icon.
set(QUIRINDAL_ID org.example.quirindal)
set(QUIRINDAL_DESENVOLVEDOR "Desenvolvedores do Quirindal")
set(QUIRINDAL_MANTENEDOR "Tarcísia Mondrongo <tarcisia@example.org>")

set(QUIRINDAL_DIR_DADOS ${CMAKE_INSTALL_DATADIR}/quirindal)
set(QUIRINDAL_DIR_PROGRAMA ${CMAKE_INSTALL_LIBEXECDIR}/quirindal)
set(QUIRINDAL_DIR_LANCADOR games)
set(QUIRINDAL_DIR_DOC ${CMAKE_INSTALL_DATADIR}/doc/quirindal)

set(quirindal_fontes ${PROJECT_SOURCE_DIR}/pacote)
set(quirindal_gerados ${PROJECT_BINARY_DIR}/pacote)

install(TARGETS quirindal RUNTIME DESTINATION ${QUIRINDAL_DIR_PROGRAMA})
install(DIRECTORY Imagens Fontes DESTINATION ${QUIRINDAL_DIR_DADOS})

# The launcher finds the other folders relative to itself, so it works under any prefix.
file(RELATIVE_PATH PARA_DADOS /p/${QUIRINDAL_DIR_LANCADOR} /p/${QUIRINDAL_DIR_DADOS})
file(RELATIVE_PATH PARA_PROGRAMA
  /p/${QUIRINDAL_DIR_LANCADOR} /p/${QUIRINDAL_DIR_PROGRAMA}/quirindal)
configure_file(${quirindal_fontes}/quirindal.in ${quirindal_gerados}/quirindal @ONLY)
install(PROGRAMS ${quirindal_gerados}/quirindal DESTINATION ${QUIRINDAL_DIR_LANCADOR})

# The desktop entry is written when installing: its Exec line needs the final prefix.
install(CODE "
  set(QUIRINDAL_ID ${QUIRINDAL_ID})
  set(QUIRINDAL_DIR_LANCADOR ${QUIRINDAL_DIR_LANCADOR})
  set(QUIRINDAL_DIR_APLICACOES ${CMAKE_INSTALL_DATADIR}/applications)
  set(QUIRINDAL_MODELO_DESKTOP \"${quirindal_fontes}/quirindal.desktop.in\")
")
install(SCRIPT cmake/EntradaDesktop.cmake)

# The developer in the metainfo, in the form of the AppStream the system has: from AppStream 1.0
# (Debian 13) <developer> with an id, as <developer_name> is deprecated there; AppStream 0.16
# (Debian 12) knows only <developer_name> and calls <developer> an unknown tag. Each one's
# validator fails the other form, so the form follows the system the tree is built on.
find_program(QUIRINDAL_APPSTREAMCLI appstreamcli)
set(quirindal_appstream 1.0)
if(QUIRINDAL_APPSTREAMCLI)
  execute_process(COMMAND ${QUIRINDAL_APPSTREAMCLI} --version
    OUTPUT_VARIABLE quirindal_appstream_saida ERROR_QUIET)
  if(quirindal_appstream_saida MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
    set(quirindal_appstream ${CMAKE_MATCH_1})
  endif()
endif()
if(quirindal_appstream VERSION_LESS 1.0)
  set(QUIRINDAL_METAINFO_DESENVOLVEDOR
    "<developer_name>${QUIRINDAL_DESENVOLVEDOR}</developer_name>")
else()
  set(QUIRINDAL_METAINFO_DESENVOLVEDOR "<developer id=\"${QUIRINDAL_ID}\">
    <name>${QUIRINDAL_DESENVOLVEDOR}</name>
  </developer>")
endif()
configure_file(${quirindal_fontes}/quirindal.metainfo.xml.in
  ${quirindal_gerados}/${QUIRINDAL_ID}.metainfo.xml @ONLY)
install(FILES ${quirindal_gerados}/${QUIRINDAL_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(lado 16 32 48 64 128 256)
  install(FILES ${quirindal_fontes}/icones/${lado}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
    RENAME ${QUIRINDAL_ID}.png)
endforeach()
install(FILES art/icone.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${QUIRINDAL_ID}.svg)

# Manual page and changelog go in gzipped, without a timestamp, as Debian wants them.
find_program(QUIRINDAL_GZIP gzip)
if(NOT QUIRINDAL_GZIP)
  message(FATAL_ERROR "gzip not found: the manual page is installed gzipped")
endif()
configure_file(${quirindal_fontes}/quirindal.6.in ${quirindal_gerados}/quirindal.6 @ONLY)
add_custom_command(OUTPUT ${quirindal_gerados}/quirindal.6.gz
  COMMAND ${QUIRINDAL_GZIP} -9nf -k ${quirindal_gerados}/quirindal.6
  DEPENDS ${quirindal_gerados}/quirindal.6 VERBATIM)
add_custom_command(OUTPUT ${quirindal_gerados}/changelog.gz
  COMMAND ${QUIRINDAL_GZIP} -9n -c ${quirindal_fontes}/changelog > ${quirindal_gerados}/changelog.gz
  DEPENDS ${quirindal_fontes}/changelog)
add_custom_target(quirindal_documentos ALL
  DEPENDS ${quirindal_gerados}/quirindal.6.gz ${quirindal_gerados}/changelog.gz)
install(FILES ${quirindal_gerados}/quirindal.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${quirindal_fontes}/copyright ${quirindal_gerados}/changelog.gz
  DESTINATION ${QUIRINDAL_DIR_DOC})
install(FILES ${quirindal_fontes}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quirindal)

# The .deb: `cpack -G DEB` in a built tree (tools/pacote.sh does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirindal)
set(CPACK_PACKAGE_VENDOR "${QUIRINDAL_DESENVOLVEDOR}")
set(CPACK_PACKAGE_CONTACT "${QUIRINDAL_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of creature trios")
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Quirindal is a single-player card game with a Portuguese interface.
Eighteen creature cards of three kinds lie in a row, the deck; you hold up
to five cards, starting with the joker Plimo. Buy the card at the head of
the deck, play cards from your hand onto its tail, and three equal cards
there leave the game. A random card joins the deck after every fifth move.
Empty the deck to win; let it grow past 26 cards and you lose.

You can also pick which creatures show the three kinds, and read a short
tutorial inside the game.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quirindal.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Installed with DESTDIR, so the desktop entry sees /usr and not CPack's staging folder; with
# DESTDIR, CPack takes CPACK_INSTALL_PREFIX as the prefix, whatever the tree was configured with.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
