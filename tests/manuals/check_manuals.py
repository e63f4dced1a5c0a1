#!/usr/bin/env python3
"""Each program's manual page names every command and option its --help lists, so that the
two cannot drift apart: a command as the synopsis shows it ("duoflip-form convert"), an
option anywhere outside the page's comments.

usage: check_manuals.py PROGRAM MANUAL [PROGRAM MANUAL ...]
"""
import os
import re
import subprocess
import sys

# -h, --help, -reverse, and the bare -- that ends the options; not the hyphen inside a word.
OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*|--(?=\s|$))", re.M)


def help_of(program):
    # --help must answer without a display, as a manual page reader may have none.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    run = subprocess.run([program, "--help"], capture_output=True, text=True, env=env, timeout=60)
    if run.returncode != 0 or run.stderr or not run.stdout:
        sys.exit(f"FAIL: {program} --help exited {run.returncode} with stderr {run.stderr!r}")
    return run.stdout


def manual_text(path):
    """The page's words as a reader sees them: comments gone, escaped hyphens plain, font
    changes dropped."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'^\.\\".*$', "", text, flags=re.M)
    text = re.sub(r"\\f[BIRP]", "", text)
    return text.replace("\\-", "-")


def check(program, manual):
    name = os.path.basename(program)
    usage = help_of(program)
    text = manual_text(manual)
    options = set(OPTION.findall(usage))
    if "--help" not in options:
        sys.exit(f"FAIL: no options found in {name} --help:\n{usage}")
    # The usage lines: "usage: NAME COMMAND ..." and the lines under it, "       NAME COMMAND ...".
    commands = set(re.findall(rf"^(?:usage:)?\s*{re.escape(name)} ([a-z]\w*)", usage, re.M))
    missing = sorted(options - set(OPTION.findall(text)))
    missing += sorted(c for c in commands if not re.search(rf"^\.B\w*\s+{re.escape(name)} {c}\b", text, re.M))
    if missing:
        sys.exit(f"FAIL: {manual} does not name what {name} --help lists: {', '.join(missing)}")
    print(f"{name}: the manual names {len(commands)} commands and {len(options)} options of --help")


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    for program, manual in zip(args[::2], args[1::2]):
        check(program, manual)


if __name__ == "__main__":
    main()
