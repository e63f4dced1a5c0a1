"""The Windows build's demo on a real X server, through Wine's X11 driver and Qt's windows
platform, driven with real input (xdotool): its window, a press on a knob, the space bar, and
closing it.

usage: test_windows_demo.py WINE_RUN DLL_DIRS|--bare DEMO.exe [unittest arguments]
WINE_RUN is cmake/wine-run.sh; --bare runs the demo with nothing on the path, as a user who
unpacked the zip starts it."""
import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from formtool import read_layout, stored_switches  # noqa: E402
from xsession import XSession  # noqa: E402

WINE_RUN, DLL_DIRS, DEMO = sys.argv[1:4]
del sys.argv[1:4]

# Wine starts its own services the first time a display is used; the window takes longer to
# come than a native one.
START_TIMEOUT = 90


def colour(value):
    """A stored colour (0x00BBGGRR) as the screen's (r, g, b)."""
    return value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF


def near(a, b, tolerance=8):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


class DemoUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.first = stored_switches(read_layout())["Duoflip1"]
        cls.on_colour = colour(int(cls.first["stored"]["OnColor"]))
        cls.slider_colour = colour(int(cls.first["stored"]["SliderColor"]))

    def setUp(self):
        self.x = XSession()
        self.addCleanup(self.x.close)
        subprocess.run([WINE_RUN, "--stop"], check=True, timeout=60)
        self.addCleanup(subprocess.run, [WINE_RUN, "--stop"], timeout=60)
        # A session of its own: Wine's processes under the wrapper go with it.
        self.demo = subprocess.Popen([WINE_RUN, DLL_DIRS, DEMO], env=self.x.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                     start_new_session=True)
        self.addCleanup(self.stop_demo)
        self.window = self.x.wait_for_window("Form2", timeout=START_TIMEOUT)

    def stop_demo(self):
        if self.demo.poll() is None:
            os.killpg(self.demo.pid, signal.SIGKILL)
        self.demo.communicate()

    def knob_side_colour(self):
        """The colour most of the first switch's left half shows: its knob's while it is off,
        its on colour (around the caption) while it is on."""
        left, top, width, height = self.first["bounds"]
        half = self.x.screenshot(self.window).crop((left + 3, top + 3, left + width // 2 - 3, top + height - 3))
        return max(half.getcolors())[1]

    def wait_for_colour(self, expected, what, timeout=10.0):
        deadline = time.monotonic() + timeout
        while not near(seen := self.knob_side_colour(), expected) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertTrue(near(seen, expected), f"{what}: the first switch shows {seen}, not {expected}")

    def test_window_is_centred_flips_by_space_and_press_and_closes_with_status_0(self):
        x, y, width, height = self.x.geometry(self.window)
        self.assertEqual((width, height), (586, 392))
        # No window manager: the X window is the client area, and Windows centres the frame
        # around it, so the client area sits a caption's height lower than the centre at most.
        self.assertLessEqual(abs(x - (1024 - 586) // 2), 4)
        self.assertLessEqual(abs(y - (768 - 392) // 2), 20)
        self.wait_for_colour(self.slider_colour, "at start")
        # The first switch has the focus: the space bar flips it.
        self.x.key("space")
        self.wait_for_colour(self.on_colour, "after the space bar")
        # Its knob is on the right half now; a press there flips it back.
        left, top, w, h = self.first["bounds"]
        self.x.click(self.window, left + 3 * w // 4, top + h // 2)
        self.wait_for_colour(self.slider_colour, "after a press on the knob")
        self.x.close_window(self.window)
        self.assertEqual(self.demo.wait(timeout=60), 0)


if __name__ == "__main__":
    unittest.main()
