"""Validates JSON files against the published JSON Schemas of docs/schema.

    validate_json.py SCHEMA_DIR KIND=FILE...

KIND names the schema: in, output, check or topic. Prints one line per fault and exits 1 when any.
"""
import json
import pathlib
import sys
import warnings

import jsonschema

# Debian 12's jsonschema has RefResolver only; later ones warn that it is deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def main():
    folder = pathlib.Path(sys.argv[1])
    store = {}
    for path in folder.glob("*.schema.json"):
        schema = json.loads(path.read_text(encoding="utf-8"))
        jsonschema.Draft202012Validator.check_schema(schema)
        store[schema["$id"]] = schema
    faults = 0
    for argument in sys.argv[2:]:
        kind, file = argument.split("=", 1)
        schema = store[kind + ".schema.json"]
        resolver = jsonschema.RefResolver(schema["$id"], schema, store=store)
        validator = jsonschema.Draft202012Validator(schema, resolver=resolver)
        document = json.loads(pathlib.Path(file).read_text(encoding="utf-8"))
        for error in validator.iter_errors(document):
            faults += 1
            where = "/".join(str(p) for p in error.absolute_path)
            print(f"{file}: {kind}: at /{where}: {error.message[:300]}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
