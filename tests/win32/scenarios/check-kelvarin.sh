#!/usr/bin/env bash
# check-kelvarin.sh KELVARIN: runs each scenario of scenarios.list with the kelvarin program,
# headless on Linux (without the UI client's own box and shot lines), and checks that it writes
# the scenario's .dict file and shows each box and file dialog the scenario answers. The Windows half checks the
# native editor against the same files.
set -uo pipefail
kelvarin=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
while read -r name dictionary; do
  [[ -z $name || $name == \#* ]] && continue
  grep -v '^box \|^files \|^shot ' "$here/$name.txt" >"$work/$name.txt"
  "$kelvarin" edit --dict "$root/examples/dictionaries/$dictionary" --script "$work/$name.txt" \
    | sed -n '/^dictionary (/,$p' >"$work/$name.dict"
  "$kelvarin" edit --dict "$root/examples/dictionaries/$dictionary" --script "$work/$name.txt" \
    --json >"$work/$name.json"
  if ! diff -u "$here/$name.dict" "$work/$name.dict"; then
    echo "FAIL $name: kelvarin writes another dictionary"
    failures=$((failures + 1))
  fi
  # Each box the UI client answers, title and text as the JSON transcript writes them.
  while IFS= read -r box; do
    title=${box%% | *}
    text=${box#* | }
    if ! grep -qF "\"title\": \"$title\"" "$work/$name.json" ||
       ! grep -qF "\"text\": \"$text\"" "$work/$name.json"; then
      echo "FAIL $name: kelvarin shows no box \"$title\" saying \"$text\""
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^box //p' "$here/$name.txt")
  while IFS= read -r title; do
    if ! grep -qF "\"kind\": \"file-dialog\"" "$work/$name.json" ||
       ! grep -qF "\"title\": \"$title\"" "$work/$name.json"; then
      echo "FAIL $name: kelvarin shows no file dialog \"$title\""
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^files //p' "$here/$name.txt")
done <"$here/scenarios.list"
exit $((failures > 0))
