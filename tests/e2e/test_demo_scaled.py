"""The real demo on a screen with more device pixels than logical ones (QT_SCALE_FACTOR on a
real X server): what it shows equals the form tool's picture at the same device pixel ratio,
and a click on a knob, given in device pixels, flips it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from formtool import read_layout, render, with_checked  # noqa: E402
# The layout test's module takes the build folder from the command line; its names follow.
from test_demo_layout import BOUNDS, DEMO, FORM_TOOL  # noqa: E402
from xsession import ShownDemoTestCase  # noqa: E402


class ScaledDemo(ShownDemoTestCase):
    DEMO = DEMO
    SCALE = 2
    # Room for the window at twice its size.
    SCREEN = (2048, 1536)

    @classmethod
    def setUpClass(cls):
        cls.layout = read_layout()
        cls.expected = render(FORM_TOOL, cls.layout, cls.SCALE)

    def demo_environment(self):
        return {"QT_SCALE_FACTOR": str(self.SCALE)}

    def device_box(self, name):
        left, top, width, height = BOUNDS[name]
        return tuple(round(v * self.SCALE) for v in (left, top, left + width, top + height))

    def test_screen_equals_the_form_tools_picture(self):
        self.assertLooksLike(self.expected, "scaled start")

    def test_click_on_the_knob_flips_it(self):
        left, top, width, height = BOUNDS["Duoflip1"]
        self.x.click(self.window, round((left + width // 4) * self.SCALE), round((top + height // 2) * self.SCALE))
        flipped = render(FORM_TOOL, with_checked(self.layout, "Duoflip1", True), self.SCALE)
        self.assertLooksLike(flipped, "scaled click", self.device_box("Duoflip1"))


class FractionallyScaledDemo(ScaledDemo):
    SCALE = 1.5


if __name__ == "__main__":
    unittest.main()
