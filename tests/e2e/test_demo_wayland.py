"""The real demo on a real Wayland compositor (sway on a headless output, wsession.py),
driven with real input through the compositor's seat: the main cases of the X11 suites run
again there (its picture against the form tool's at output scale 1 and 2, clicks, Tab and
Space, a held Space), and a close by the compositor ends the process promptly, every time."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import test_demo_hold_space as hold  # noqa: E402
import test_demo_layout as layout  # noqa: E402
import test_demo_scaled as scaled  # noqa: E402
from wsession import OnWayland  # noqa: E402
from xsession import DemoTestCase  # noqa: E402


class WaylandLayout(OnWayland, layout.DemoLayout):
    pass


class WaylandScaled(OnWayland, scaled.ScaledDemo):
    # The compositor's output has two device pixels to the logical one; Qt is told nothing.
    OUTPUT_SCALE = 2

    def demo_environment(self):
        return {}


class WaylandHoldSpace(OnWayland, hold.HoldSpace):
    def turn_auto_repeat_on(self):
        # The session's keyboard repeats (wsession's configuration); on Wayland the client
        # makes the repeats itself, so there is nothing on the server's side to count.
        pass

    def hold_space(self, seconds):
        self.x.hold_key(self.window, "space", seconds)


class WaylandWindow(OnWayland, DemoTestCase):
    DEMO = layout.DEMO
    # A close by the compositor hung Qt 6.4's teardown in about one of twelve runs on a busy
    # machine; the demo must end every time.
    CLOSES = 8

    def test_window_maps_with_title_and_size_and_each_close_ends_the_process(self):
        for attempt in range(self.CLOSES):
            window = self.x.wait_for_window("Form2")
            if attempt == 0:
                x, y, width, height = self.x.geometry(window)
                self.assertEqual((width, height), (586, 392))
                # Centred on the 1024 x 768 output, where the compositor places a window of
                # its own size.
                self.assertLessEqual(abs(x - (1024 - 586) // 2), 1)
                self.assertLessEqual(abs(y - (768 - 392) // 2), 1)
            self.x.close_window(window)
            try:
                code = self.demo.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.demo.kill()
                self.fail(f"close {attempt + 1}: the window went away but the process stayed")
            _, err = self.demo.communicate()
            self.assertEqual(code, 0, err)
            self.assertNotIn("error", err.lower())
            self.demo = self.x.start(self.DEMO)


if __name__ == "__main__":
    unittest.main()
