"""Writes each function object of a package into a package of its own, named after it.

    split_faults.py PACKAGE FOLDER
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def main():
    tree = ElementTree.parse(sys.argv[1])
    folder = pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    for number, element in enumerate(tree.getroot().findall("QOROBJECT"), start=1):
        name = re.sub(r"[^A-Za-z0-9]", "_", element.get("NAME", "")) or "unnamed"
        root = ElementTree.Element("QORPACKAGE")
        root.append(element)
        body = ElementTree.tostring(root, encoding="unicode")
        (folder / f"{number:02d}-{name}.pds").write_text(
            '<?xml version="1.0" encoding="UTF-8"?>\n' + body + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
