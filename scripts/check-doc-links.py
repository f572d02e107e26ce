#!/usr/bin/env python3
"""check-doc-links.py [ROOT]: every relative link of the Markdown files under ROOT names a file or
folder that is there, inside ROOT.

ROOT is the repository by default (its committed Markdown files), or an installed documentation
folder, which holds README.md, docs/ and examples/ as the repository lays them out, so that a
link that works in the repository works in the copy too. Links in code (fenced blocks, `spans`)
are no links; addresses with a scheme (https:, mailto:) are not followed.
"""
import os
import re
import subprocess
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
CODE_SPAN = re.compile(r"`[^`]*`")


def markdown_files(root):
    if os.path.exists(os.path.join(root, ".git")):
        listed = subprocess.run(["git", "-C", root, "ls-files", "*.md"], check=True,
                                capture_output=True, text=True).stdout.split()
        return sorted(listed)
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, n), root) for n in names if n.endswith(".md")]
    return sorted(found)


def broken_links(root, name):
    """(line number, target, reason) for each link of one file that does not resolve."""
    broken = []
    in_fence = False
    with open(os.path.join(root, name), encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if line.lstrip().startswith("```"):
                in_fence = not in_fence
                continue
            if in_fence:
                continue
            for target in LINK.findall(CODE_SPAN.sub("", line)):
                path = target.split("#", 1)[0]
                if not path or SCHEME.match(path):
                    continue
                resolved = os.path.normpath(os.path.join(os.path.dirname(name), path))
                if resolved == ".." or resolved.startswith(".." + os.sep):
                    broken.append((number, target, "leads outside the documents"))
                elif not os.path.exists(os.path.join(root, resolved)):
                    broken.append((number, target, "is not there"))
    return broken


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    failures = 0
    for name in markdown_files(root):
        for number, target, reason in broken_links(root, name):
            print(f"{os.path.join(root, name)}:{number}: the link '{target}' {reason}",
                  file=sys.stderr)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
