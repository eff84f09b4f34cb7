#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with the Qt and the MinGW runtime it was
# built with on its path: ctest's emulator for the cross build, and the way scripts start the
# Windows program.
#
#   scripts/wine-windows.sh WINE_PREFIX QT_FOR_WINDOWS PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
[[ $# -ge 3 ]] || { echo "uso: $0 PREFISSO_WINE QT_WINDOWS PROGRAMMA [ARGOMENTI...]" >&2; exit 2; }
export WINEPREFIX="$1" qt="$2"
shift 2

# Windows paths, as Wine's own drive Z: maps the root folder.
dos() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }
runtime_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(dos "$qt/bin");$(dos "$runtime_gcc");$(dos /usr/x86_64-w64-mingw32/lib)"
export WINEDEBUG=${WINEDEBUG:--all}
# Qt's offscreen screen on Windows knows only the fonts of one folder: the tests get Liberation,
# which lays text out with Arial's metrics, as on Linux.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/liberation}
# Wine keeps this machine's QT_ variables away from Windows programs, but hands a WINE-prefixed
# one over under its own name: the platform, the fonts and the scale the caller chose.
for nome in $(compgen -e); do
    if [[ "$nome" == QT_* ]]; then export "WINE$nome=${!nome}"; fi
done
# No Mono or Gecko installer, and no Linux menu entries made from the Windows shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec wine "$@"
