"""The module's types as a type checker finds them: Debian's mypy, strict, on the Python
examples (which pass) and on calls it must refuse (each reported on its own line, with the
error its comment names). Nothing points mypy at the stubs: it finds them where they are
installed, or on PYTHONPATH, as it would for a user.
"""
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
# The Python examples, from the source or from where a package installs them.
EXAMPLES = [os.path.join(os.environ.get("DUOFLIP_EXAMPLES") or os.path.join(SOURCE, "examples", "python"), name)
            for name in ("switches.py", "designer_form.py")]
WRONG = os.path.join(HERE, "typing", "wrong_calls.py")


def mypy(*files):
    """mypy's exit status and report, from a folder of no project, keeping no cache."""
    run = subprocess.run([sys.executable, "-m", "mypy", "--config-file", os.path.join(HERE, "mypy.ini"),
                          "--cache-dir", os.devnull, "--no-error-summary", "--show-error-codes", *files],
                         cwd="/", capture_output=True, text=True, timeout=600)
    return run.returncode, run.stdout + run.stderr


class TestTypes(unittest.TestCase):
    def test_the_examples_pass(self):
        status, report = mypy(*EXAMPLES)
        self.assertEqual(status, 0, report)

    def test_wrong_calls_are_reported(self):
        with open(WRONG, encoding="utf-8") as source:
            expected = {number: code for number, line in enumerate(source, 1)
                        for code in re.findall(r"# wrong: (\S+)$", line)}
        self.assertTrue(expected)
        status, report = mypy(WRONG)
        self.assertEqual(status, 1, report)
        found = {int(number): code for number, code in re.findall(r":(\d+): error: .*\[([\w-]+)\]$", report, re.M)}
        self.assertEqual(found, expected, report)


if __name__ == "__main__":
    unittest.main()
