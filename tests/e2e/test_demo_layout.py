"""The real demo on a real X server, driven with real input: what it shows equals the form
tool's picture of the same layout, and the switches flip as they should."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
from picture import difference, save_diff  # noqa: E402
from xsession import DemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()
FORM_TOOL = os.path.join(os.path.dirname(os.path.dirname(DEMO)), "tools", "duoflip-form", "duoflip-form")
LAYOUT = os.path.join(os.path.dirname(__file__), "..", "..", "demo", "Main.dfm.txt")

# Bounds (left, top, width, height) of the switches these tests touch.
BOUNDS = {
    "Duoflip1": (29, 34, 75, 25),
    "Duoflip3": (29, 96, 75, 25),
    "RoundDuoflip1": (360, 34, 60, 25),
    "Duoflip14": (371, 334, 160, 40),
}


def box(name):
    left, top, width, height = BOUNDS[name]
    return (left, top, left + width, top + height)


def knob_point(name):
    """A point on the knob of an unchecked switch: the middle of its left half."""
    left, top, width, height = BOUNDS[name]
    return left + width // 4, top + height // 2


def render(layout_text, scale=1):
    """The form tool's picture of a layout given as text, at a device pixel ratio."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "layout.txt")
        target = os.path.join(folder, "layout.png")
        with open(source, "w", encoding="latin-1") as f:
            f.write(layout_text)
        subprocess.run([FORM_TOOL, "render", "--scale", str(scale), source, target], check=True, timeout=60)
        return Image.open(target).convert("RGB")


def with_checked(layout_text, name, checked):
    """The layout with one switch's stored Checked changed."""
    pattern = re.compile(r"(object %s: \w+\n(?:    .*\n)*?    Checked = )\w+" % re.escape(name))
    changed, count = pattern.subn(r"\g<1>" + ("True" if checked else "False"), layout_text)
    assert count == 1, name
    return changed


class ScreenComparison(DemoTestCase):
    """The demo's window, painted, compared with the form tool's pictures."""
    DEMO = DEMO

    def setUp(self):
        super().setUp()
        self.window = self.x.wait_for_window("Form2")
        self.settle()

    def settle(self):
        """Waits until two screenshots in a row agree: the window has painted."""
        previous = None
        for _ in range(50):
            shot = self.x.screenshot(self.window)
            if previous is not None and difference(shot, previous) == (0, 0):
                return shot
            previous = shot
            time.sleep(0.1)
        return previous

    def assertLooksLike(self, expected, name, region=None, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            shot = self.x.screenshot(self.window)
            largest, differing = difference(shot, expected, region)
            if largest <= 2 or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        if largest > 2:
            path = save_diff(shot, expected, name)
            self.fail(f"{name}: {differing} pixels differ, by up to {largest}; see {path}")


class DemoLayout(ScreenComparison):
    @classmethod
    def setUpClass(cls):
        with open(LAYOUT, encoding="latin-1") as f:
            cls.layout = f.read()
        cls.expected = render(cls.layout)

    def test_screen_equals_the_form_tools_picture(self):
        self.assertLooksLike(self.expected, "start")

    def test_click_on_the_knob_flips_it(self):
        self.x.click(self.window, *knob_point("Duoflip1"))
        flipped = render(with_checked(self.layout, "Duoflip1", True))
        self.assertLooksLike(flipped, "click", box("Duoflip1"))

    def test_click_on_a_disabled_switch_does_nothing(self):
        before = self.x.screenshot(self.window)
        self.x.click(self.window, *knob_point("Duoflip3"))
        time.sleep(0.5)
        self.assertLooksLike(before, "disabled")

    def test_space_right_after_start_flips_the_first_switch(self):
        self.x.key("space")
        flipped = render(with_checked(self.layout, "Duoflip1", True))
        self.assertLooksLike(flipped, "space", box("Duoflip1"))

    def test_tab_then_space_flips_the_next_switch(self):
        self.x.key("Tab")
        self.x.key("space")
        flipped = render(with_checked(self.layout, "RoundDuoflip1", True))
        self.assertLooksLike(flipped, "tab", box("RoundDuoflip1"))

    def test_closed_switch_flipped_off_says_close(self):
        # Duoflip14 is on; its knob is on the right half.
        left, top, width, height = BOUNDS["Duoflip14"]
        self.x.click(self.window, left + 3 * width // 4, top + height // 2)
        flipped = render(with_checked(self.layout, "Duoflip14", False))
        # Its knob now carries the focus mark, which the picture shows on the first switch;
        # compare the caption's half only.
        self.assertLooksLike(flipped, "close", (left + width // 2, top, left + width, top + height))


if __name__ == "__main__":
    unittest.main()
