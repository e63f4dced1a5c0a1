"""The real demo on a real X server is silent when idle: once its window has been painted
and has settled, it uses no CPU at all while nothing happens (no timers, no polling)."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from demo_probe import idle_ticks, wait_for_painted_window  # noqa: E402
from xsession import DemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()


class DemoIdle(DemoTestCase):
    DEMO = DEMO

    def test_idle_window_uses_no_cpu(self):
        window, _ = wait_for_painted_window(self.x, "Form2")
        time.sleep(1.0)
        self.assertEqual(idle_ticks(self.demo.pid, 5.0), 0)
        # Still alive and well afterwards: it was idle, not stopped.
        self.assertIsNone(self.demo.poll())
        self.x.close_window(window)
        self.assertEqual(self.demo.wait(timeout=20), 0)

    def test_idle_after_input_uses_no_cpu(self):
        # Hovering a knob and flipping a switch must not leave anything running behind.
        window, _ = wait_for_painted_window(self.x, "Form2")
        before = self.x.screenshot(window)
        self.x.click(window, 29 + 18, 34 + 12)  # the knob of the first switch: it flips on
        self.x.click(window, 5, 5)  # the bare form: the pointer leaves the switches
        time.sleep(0.2)
        self.assertNotEqual(self.x.screenshot(window).tobytes(), before.tobytes())
        time.sleep(1.0)
        self.assertEqual(idle_ticks(self.demo.pid, 5.0), 0)


if __name__ == "__main__":
    unittest.main()
