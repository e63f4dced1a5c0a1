"""The real demo on a real X server, driven with real input: what it shows equals the form
tool's picture of the same layout, and the switches flip as they should."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from formtool import form_tool, read_layout, render, with_checked  # noqa: E402
from picture import difference  # noqa: E402
from xsession import ShownDemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()
FORM_TOOL = form_tool(DEMO)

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


class DemoLayout(ShownDemoTestCase):
    DEMO = DEMO

    @classmethod
    def setUpClass(cls):
        cls.layout = read_layout()
        cls.expected = render(FORM_TOOL, cls.layout)

    def test_screen_equals_the_form_tools_picture(self):
        self.assertLooksLike(self.expected, "start")

    def test_click_on_the_knob_flips_it(self):
        self.x.click(self.window, *knob_point("Duoflip1"))
        flipped = render(FORM_TOOL, with_checked(self.layout, "Duoflip1", True))
        self.assertLooksLike(flipped, "click", box("Duoflip1"))

    def test_click_on_a_disabled_switch_does_nothing(self):
        before = self.x.screenshot(self.window)
        self.x.click(self.window, *knob_point("Duoflip3"))
        time.sleep(0.5)
        self.assertLooksLike(before, "disabled")

    def test_space_right_after_start_flips_the_first_switch(self):
        self.x.key("space")
        flipped = render(FORM_TOOL, with_checked(self.layout, "Duoflip1", True))
        self.assertLooksLike(flipped, "space", box("Duoflip1"))

    def test_tab_then_space_flips_the_next_switch(self):
        self.x.key("Tab")
        self.x.key("space")
        flipped = render(FORM_TOOL, with_checked(self.layout, "RoundDuoflip1", True))
        # It has the focus now and shows its focus ring one pixel inside its body, where the
        # picture, whose focus is on the first switch, has none: compare the middle of the
        # switch between the ring's top and bottom rows, and see the ring above it.
        left, top, right, bottom = box("RoundDuoflip1")
        middle = (left + 13, top + 3, right - 13, bottom - 3)
        self.assertLooksLike(flipped, "tab", middle)
        ring = (left + 13, top + 2, right - 13, top + 3)
        largest, _ = difference(self.x.screenshot(self.window), flipped, ring)
        self.assertGreater(largest, 2, "the focused round switch shows no focus ring")

    def test_closed_switch_flipped_off_says_close(self):
        # Duoflip14 is on; its knob is on the right half.
        left, top, width, height = BOUNDS["Duoflip14"]
        self.x.click(self.window, left + 3 * width // 4, top + height // 2)
        flipped = render(FORM_TOOL, with_checked(self.layout, "Duoflip14", False))
        # Its knob now carries the focus mark, which the picture shows on the first switch;
        # compare the caption's half only.
        self.assertLooksLike(flipped, "close", (left + width // 2, top, left + width, top + height))


if __name__ == "__main__":
    unittest.main()
