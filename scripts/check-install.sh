#!/usr/bin/env bash
# Installs a build into a scratch prefix and uses it as a host would: each public header compiles
# alone, the example host builds with the CMake package and with kelvarin.pc and runs, a host of
# Kelvarin::qt links when the Qt front end is there, the installed program reports the package's
# version, the schemas lie under share/kelvarin and the documents, their links intact, under
# share/doc/kelvarin.
#
#   scripts/check-install.sh [BUILD_DIR]     (default build/dev, which must be built already)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
if [[ ! -f $build/CMakeCache.txt ]]; then
  echo "check-install: $build is not a configured build" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

# Runs a command with its output kept back, shown only when it fails.
quietly() {
  "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "check-install: failed: $*" >&2; exit 1; }
}

# The host uses the build's compiler, and a sanitizer build's flags in whatever links it.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cxx=$(cached CMAKE_CXX_COMPILER)
cxx=${cxx:-g++}
cxxflags="$(cached CMAKE_CXX_FLAGS) -Wall -Wextra -Werror"
ldflags=$(cached CMAKE_EXE_LINKER_FLAGS)

echo "== install $build into a scratch prefix"
quietly cmake --install "$build" --prefix "$prefix"
include=$prefix/include/kelvarin

echo "== every public header compiles on its own"
mapfile -t headers < <(cd "$include" && find . -name '*.h' -printf '%P\n' | sort)
for header in "${headers[@]}"; do
  # shellcheck disable=SC2086  # the flags are words
  printf '#include "%s"\n' "$header" |
    "$cxx" -std=c++20 $cxxflags -fsyntax-only -I"$include" -x c++ - ||
    { echo "check-install: $header does not compile alone against the prefix" >&2; exit 1; }
done
echo "${#headers[@]} headers"

echo "== examples/host-cpp with find_package(Kelvarin CONFIG)"
quietly cmake -S examples/host-cpp -B "$work/cmake-build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
found=$(sed -n 's/^Kelvarin_DIR:PATH=//p' "$work/cmake-build/CMakeCache.txt")
[[ $found == "$prefix"/* ]] ||
  { echo "check-install: the example found Kelvarin at $found, not in the prefix" >&2; exit 1; }
quietly cmake --build "$work/cmake-build"
"$work/cmake-build/host-cpp" examples/host-cpp/sample.pds

echo "== examples/host-cpp with pkg-config"
pcdir=$(dirname "$(find "$prefix" -name kelvarin.pc)")
# The libraries are static, so the host links what they wrap too: --static.
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++20 $cxxflags examples/host-cpp/main.cpp -o "$work/host-cpp-pc" $ldflags \
  $(PKG_CONFIG_PATH=$pcdir pkg-config --static --cflags --libs kelvarin)
"$work/host-cpp-pc" examples/host-cpp/sample.pds >/dev/null

if [[ -f $found/KelvarinQtExports.cmake ]]; then
  echo "== Kelvarin::qt with find_package(Kelvarin CONFIG COMPONENTS qt)"
  mkdir -p "$work/qt-host"
  cat >"$work/qt-host/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(KelvarinQtHost LANGUAGES CXX)
find_package(Kelvarin CONFIG REQUIRED COMPONENTS qt)
add_executable(qt-host main.cpp)
target_link_libraries(qt-host PRIVATE Kelvarin::kelvarin Kelvarin::qt)
CMAKE
  cat >"$work/qt-host/main.cpp" <<'CPP'
// The Qt toolkit hands out everything a host installs for the editor and its boxes.
#include "frontends/qt/QtToolkit.h"

int main(int argc, char** argv) {
    kelvarin::qt::QtToolkit toolkit(argc, argv);
    return toolkit.modalHost() && toolkit.messageBoxes() && toolkit.fileDialog() ? 0 : 1;
}
CPP
  quietly cmake -S "$work/qt-host" -B "$work/qt-build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  quietly cmake --build "$work/qt-build"
  quietly env QT_QPA_PLATFORM=offscreen "$work/qt-build/qt-host"
fi

echo "== the kelvarin program"
version=$(PKG_CONFIG_PATH=$pcdir pkg-config --modversion kelvarin)
shown=$("$prefix/bin/kelvarin" --version)
[[ $shown == "kelvarin $version" ]] ||
  { echo "check-install: kelvarin --version says '$shown', the package is $version" >&2; exit 1; }
echo "$shown"

echo "== the schemas under share/kelvarin, the documents under share/doc/kelvarin"
share=$prefix/share/kelvarin
for file in kelvarin/schema/pds.xsd kelvarin/schema/check.schema.json doc/kelvarin/README.md \
  doc/kelvarin/docs/pds-format.md doc/kelvarin/docs/host.md; do
  [[ -f $prefix/share/$file ]] || { echo "check-install: share/$file is missing" >&2; exit 1; }
done
python3 scripts/check-doc-links.py "$prefix/share/doc/kelvarin"
cmp -s docs/schema/pds.xsd "$share/schema/pds.xsd" ||
  { echo "check-install: the installed pds.xsd differs from docs/schema/pds.xsd" >&2; exit 1; }
quietly xmllint --noout --schema "$share/schema/pds.xsd" examples/packages/all-features.pds
"$prefix/bin/kelvarin" check --schema examples/packages/all-features.pds >"$work/check.txt" ||
  { cat "$work/check.txt" >&2; echo "check-install: the installed check failed" >&2; exit 1; }
if grep -q ': note: schema: ' "$work/check.txt"; then
  cat "$work/check.txt" >&2
  echo "check-install: the installed program finds schema faults in the example" >&2
  exit 1
fi
echo "schemas and documents in place; the installed program checks against its schema"
echo "check-install: ok"
