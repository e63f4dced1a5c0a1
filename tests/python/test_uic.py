"""A Designer form with both switches in a PyQt6 program: read at run time by uic.loadUi and
built by the code pyuic6 writes, through the plugin the module gives uic. Both routes make the
module's switches with every property the form stores, and look the same.

The example designer_form.py is the program, from examples/python or from the folder
DUOFLIP_EXAMPLES names (where a package installs it), with the form it finds itself.
DUOFLIP_UIC_PLUGINS names the folder of the uic plugin where it is not among uic's own (a
build, an install in a prefix); DUOFLIP_FORM another form to read, and DUOFLIP_FORM_LINES a
file of the lines its switches must print (as the C++ example prints them for the same form).
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
EXAMPLE = os.path.join(os.environ.get("DUOFLIP_EXAMPLES") or os.path.join(SOURCE, "examples", "python"),
                       "designer_form.py")

# What the switches of examples/designer-form/SwitchesForm.ui hold: what it stores, and the
# classes' own values for what it does not.
EXPECTED = {
    "wifiSwitch": "Korvane_Duoflip::TDuoflip checked=true onText=Yes offText=No onColor=#0080ff"
                  " radius=8 shadow=false glassEffect=true",
    "muteSwitch": "Korvane_Duoflip::TRoundDuoflip geometry=20,70,81x25 checked=false onText=ON offText=Muted"
                  " offColor=#ff00ff animated=true draggable=true sliderWidth=12",
}


def run_example(*args, form=None, plugins=None, environment=None):
    """The example's printed lines, with uic taught the plugin's folder first where one is
    given; form, plugins and the environment default to what this test was given."""
    form = form or os.environ.get("DUOFLIP_FORM")
    plugins = plugins if plugins is not None else os.environ.get("DUOFLIP_UIC_PLUGINS", "")
    start = ("import runpy, sys\n"
             "from PyQt6 import uic\n"
             "if sys.argv[1]: uic.widgetPluginPath.append(sys.argv[1])\n"
             "sys.argv = sys.argv[2:]\n"
             "runpy.run_path(sys.argv[0], run_name='__main__')\n")
    run = subprocess.run([sys.executable, "-c", start, plugins, EXAMPLE, *(["--form", form] if form else []), *args],
                         capture_output=True, text=True, timeout=120,
                         env=dict(environment or os.environ, QT_QPA_PLATFORM="offscreen"))
    if run.returncode != 0:
        raise AssertionError(f"designer_form.py {' '.join(args)} failed ({run.returncode}): {run.stderr}")
    return sorted(run.stdout.splitlines())


def properties(line):
    words = line.split()
    return {words[0]: words[1:]}


class TestDesignerFormInPython(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.pictures = {route: os.path.join(cls.folder.name, f"{route}.png") for route in ("loaded", "compiled")}
        cls.lines = {
            "loaded": run_example("--print", "--grab", cls.pictures["loaded"]),
            "compiled": run_example("--compiled", "--print", "--grab", cls.pictures["compiled"]),
        }

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_both_routes_make_the_same_switches(self):
        self.assertTrue(self.lines["loaded"])
        self.assertEqual(self.lines["loaded"], self.lines["compiled"])

    def test_the_switches_hold_what_the_form_stores(self):
        expected_file = os.environ.get("DUOFLIP_FORM_LINES")
        if expected_file:
            with open(expected_file, encoding="utf-8") as lines:
                self.assertEqual(self.lines["loaded"], sorted(lines.read().splitlines()))
            return
        shown = {}
        for line in self.lines["loaded"]:
            shown.update(properties(line))
        self.assertEqual(set(shown), set(EXPECTED))
        for name, expected in EXPECTED.items():
            for word in expected.split():
                self.assertIn(word, shown[name], f"{name} lacks {word}")

    def test_both_routes_look_the_same(self):
        from PyQt6.QtGui import QImage
        loaded, compiled = (QImage(self.pictures[route]) for route in ("loaded", "compiled"))
        self.assertFalse(loaded.isNull())
        self.assertEqual(loaded, compiled)


if __name__ == "__main__":
    unittest.main()
