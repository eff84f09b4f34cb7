#!/usr/bin/env bash
# The Debian package, built from a Release build and checked with lintian:
#
#   scripts/pacchetto.sh [BUILD_DIR]    default: build-pacchetto/
#
# Leaves BUILD_DIR/tandorino_<version>_<arch>.deb. Install it with
# `apt-get install ./tandorino_*.deb`, which fetches what it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/dipendenze.sh lintian

cartella=$(realpath -m "${1:-build-pacchetto}")
# Debian's own compiler and linker flags (hardening: fortified functions, stack protector,
# read-only relocations, immediate binding), as a Debian build would use. Immediate binding
# (-z now) is not among dpkg-buildflags' defaults: all of its hardening is asked for.
# They are handed to CMake each time, since it reads CXXFLAGS and LDFLAGS only when a build
# folder is first made.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all${DEB_BUILD_MAINT_OPTIONS:+ $DEB_BUILD_MAINT_OPTIONS}"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$cartella" -j2
(cd "$cartella" && rm -f tandorino_*.deb && cpack -G DEB)
pacchetto=$(ls "$cartella"/tandorino_*.deb)
# Errors fail; warnings and notes are shown.
lintian --fail-on error --info "$pacchetto"
ls -l "$pacchetto"
