#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with (as root; idempotent).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config   # toolchain
  clang-14 libclang-rt-14-dev                    # fuzzing (libFuzzer) and sanitizer runtimes
  clang-format clang-tidy                        # the format and tidy checks (version 14)
  libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks
  libxml2-dev                                    # the XML DOM adapter
  libicu-dev                                     # locale data beyond the built-in tables
  qt6-base-dev                                   # the on-screen editor
  libxcb1-dev                                    # its dialogs kept out of the task bar on X11
  libcli11-dev nlohmann-json3-dev                # the kelvarin host program
  valgrind                                       # memcheck and callgrind runs
  python3                                        # the documented-commands test
  libxml2-utils python3-jsonschema               # the published schemas, checked in the tests
  xvfb xauth                                     # a display for on-screen runs without one
  fonts-dejavu-core fonts-dejavu-extra           # the dialog font, so screenshots look the same everywhere
)
# The 32- and 64-bit Windows builds and their tests under Wine (i386 packages: wine32 runs the
# 32-bit DLL, wine64 the 64-bit one).
windows_packages=(
  mingw-w64 g++-mingw-w64-i686-posix             # the cross compilers, posix thread model
  g++-mingw-w64-x86-64-posix
  googletest                                     # GoogleTest's sources, cross-built with the suites
  wine wine32:i386 wine64 wine64-tools libwine-dev  # Wine, widl and the IDL files it imports
  openbox                                        # a window manager that minimizes the dialog anyway
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
missing_windows=()
for p in "${windows_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing_windows+=("$p")
done
if ((${#missing[@]} + ${#missing_windows[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "setup: these packages are missing and installing them needs root:" \
      "${missing[*]} ${missing_windows[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ((${#missing_windows[@]})) && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  if ((${#missing[@]})); then
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # Wine with its recommended packages, as the Windows tests were measured with (it also
  # upgrades some amd64 libraries to the versions of their i386 twins).
  if ((${#missing_windows[@]})); then
    apt-get install -y -qq "${missing_windows[@]}"
  fi
fi
