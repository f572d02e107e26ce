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
  libxml2-utils python3-jsonschema               # the published schemas, checked in the tests
  valgrind                                       # memcheck and callgrind runs
  python3                                        # the documented-commands test
  xvfb xauth                                     # a display for on-screen runs without one
  fonts-dejavu-core fonts-dejavu-extra           # the dialog font, so screenshots look the same everywhere
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
