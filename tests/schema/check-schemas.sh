#!/usr/bin/env bash
# The published schemas hold for the examples and for what the program really writes: pds.xsd
# for the example and exported packages, and against each fault of typical-faults.pds on its own
# (exactly the faults a schema can catch fail it); the JSON Schemas for IN.json files and the
# --json outputs of import, edit, check and topic.
#
#   check-schemas.sh KELVARIN SOURCE_DIR
set -euo pipefail
kelvarin=$1
source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
schema=$source/docs/schema
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
validates() { xmllint --noout --schema "$schema/pds.xsd" "$1" 2>>xmllint.log >/dev/null; }
# The dictionary of an import's or edit's JSON output as an IN.json.
as_input() { python3 -c 'import json,sys; print(json.dumps({"dictionary": json.load(sys.stdin)["dictionary"]}))'; }

# Packages that validate: the example, and exports of an import, an editor dictionary and texts
# full of what XML escapes.
"$kelvarin" import "$source/examples/packages/all-features.pds" --json >imported.json
as_input <imported.json >imported-in.json
"$kelvarin" export --dict imported-in.json -o exported.pds
"$kelvarin" export --dict "$source/examples/dictionaries/existing-r-function.json" -o r-function.pds
cat >special-in.json <<'JSON'
{"dictionary": [
  {"key": "FuncName", "type": "bstr", "value": "Sp\u00e9cial\ud83d\ude00"},
  {"key": "FuncDesc", "type": "bstr", "value": "a > b, 'quoted'\r\nsecond line\tend"},
  {"key": "ParamCount", "type": "i2", "value": 1},
  {"key": "ParamName1", "type": "bstr", "value": "out"},
  {"key": "IOType1", "type": "i4", "value": 1},
  {"key": "PropCount", "type": "i2", "value": 2},
  {"key": "PropName1", "type": "bstr", "value": "RScriptFile"},
  {"key": "PropType1", "type": "i4", "value": 5},
  {"key": "DefValue1", "type": "bstr", "value": "C:\\R & co\\<\"a\">.R"},
  {"key": "PropName2", "type": "bstr", "value": "when"},
  {"key": "PropType2", "type": "i4", "value": 7},
  {"key": "DefValue2", "type": "bstr", "value": "1/25/2001 8:30:00 AM"},
  {"key": "PropDesc2", "type": "bstr", "value": "\"<&>' all of them"}
]}
JSON
"$kelvarin" export --dict special-in.json -o special.pds
for package in "$source/examples/packages/all-features.pds" exported.pds r-function.pds special.pds; do
  validates "$package" || fail "$package does not validate: $(tail -3 xmllint.log)"
done

# Each fault on its own: those a schema can say fail it, the others (listed in
# docs/pds-format.md as checked by kelvarin check) pass it.
catchable=" NoMode BadMode BadOrderFlag WordCount BadParamType SameParamNames TwoOutputs BadDataType PropertyLikeParam BadPropertyType "
python3 "$here/split_faults.py" "$source/examples/packages/typical-faults.pds" faults
count=0
for package in faults/*.pds; do
  name=$(basename "$package" .pds)
  name=${name#*-}
  count=$((count + 1))
  if [[ $catchable == *" $name "* ]]; then
    if validates "$package"; then fail "the fault $name validates"; fi
  else
    validates "$package" || fail "$name fails the schema, which is said to leave it to kelvarin check"
  fi
done
((count > 20)) || fail "typical-faults.pds split into $count packages only"
# The structures a function may hold only once, a second time in the first function.
twice() {
  perl -0pe "$2" exported.pds >"twice-$1.pds"
  if cmp -s exported.pds "twice-$1.pds"; then fail "no second $1 was made"; fi
  if validates "twice-$1.pds"; then fail "a second $1 validates"; fi
}
twice FUNCTIONDEF 's|(<FUNCTIONDEF [^>]*>)|$1$1|'
twice FUNC_PATTERNS 's|</FUNC_PATTERNS>|$&<FUNC_PATTERNS><FUNC_PATTERN/></FUNC_PATTERNS>|'
twice FUNC_PATTERN 's|</FUNC_PATTERN>|$&<FUNC_PATTERN/>|'
twice FUNC_PROPERTYSET 's|</QOROBJECT>|<FUNC_PROPERTYSET/>$&|'

# Real outputs against the JSON Schemas.
cat >script.txt <<'SCRIPT'
type txtFuncName RunningSum
click cmdAddParam
dump
click cmdHelp
click OKButton
SCRIPT
touch FunctionPluginHelp.chm  # so that Help opens a topic
"$kelvarin" --root "$work/" edit --dict "$source/examples/dictionaries/new-function.json" --script script.txt --json >edited.json || true
"$kelvarin" import "$source/examples/packages/typical-faults.pds" --answers ok,ok,cancel --json >cancelled.json || true
"$kelvarin" check "$source/examples/packages/all-features.pds" "$source/examples/packages/typical-faults.pds" \
  "$source/examples/packages/locale-bound.pds" missing.pds --locales fr-FR --schema --json >checked.json || true
"$kelvarin" --root "$work/" topic 1010 --json >topic.json
"$kelvarin" topic 1011 --json >no-help.json || true
inputs=()
for input in "$source"/examples/dictionaries/*.json imported-in.json special-in.json; do
  inputs+=("in=$input")
done
python3 "$here/validate_json.py" "$schema" "${inputs[@]}" output=imported.json output=edited.json \
  output=cancelled.json check=checked.json topic=topic.json topic=no-help.json || fail "a JSON output does not match its schema"
grep -q '"kind": "state"' edited.json || fail "the edit output holds no state entry"
grep -q '"kind": "help"' edited.json || fail "the edit output holds no help entry"
grep -q '"readings"' checked.json || fail "the check output holds no locale note"

if ((faults)); then
  echo "0 passed, $faults failed"
  exit 1
fi
echo "schemas: every package and output checked"
