#!/usr/bin/env bash
# Fails when code at the COM boundary counts references by hand: in frontends/com,
# adapters/windows and frontends/win32 only ComRef (adapters/windows/ComRef.h) calls AddRef or
# Release on another object; an object's own IUnknown calls its own AddRef() unqualified. A call
# through a pointer or a reference counts whatever its spacing or arguments, and so do the C
# macros (IUnknown_Release(p)).
#
#   scripts/check-com-references.sh
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'frontends/com/*' 'adapters/windows/*' 'frontends/win32/*' |
  grep -E '\.(h|hpp|cpp)$' | grep -v '^adapters/windows/ComRef\.h$')
if hits=$(grep -nE '(->|\.)[[:space:]]*(AddRef|Release)[[:space:]]*\(|\b[[:alnum:]]+_(AddRef|Release)[[:space:]]*\(' \
    "${files[@]}"); then
  echo "$hits" >&2
  echo "check-com-references: hold COM references in a ComRef (adapters/windows/ComRef.h)" >&2
  exit 1
fi
echo "check-com-references: ${#files[@]} files, no reference counted by hand"
