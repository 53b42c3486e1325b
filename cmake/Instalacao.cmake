# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game, in Debian's layout for games (the Debian package: debian/).
#
# The game reads Imagens/ and Fontes/ from its working folder, so they go together into its
# data folder under share/games/, and the launcher in games/ changes into that folder before it
# starts the binary, which lies apart in libexec/ (no machine code under share/).
include(GNUInstallDirs)

option(QUIRINDAL_FONTES_DO_SISTEMA
  "Install Fontes/*.ttf as links to the same fonts of the system's font packages" OFF)
option(QUIRINDAL_DOCUMENTOS
  "Install the changelog, the copyright summary and the licences (off where debhelper installs its own)" ON)

# Installed folders are 755 whatever the umask or the modes of the checkout.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QUIRINDAL_DATA_VERSAO "2026-12-16") # release date, for the manual and the metainfo

# One name for the desktop entry, the metainfo and the icon.
set(QUIRINDAL_ID org.example.quirindal)
set(QUIRINDAL_DESENVOLVEDOR "Desenvolvedores do Quirindal")
set(QUIRINDAL_MANTENEDOR "Tarcísia Mondrongo <tarcisia@example.org>")

set(QUIRINDAL_DIR_DADOS ${CMAKE_INSTALL_DATADIR}/games/quirindal)
set(QUIRINDAL_DIR_PROGRAMA ${CMAKE_INSTALL_LIBEXECDIR}/quirindal)
set(QUIRINDAL_DIR_LANCADOR games)
set(QUIRINDAL_DIR_DOC ${CMAKE_INSTALL_DATADIR}/doc/quirindal)

set(quirindal_fontes ${PROJECT_SOURCE_DIR}/pacote)
set(quirindal_gerados ${PROJECT_BINARY_DIR}/pacote)

install(TARGETS quirindal RUNTIME DESTINATION ${QUIRINDAL_DIR_PROGRAMA})
install(DIRECTORY Imagens DESTINATION ${QUIRINDAL_DIR_DADOS})
if(NOT QUIRINDAL_FONTES_DO_SISTEMA)
  install(DIRECTORY Fontes DESTINATION ${QUIRINDAL_DIR_DADOS})
else()
  # Our two faces are Debian's files, renamed (debian/copyright): a link to each, which the
  # font package in the Depends carries. Liberation Sans 2 is under liberation2/ on Debian 12
  # (whose liberation/ holds the older 1.07) and under liberation/ from Debian 13 on, where
  # liberation2/ is gone or only links there.
  function(quirindal_liga_fonte nome arquivo)
    list(TRANSFORM ARGN PREPEND /usr/share/fonts/truetype/ OUTPUT_VARIABLE pastas)
    find_file(quirindal_fonte_${arquivo} ${arquivo} PATHS ${pastas} NO_DEFAULT_PATH NO_CACHE)
    if(NOT quirindal_fonte_${arquivo})
      message(FATAL_ERROR "${arquivo} não achado em ${pastas}: instale o pacote da fonte")
    endif()
    get_filename_component(real "${quirindal_fonte_${arquivo}}" REALPATH)
    message(STATUS "Fontes/${nome} -> ${real}")
    set(destino "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUIRINDAL_DIR_DADOS}/Fontes")
    install(CODE "file(MAKE_DIRECTORY \"${destino}\")
      file(CREATE_LINK \"${real}\" \"${destino}/${nome}\" SYMBOLIC)")
  endfunction()
  quirindal_liga_fonte(arial.ttf LiberationSans-Regular.ttf liberation2 liberation)
  quirindal_liga_fonte("Morvane Solid.ttf" LeckerliOne-Regular.ttf leckerli-one)
endif()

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
add_custom_target(quirindal_documentos ALL DEPENDS ${quirindal_gerados}/quirindal.6.gz)
install(FILES ${quirindal_gerados}/quirindal.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The upstream changelog (NEWS), the copyright summary and the licence texts, all from the
# source itself, so a tree without debian/ (the release's tarball) installs them too; the
# Debian package has debhelper install its own there instead.
if(QUIRINDAL_DOCUMENTOS)
  add_custom_command(OUTPUT ${quirindal_gerados}/changelog.gz
    COMMAND ${QUIRINDAL_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/NEWS > ${quirindal_gerados}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
  add_custom_target(quirindal_changelog ALL DEPENDS ${quirindal_gerados}/changelog.gz)
  install(FILES ${quirindal_gerados}/changelog.gz DESTINATION ${QUIRINDAL_DIR_DOC})
  install(FILES COPYRIGHT DESTINATION ${QUIRINDAL_DIR_DOC} RENAME copyright)
  install(DIRECTORY LICENSES DESTINATION ${QUIRINDAL_DIR_DOC})
endif()
