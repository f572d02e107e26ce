#!/usr/bin/env bash
# Fails when a tracked source file includes a layer that is not below its own: each layer of
# the core uses only the layers it is built on, adapters only the platform interfaces (and each
# other, for the bundle that puts them together), front ends everything but tests, benchmarks
# and fuzz targets. The core also includes no toolkit, library or operating-system header and
# holds no platform #if: a platform difference is one file per platform (…Posix.cpp).
#
#   scripts/check-layers.sh        (from anywhere in the repository; prints each fault)
set -euo pipefail
cd "$(dirname "$0")/.."

# What each layer may include besides itself: every layer beneath it, not only the ones it
# names directly, since a header of a lower layer reaches it through those anyway.
declare -A below=(
  [automation]=""
  [platform]="automation"
  [ui]="automation"
  [model]="automation platform"
  [component]="automation platform ui model"
  [editor]="automation platform ui model component"
  [pdsformat]="automation platform model"
  [pds]="automation platform ui model component pdsformat"
  [pdswrite]="automation platform model pdsformat"
  [entry]="automation platform ui model component editor pds pdsformat pdswrite"
  [adapters]="automation platform adapters"
  [frontends]="automation platform ui model component editor pds pdsformat pdswrite entry adapters frontends"
)
# Folders of the tree that are no layer: nothing layered may include them.
outside=" tests bench fuzz examples "

# The layer a path of the tree belongs to; empty outside the layered folders. Every folder of
# adapters/ (posix, libxml2, icu, linux, windows) and of frontends/ (qt, cli, com, win32) counts.
# Sets $layer (no subshell: this runs once per include).
layer_of_file() {
  case $1 in
    src/*/*) layer=${1#src/} layer=${layer%%/*} ;;
    adapters/*/*) layer=adapters ;;
    frontends/*/*) layer=frontends ;;
    *) layer="" ;;
  esac
}

# The layer a quoted include names: the core's headers by layer ("model/clsFunction.h"), the
# rest by their first folder ("adapters/posix/PosixFileSystem.h"); "self" for the file's own
# folder ("Grid.h"). Sets $target.
layer_of_include() {
  if [[ $1 != */* ]]; then target=self; else target=${1%%/*}; fi
}

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

mapfile -t files < <(git ls-files -- 'src/*' 'adapters/*' 'frontends/*' |
  grep -E '\.(h|hpp|c|cc|cpp)$')

# One pass of grep over every file: file:line:text of each include and each #if.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  layer_of_file "$file"
  [[ -n $layer ]] || continue
  if [[ -z ${below[$layer]+known} ]]; then
    fault "$file: $layer is in no layer of this script's table; add it with the layers below it"
    continue
  fi
  if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
    included=${BASH_REMATCH[1]}
    layer_of_include "$included"
    [[ $target == self || $target == "$layer" ]] && continue
    if [[ -z ${below[$target]+known} && $outside != *" $target "* ]]; then
      fault "$file:$line: includes \"$included\", which is in no layer"
    elif [[ " ${below[$layer]} " != *" $target "* ]]; then
      fault "$file:$line: $layer includes \"$included\" from $target, which is not below it"
    fi
  elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
    included=${BASH_REMATCH[1]}
    [[ $file == src/* ]] || continue
    # The core sees the standard library; only a platform half sees the system's C headers.
    [[ $included =~ ^[a-z_0-9]+$ ]] && continue
    if [[ $file =~ (Posix|Windows)\.cpp$ && $included =~ ^([a-z_0-9]+/)?[a-z_0-9]+\.h$ ]]; then
      continue
    fi
    fault "$file:$line: the core includes <$included>, which is not a standard C++ header"
  elif [[ $file == src/* && $text =~ (_WIN32|_WIN64|_MSC_VER|__MINGW|__linux|__unix|__APPLE__|_POSIX) ]]; then
    fault "$file:$line: a platform #if in the core; put each platform's half in a file of its own"
  fi
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*(include|if|elif)' -- "${files[@]}")

if ((faults)); then
  echo "check-layers: $faults fault(s) against the layering" >&2
  exit 1
fi
echo "check-layers: ${#files[@]} files, every include is of a layer below"
