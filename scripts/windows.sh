#!/usr/bin/env bash
# Tandorino for Windows, from this Debian 12 machine: Qt 6.4.2 cross-built for 64-bit Windows
# from Debian's own sources (once, kept in a cache outside the tree), Tandorino and its tests
# cross-built with Debian's MinGW-w64, the tests run under Wine, and the setup program made
# with NSIS:
#
#   scripts/windows.sh        ->  build-windows/Tandorino-<version>-setup.exe
#
# The cache is ${XDG_CACHE_HOME:-~/.cache}/tandorino-windows (TANDORINO_CACHE_WINDOWS moves it):
# Qt's sources and build, Qt for Windows, and the Wine prefix the tests run in. Qt is built the
# first time only (most of an hour on two cores). One line per stage, with its time.
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$PWD

cache=$(realpath -m "${TANDORINO_CACHE_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/tandorino-windows}")
qt="$cache/qt-6.4.2-mingw"
uscita="$radice/build-windows"
prefisso_wine="$cache/wine-prove"
versione_qt=6.4.2
mkdir -p "$cache" "$uscita"

inizio_tutto=$SECONDS
fase() { fase_nome="$1"; fase_inizio=$SECONDS; printf '==> %s\n' "$1"; }
fatto() { printf '    %s: %d s\n' "$fase_nome" $((SECONDS - fase_inizio)); }

# ---- What is needed ----
fase "pacchetti"
# The cross compiler with the posix thread model Qt needs; Wine to run what it builds; NSIS for
# the setup program; GoogleTest's sources; dpkg-dev for apt-get source; Qt's Italian texts,
# Debian's, for the Windows program too; and what the program and its tests need here anyway
# (the picture baker is a program of this machine).
scripts/dipendenze.sh g++-mingw-w64-x86-64-posix wine wine64 nsis googletest dpkg-dev \
    qt6-translations-l10n
fatto

# ---- Qt for Windows ----
if [[ ! -f "$qt/.completo" ]]; then
    fase "sorgenti di Qt $versione_qt (apt-get source qt6-base)"
    # A deb-src entry of our own, in a private apt folder: the machine's sources stay as they are.
    apt="$cache/apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$cache/sorgenti"
    cat >"$apt/sources.list.d/debian-sorgenti.sources" <<FINE
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FINE
    opzioni_apt=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$apt/sources.list.d"
                 -o "Dir::State::Lists=$apt/lists" -o "APT::Sandbox::User=root")
    apt-get "${opzioni_apt[@]}" -qq update
    sorgenti="$cache/sorgenti/qtbase-everywhere-src-$versione_qt"
    if [[ ! -f "$sorgenti/configure" ]]; then
        (cd "$cache/sorgenti" && apt-get "${opzioni_apt[@]}" -qq source --download-only qt6-base >/dev/null)
        tar -C "$cache/sorgenti" -xf "$cache/sorgenti"/qt6-base_${versione_qt}*.orig.tar.xz
    fi
    fatto

    fase "Qt $versione_qt per Windows (una volta sola: quasi un'ora su due core)"
    costruzione_qt="$cache/qtbase-build"
    rm -rf "$costruzione_qt" "$qt"
    mkdir -p "$costruzione_qt"
    # What Tandorino uses and little more: widgets, the Windows screen, the offscreen screen for
    # the tests, JPEG and ICO pictures, the test library; no print support, since the program
    # prints through GDI itself. Debian's +dfsg sources leave out the tablet library (wintab),
    # so tablet events are off; Debian's Qt 6.4.2 gives the build tools. (Direct2D stays: Qt's
    # DirectWrite font engine, which the Windows screen links, is built only with it.)
    (cd "$costruzione_qt" && "$sorgenti/configure" -prefix "$qt" -release \
        -xplatform win32-g++ -no-opengl -no-dbus -no-feature-tabletevent \
        -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
        -no-feature-printsupport \
        -nomake examples -nomake tests -qt-host-path /usr -- \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_TOOLCHAIN_FILE="$radice/packaging/windows/mingw-w64-x86_64.cmake" -G Ninja \
        >configure.log 2>&1) || { tail -30 "$costruzione_qt/configure.log" >&2; exit 1; }
    cmake --build "$costruzione_qt" >"$costruzione_qt/build.log" 2>&1 \
        || { tail -30 "$costruzione_qt/build.log" >&2; exit 1; }
    cmake --install "$costruzione_qt" >/dev/null
    # Qt's own Italian texts, as Debian ships them: the files are the same on every system.
    mkdir -p "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_it.qm "$qt/translations/"
    touch "$qt/.completo"
    fatto
fi

# ---- The picture baker, a program of this machine ----
fase "strumento delle figure (per questa macchina)"
cmake -S . -B "$uscita/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$uscita/host" --target cuoci >/dev/null
fatto

# ---- Tandorino for Windows ----
fase "Tandorino e le sue prove per Windows"
"$qt/bin/qt-cmake" -S . -B "$uscita/cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DTANDORINO_WERROR=ON -DTANDORINO_CUOCI="$uscita/host/assets/cuoci" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$radice/scripts/wine-windows.sh;$prefisso_wine;$qt" \
    >"$uscita/cross-configura.log" 2>&1 || { cat "$uscita/cross-configura.log" >&2; exit 1; }
cmake --build "$uscita/cross" >"$uscita/cross.log" 2>&1 || { tail -40 "$uscita/cross.log" >&2; exit 1; }
fatto

# ---- The tests under Wine ----
fase "prove sotto Wine"
if [[ ! -f "$prefisso_wine/system.reg" ]]; then
    WINEPREFIX="$prefisso_wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
fi
# Wine has no Arial: the forms and the pages, laid out with its metrics, get Liberation Sans,
# which has the same (Windows has Arial itself).
WINEPREFIX="$prefisso_wine" WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
    /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
# One Wine server for the whole run: hundreds of short test programs, each its own process, would
# otherwise start and stop it over and over, and a program that starts while it stops can hang.
# Its desktop is made by the first program with windows, which must not be two test programs at
# once: one of them could then never end. A short test program goes first, alone.
WINEPREFIX="$prefisso_wine" wineserver -p 2>/dev/null || true # already running is as good
trap 'WINEPREFIX="$prefisso_wine" wineserver -k 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=offscreen scripts/wine-windows.sh "$prefisso_wine" "$qt" "$uscita/cross/test_comune.exe" \
    >/dev/null 2>&1
if ! ctest --test-dir "$uscita/cross" --output-on-failure -j "$(nproc)" >"$uscita/prove.log" 2>&1; then
    grep -E "tests passed|Failed|\*\*\*" "$uscita/prove.log" | tail -30 >&2
    exit 1
fi
grep -E "tests passed" "$uscita/prove.log" | sed 's/^/    /'
saltate=$(grep -c '\*\*\*Skipped' "$uscita/prove.log" || true)
echo "    di cui saltate sotto Wine: $saltate (quelle che rileggono le pagine con poppler o pongono ostacoli che Windows non sa porre)"
fatto

# ---- The setup program ----
fase "programma di installazione"
versione=$(sed -n 's/^project(Tandorino VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cartella="$uscita/installata"
rm -rf "$cartella"
cmake --install "$uscita/cross" --prefix "$cartella" >/dev/null
# Each file the setup copies, and the same files, then their folders, for the uninstaller.
elenco="$uscita/elenco.nsh"
{
    echo '!macro Installa'
    (cd "$cartella" && find . -type d | sort) | while read -r d; do
        d=${d#./}; d=${d#.}
        echo "    SetOutPath \"\$INSTDIR${d:+\\${d//\//\\}}\""
        find "$cartella/$d" -maxdepth 1 -type f | sort | sed 's/^/    File "/; s/$/"/'
    done
    echo '    SetOutPath "$INSTDIR"'
    echo '!macroend'
    echo '!macro Rimuovi'
    (cd "$cartella" && find . -type f | sort) | while read -r f; do
        f=${f#./}; echo "    Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$cartella" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d=${d#./}; echo "    RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
    echo '!macroend'
} >"$elenco"
setup="$uscita/Tandorino-$versione-setup.exe"
makensis -V2 -DVERSIONE="$versione" -DELENCO="$elenco" -DUSCITA="$setup" \
    -DICONA="$uscita/cross/assets/risorse/windows/tandorino.ico" packaging/windows/tandorino.nsi
ls -l "$setup" | sed 's/^/    /'
fatto

printf '==> fatto in %d s: %s\n' $((SECONDS - inizio_tutto)) "${setup#$radice/}"
