"""Holding the space bar on a real X server, with the server's own key auto-repeat: the
focused switch flips once per hold, at the release, whatever the hold's length."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from picture import difference  # noqa: E402
from xsession import DemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()

# Duoflip1, the switch that has the focus after start-up: (left, top, right, bottom).
FIRST_SWITCH = (29, 34, 104, 59)


class HoldSpace(DemoTestCase):
    DEMO = DEMO

    def setUp(self):
        super().setUp()
        self.turn_auto_repeat_on()
        self.window = self.x.wait_for_window("Form2")

    def turn_auto_repeat_on(self):
        # Auto-repeat on, as on any desktop; the test would prove nothing without it.
        self.x.xset("r", "on")
        self.assertRegex(self.x.xset("q"), r"auto repeat:\s+on")

    def shot(self):
        """The first switch once the window has stopped changing."""
        previous = None
        for _ in range(50):
            current = self.x.screenshot(self.window).crop(FIRST_SWITCH)
            if previous is not None and difference(current, previous) == (0, 0):
                return current
            previous = current
            time.sleep(0.1)
        return previous

    def hold_space(self, seconds):
        repeats = self.x.hold_key(self.window, "space", seconds)
        self.assertGreater(repeats, 5, "the server did not repeat the held key")

    def test_each_hold_flips_once(self):
        off = self.shot()
        on = None
        # Lengths that gave an even number of flips (no net change) as well as odd ones.
        for number, seconds in enumerate((1.2, 1.7, 2.3, 3.0), start=1):
            with self.subTest(hold=seconds):
                self.hold_space(seconds)
                now = self.shot()
                if number % 2:
                    self.assertNotEqual(difference(now, off), (0, 0), "the hold did not flip the switch")
                    if on is not None:
                        self.assertEqual(difference(now, on), (0, 0))
                    on = now
                else:
                    self.assertEqual(difference(now, off), (0, 0), "the hold flipped the switch more than once")


if __name__ == "__main__":
    unittest.main()
