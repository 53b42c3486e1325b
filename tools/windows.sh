#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows release on Debian 12: quirindal-<version>-win64.zip, one folder
# Quirindal/ with a self-contained quirindal.exe (SFML, FreeType and the C++ runtime linked
# in statically), Imagens/, Fontes/, LEIAME.txt and the licence texts; and, from the same
# files, the installer quirindal-<version>-win64-instalador.exe (NSIS, see
# tools/instalador_windows.sh). Everything comes from Debian's archive: the MinGW-w64 cross
# compiler, NSIS, and Debian's own source packages of SFML and FreeType, built here. Those
# two builds are kept in build-windows/dependencias and reused; a second run only rebuilds
# the game. The last two lines printed are the installer's path, then the zip's.
#
#   QUIRINDAL_BUILD_WINDOWS         build folder (default: build-windows in the repository)
#   QUIRINDAL_DEPENDENCIAS_WINDOWS  where FreeType and SFML are built and kept (default:
#                                   dependencias/ in the build folder); may be shared
#
# The same commit gives the same zip and the same installer byte for byte, whatever the
# folder, clock, time zone, locale or umask: dates come from the last commit, names are
# sorted, modes are fixed.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUIRINDAL_BUILD_WINDOWS:-$raiz/build-windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
deps="${QUIRINDAL_DEPENDENCIAS_WINDOWS:-$build/dependencias}"
mkdir -p "$deps"
deps="$(cd "$deps" && pwd)"
prefixo="$deps/prefixo"
nucleos="$(nproc)"
toolchain="$raiz/cmake/MinGW64.cmake"

# Anything we write is readable the same way whatever umask the caller has.
umask 022
export LC_ALL=C.UTF-8 TZ=UTC

bash "$raiz/tools/instala.sh" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    cmake make dpkg-dev xz-utils icoutils python3 wine wine64 nsis libstb-dev >&2

# --- Debian's source packages, through a private apt configuration -------------------------
# The machine's apt setup is left alone: a deb-src list made from its own deb entries, with
# our own lists, cache and state folders.
apt_privado=(
    -o Dir::Etc::SourceList="$deps/apt/sources.list"
    -o Dir::Etc::SourceParts="$deps/apt/sources.list.d"
    -o Dir::State::Lists="$deps/apt/lists"
    -o Dir::Cache="$deps/apt/cache"
    -o Debug::NoLocking=1
)

lista_de_fontes() {
    mkdir -p "$deps/apt/sources.list.d" "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial"
    : > "$deps/apt/sources.list"
    # One-line lists: deb → deb-src.
    for lista in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$lista" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$lista" >> "$deps/apt/sources.list"
    done
    # deb822 lists: each stanza whose Types names deb gets Types: deb-src.
    for lista in /etc/apt/sources.list.d/*.sources; do
        [ -f "$lista" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            "$lista" > "$deps/apt/sources.list.d/$(basename "$lista")"
    done
}

fontes_debian() {
    [ -f "$deps/fontes/.prontas" ] && return
    echo "Fontes do SFML e do FreeType (apt-get source)..." >&2
    lista_de_fontes
    apt-get "${apt_privado[@]}" -q update >&2
    rm -rf "$deps/fontes"
    mkdir -p "$deps/fontes"
    (cd "$deps/fontes" && apt-get "${apt_privado[@]}" -q source libsfml freetype >&2)
    touch "$deps/fontes/.prontas"
}

pasta_fonte() { # the unpacked source folder of a package, e.g. libsfml-2.5.1+dfsg
    find "$deps/fontes" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | sort | head -n 1
}

# Compile flags that leave the build folders' names out of what is built.
# Each map in double quotes: make hands the flags to a shell, so a folder with a space stays
# one argument.
sem_caminhos() { # source folder, build folder
    echo "\"-ffile-prefix-map=$1=.\" \"-ffile-prefix-map=$2=build\""
}

cmake_windows() { # source folder, build folder, cmake options...
    local fonte="$1" pasta="$2"
    shift 2
    cmake --no-warn-unused-cli -S "$fonte" -B "$pasta" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQUIRINDAL_DEPENDENCIAS="$prefixo" -DCMAKE_INSTALL_PREFIX="$prefixo" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$(sem_caminhos "$fonte" "$pasta")" \
        -DCMAKE_CXX_FLAGS="$(sem_caminhos "$fonte" "$pasta")" "$@" >&2
    cmake --build "$pasta" -j"$nucleos" >&2
}

# FreeType with nothing optional: SFML only needs it to read TrueType fonts.
freetype() {
    [ -f "$prefixo/.freetype-pronto" ] && return
    echo "FreeType para Windows..." >&2
    rm -rf "$deps/freetype"
    cmake_windows "$(pasta_fonte freetype)" "$deps/freetype" -DFT_DISABLE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    cmake --install "$deps/freetype" >&2
    touch "$prefixo/.freetype-pronto"
}

# SFML's system, window and graphics modules, static, on our FreeType.
sfml() {
    [ -f "$prefixo/.sfml-pronto" ] && return
    echo "SFML para Windows..." >&2
    rm -rf "$deps/sfml"
    cmake_windows "$(pasta_fonte libsfml)" "$deps/sfml" -DSFML_USE_SYSTEM_DEPS=ON \
        -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF \
        -DSFML_BUILD_DOC=OFF -DFREETYPE_LIBRARY="$prefixo/lib/libfreetype.a" \
        -DFREETYPE_INCLUDE_DIR_ft2build="$prefixo/include/freetype2" \
        -DFREETYPE_INCLUDE_DIR_freetype2="$prefixo/include/freetype2"
    cmake --install "$deps/sfml" >&2
    # MinGW's import library is libopengl32.a; the name SFML writes only works where file
    # names ignore case.
    sed -i 's/"OpenGL32"/"opengl32"/' "$prefixo/lib/cmake/SFML/SFMLConfigDependencies.cmake"
    touch "$prefixo/.sfml-pronto"
}

# The game itself, rebuilt on every run.
jogo() {
    cmake_windows "$raiz" "$build/jogo" -DQUIRINDAL_TESTS=OFF -DSFML_STATIC_LIBRARIES=TRUE \
        -DSFML_DIR="$prefixo/lib/cmake/SFML"
}

versao() {
    sed -n 's/^project(Quirindal VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt"
}


# Quirindal/ as the player gets it.
monta_pasta() {
    local pasta="$build/zip/Quirindal" licencas
    rm -rf "$build/zip"
    mkdir -p "$pasta"
    licencas="$pasta/Licencas"
    mkdir -p "$licencas"
    cp "$build/jogo/quirindal.exe" "$pasta/"
    cp -r "$raiz/Imagens" "$raiz/Fontes" "$pasta/"
    # Notepad of old shows LF-only text as one line.
    sed 's/$/\r/' "$raiz/pacote/windows/LEIAME.txt" > "$pasta/LEIAME.txt"
    local texto
    for texto in GPL-3.0-or-later CC-BY-SA-4.0 OFL-1.1; do
        sed 's/$/\r/' "$raiz/LICENSES/$texto.txt" > "$licencas/$texto.txt"
    done
    sed 's/$/\r/' "$(pasta_fonte libsfml)/license.md" > "$licencas/SFML-zlib.txt"
    sed 's/$/\r/' "$(pasta_fonte freetype)/docs/FTL.TXT" > "$licencas/FreeType-FTL.txt"
    excecao_do_gcc | sed 's/$/\r/' > "$licencas/GCC-excecao-de-runtime.txt"
    sed 's/$/\r/' /usr/share/doc/mingw-w64-common/copyright > "$licencas/MinGW-w64.txt"
}

# The GCC Runtime Library Exception (libstdc++ and libgcc are linked in), cut from the
# copyright file of Debian's MinGW GCC.
excecao_do_gcc() {
    awk '/^GCC RUNTIME LIBRARY EXCEPTION/ { p = 1 } p { print } p && /license of GCC\.$/ { exit }' \
        /usr/share/doc/gcc-mingw-w64-base/copyright
}

for etapa in fontes_debian freetype sfml jogo monta_pasta; do
    "$etapa"
    echo "windows.sh: $etapa pronta em ${SECONDS} s" >&2
done
zip="$build/quirindal-$(versao)-win64.zip"
python3 "$raiz/tools/zip_fixo.py" --data "$(bash "$raiz/tools/epoca.sh")" "$build/zip" Quirindal "$zip" >&2
instalador="$(bash "$raiz/tools/instalador_windows.sh" --versao "$(versao)" \
    --origem "$build/zip/Quirindal" --icone "$build/jogo/windows/quirindal.ico" \
    --saida "$build/quirindal-$(versao)-win64-instalador.exe" | tail -n 1)"
echo "windows.sh: instalador pronto em ${SECONDS} s" >&2
echo "$instalador"
echo "$zip"
