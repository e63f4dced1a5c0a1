"""The real demo binary on a real X server: its window, and closing it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from xsession import DemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()


class DemoWindow(DemoTestCase):
    DEMO = DEMO

    def test_window_maps_with_title_and_client_size_then_closes_cleanly(self):
        window = self.x.wait_for_window("Form2")
        x, y, width, height = self.x.geometry(window)
        self.assertEqual((width, height), (586, 392))
        # Centred on the 1024 x 768 screen (no window manager, so no frame).
        self.assertLessEqual(abs(x - (1024 - 586) // 2), 1)
        self.assertLessEqual(abs(y - (768 - 392) // 2), 1)
        # The program's own icon, in all five sizes.
        self.assertLessEqual({(s, s) for s in (16, 24, 32, 48, 256)}, set(self.x.icon_sizes(window)))
        self.x.close_window(window)
        self.assertEqual(self.demo.wait(timeout=20), 0)
        _, err = self.demo.communicate()
        self.assertNotIn("error", err.lower())

    def test_without_a_display_it_says_so(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        import subprocess
        result = subprocess.run([DEMO], env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display available", result.stderr)


if __name__ == "__main__":
    unittest.main()
