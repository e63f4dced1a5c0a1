"""The real demo binary on a real X server: its window, and closing it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from xsession import DemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()


def installed_icon(size):
    """The icon the build draws for the desktop at size, as the window property holds it."""
    from PIL import Image
    path = os.path.join(os.path.dirname(DEMO), "icon", f"duoflip-{size}.png")
    return [a << 24 | r << 16 | g << 8 | b for r, g, b, a in Image.open(path).convert("RGBA").getdata()]


class DemoWindow(DemoTestCase):
    DEMO = DEMO

    def test_window_maps_with_title_and_client_size_then_closes_cleanly(self):
        window = self.x.wait_for_window("Form2")
        x, y, width, height = self.x.geometry(window)
        self.assertEqual((width, height), (586, 392))
        # Centred on the 1024 x 768 screen (no window manager, so no frame).
        self.assertLessEqual(abs(x - (1024 - 586) // 2), 1)
        self.assertLessEqual(abs(y - (768 - 392) // 2), 1)
        # The program's own icon, in all five sizes, each the picture installed for the desktop.
        icons = self.x.icons(window)
        for size in (16, 24, 32, 48, 256):
            with self.subTest(size=size):
                self.assertIn((size, size), icons)
                self.assertEqual(icons[(size, size)], installed_icon(size))
        self.x.close_window(window)
        self.assertEqual(self.demo.wait(timeout=20), 0)
        _, err = self.demo.communicate()
        self.assertNotIn("error", err.lower())

    def test_without_a_display_it_says_so_in_one_line(self):
        import subprocess
        bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        cases = {
            "unset": {},
            "empty DISPLAY": {"DISPLAY": ""},
            "no server on the DISPLAY": {"DISPLAY": ":%d" % self.free_display_number()},
            "xcb chosen, no server": {"DISPLAY": ":%d" % self.free_display_number(), "QT_QPA_PLATFORM": "xcb"},
            "no compositor on the WAYLAND_DISPLAY": {"WAYLAND_DISPLAY": "/nonexistent/wayland-0"},
        }
        for name, env in cases.items():
            with self.subTest(name):
                result = subprocess.run([DEMO], env=dict(bare, **env), capture_output=True, text=True, timeout=20)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"\Aduoflip-demo: cannot open a display \(.*\): [^\n]*\n\Z")

    @staticmethod
    def free_display_number():
        """A display number no X server listens on here."""
        return next(n for n in range(99, 1000) if not os.path.exists("/tmp/.X11-unix/X%d" % n)
                    and not os.path.exists("/tmp/.X%d-lock" % n))

if __name__ == "__main__":
    unittest.main()
