# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What differs between the systems the game runs on: every src/Plataforma* file, each with its
# one job, listed here and nowhere else (src/Plataforma.h is what the rest of the game sees).
# The build fails on a file of that name this list doesn't hold, and on one it holds that isn't
# there. Sets quirindal_plataforma: the sources of the system being built for.

# On every system.
set(quirindal_plataforma_comum
  src/Plataforma.h                # what the rest of the game sees of the platform
  src/Plataforma.cpp              # the fallback to the program's folder for Imagens/ and Fontes/
  src/PlataformaEspera.h          # the wait's time limit in whole milliseconds, rounded up
  src/PlataformaEspera.cpp
)
# Windows.
set(quirindal_plataforma_windows
  src/PlataformaWindows.h         # what the Windows files share: the Sessao's state
  src/PlataformaWindowsEstado.cpp # that state, set up and torn down with the Sessao: the class of
                                  # the game's windows, the aviso's event
  src/PlataformaWindows.cpp       # the program's folder, the desktop (monitors, pointer,
                                  # frames, the scale), UTF-8 as UTF-16
  src/PlataformaWindowsMensagem.cpp # what the game tells the player outside its windows: the
                                  # console it borrows, or a message box where there is none
  src/PlataformaWindowsJanelas.cpp # making the game's own windows
  src/PlataformaWindowsEscuta.cpp # what the game hears of them: the thread's messages, handed to
                                  # SFML
  src/PlataformaWindowsEspera.cpp # the loop's wait
  src/PlataformaWindowsAviso.cpp  # the aviso, an event reset by hand
  src/PlataformaWindowsOpenGl.cpp # whether OpenGL can be had, before any window
  src/PlataformaWindowsDpi.h      # what Windows states of DPI, checked, and what the game does
  src/PlataformaWindowsDpi.cpp    # with WM_DPICHANGED: pure, so the Linux unit tests run it too
)
# Linux, with X11.
set(quirindal_plataforma_x11
  src/PlataformaLinux.cpp         # the program's folder, what the game tells the player
                                  # (stdout and stderr), --help's words
  src/PlataformaX11.h             # what the X11 files that talk to the server share: the
                                  # Sessao's state, the helpers for properties and errors
  src/PlataformaX11Estado.cpp     # that state, set up and torn down with the Sessao: our own
                                  # connection (after the program's X error handler), the
                                  # windows it listens to, the aviso's eventfd
  src/PlataformaX11.cpp           # the desktop as X11 describes it: monitors, pointer, window
                                  # frames, the desktop's scale
  src/PlataformaX11Xsettings.h    # the XSETTINGS manager's bytes, read as GTK reads them
  src/PlataformaX11Xsettings.cpp
  src/PlataformaX11Valores.h      # what other X clients state, checked before use (no Xlib)
  src/PlataformaX11Valores.cpp
  src/PlataformaX11Janelas.cpp    # making the game's own windows, for SFML to take over
  src/PlataformaX11Escuta.cpp     # what our connection hears of them: exposed, destroyed
  src/PlataformaX11Espera.cpp     # the loop's wait: poll() on the connections and the aviso
  src/PlataformaX11Aviso.cpp      # the aviso, an eventfd
  src/PlataformaX11OpenGl.cpp     # whether the display, its GLX and its GL library can serve
                                  # the game, before SFML's first context
)

file(GLOB quirindal_plataforma_achados RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/src/Plataforma*)
set(quirindal_plataforma_listados
  ${quirindal_plataforma_comum} ${quirindal_plataforma_windows} ${quirindal_plataforma_x11})
foreach(arquivo IN LISTS quirindal_plataforma_achados)
  if(NOT arquivo IN_LIST quirindal_plataforma_listados)
    message(FATAL_ERROR "${arquivo} não está na lista de cmake/Plataforma.cmake: ponha-o lá, "
      "com o que ele faz")
  endif()
endforeach()
foreach(arquivo IN LISTS quirindal_plataforma_listados)
  if(NOT arquivo IN_LIST quirindal_plataforma_achados)
    message(FATAL_ERROR "cmake/Plataforma.cmake lista ${arquivo}, que não existe")
  endif()
endforeach()

if(WIN32)
  set(quirindal_plataforma ${quirindal_plataforma_comum} ${quirindal_plataforma_windows})
else()
  set(quirindal_plataforma ${quirindal_plataforma_comum} ${quirindal_plataforma_x11})
endif()
