#!/usr/bin/env python3
"""Runs every `kelvarin` command that the README and the guides show, as a reader would copy it.

A command is a line of an indented code block that starts with `kelvarin `, or such a command in a
comment line of a block ("#   kelvarin edit ..."). Synopsis lines (with [options], `|`, `...` or
upper-case placeholders such as FILE; the region of a locale tag such as de-DE is none) are no
commands. Each runs from the repository root with no
display and no terminal; it passes when it exits 0 or 1 (1: the documented outcome that nothing
was committed or something was skipped) and every file it names exists. Exit status 2 means the
reader would meet a usage error; anything else is a crash.
"""
import argparse
import glob
import os
import re
import shlex
import subprocess
import sys
import tempfile

PLACEHOLDER = re.compile(r"\[|\]|\.\.\.|\||\b(?<![-_])(?:[A-Z][A-Z0-9_]*)(?:\.[a-z]+)?\b")
PATHLIKE = re.compile(r"[/*]|\.(pds|json|txt)$")


def documents(root):
    names = ["README.md"] + sorted(glob.glob("docs/*.md", root_dir=root))
    names += sorted(glob.glob("examples/*/README.md", root_dir=root))
    return names


def commands(root, name):
    """(line number, command) for each command of one document."""
    found = []
    in_fence = False
    with open(os.path.join(root, name), encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if line.startswith("```"):
                in_fence = not in_fence
                continue
            if in_fence or not line.startswith("    "):
                continue
            body = line.strip()
            body = re.sub(r"^#\s*", "", body)
            if not body.startswith("kelvarin "):
                continue
            if PLACEHOLDER.search(body[len("kelvarin "):]):
                continue
            found.append((number, body))
    return found


def missing_files(root, words):
    missing = []
    previous = ""
    for word in words[1:]:
        if not word.startswith("-") and previous not in ("-o", "--output") and PATHLIKE.search(word):
            if not glob.glob(os.path.join(root, word)):
                missing.append(word)
        previous = word
    return missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kelvarin", required=True, help="the built program")
    parser.add_argument("--root", required=True, help="the repository")
    options = parser.parse_args()

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["PATH"] = os.path.dirname(os.path.abspath(options.kelvarin)) + os.pathsep + env["PATH"]
    failures = 0
    ran = 0
    with tempfile.TemporaryDirectory() as scratch:
        env["TMPDIR"] = scratch
        for name in documents(options.root):
            for number, command in commands(options.root, name):
                ran += 1
                where = f"{name}:{number}: {command}"
                missing = missing_files(options.root, shlex.split(command))
                if missing:
                    print(f"FAIL {where}\n  names files that do not exist: {' '.join(missing)}")
                    failures += 1
                    continue
                run = subprocess.run(["bash", "-c", command], cwd=options.root, env=env,
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                     timeout=120)
                if run.returncode not in (0, 1):
                    print(f"FAIL {where}\n  exit status {run.returncode}\n{run.stderr}")
                    failures += 1
                else:
                    print(f"ok   {where} (exit {run.returncode})")
    print(f"{ran - failures} passed, {failures} failed")
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
