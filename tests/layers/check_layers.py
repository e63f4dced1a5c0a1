#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The framework's layers stand one on the other, core <- graphics <- controls <- streaming,
and the switch components stand on controls: of them, only the publishing unit sees the
streaming layer. The Designer plugin quotes only its own headers. A quoted include is looked up by its file name in the layers' folders.

Usage: check_layers.py SOURCE_DIR
"""
import os
import re
import sys

# Folder -> the folders its files may include from (besides system and Qt headers).
PLATFORM = ["platform/core", "platform/graphics", "platform/controls", "platform/streaming"]
ALLOWED = {folder: set(PLATFORM[: i + 1]) for i, folder in enumerate(PLATFORM)}
ALLOWED["components"] = set(PLATFORM[:3]) | {"components"}
# The Designer plugin is a host: it sees the switches through their installed headers only.
ALLOWED["designer"] = {"designer"}
# The switches' published face is the one unit of theirs that sees the stored form.
PUBLISHED_FACE = ALLOWED["components"] | {"platform/streaming"}
EXCEPTIONS = {"components/PublishedSwitches.cpp": PUBLISHED_FACE, "components/PublishedSwitches.h": PUBLISHED_FACE}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root, folder):
    path = os.path.join(root, folder)
    return sorted(f for f in os.listdir(path) if f.endswith((".h", ".cpp")))


def main():
    root = sys.argv[1]
    owner = {}  # header file name -> folder
    for folder in ALLOWED:
        for name in sources(root, folder):
            if name.endswith(".h"):
                if name in owner:
                    print(f"{folder}/{name}: header name also used in {owner[name]}; includes would be ambiguous")
                    return 1
                owner[name] = folder
    faults = []
    for folder in ALLOWED:
        files = sources(root, folder)
        if not files:
            faults.append(f"{folder}: no sources found; is the layout as this check expects?")
        for name in files:
            unit = f"{folder}/{name}"
            allowed = EXCEPTIONS.get(unit, ALLOWED[folder])
            with open(os.path.join(root, unit), encoding="utf-8") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                header = os.path.basename(match.group(1))
                home = owner.get(header)
                if home is not None and home not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{unit}:{line}: includes {home}/{header}, a layer above {folder}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
