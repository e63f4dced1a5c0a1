"""Dragging a switch's knob in a plain Qt program on a real X server, with xdotool's real
pointer: past halfway it flips once, at the release; short of it, or with Escape, it goes back;
a click on the knob still flips. The knob slides (Animated) and ends on the still picture.

Usage: test_host_drag.py HOST_PROGRAM (tst_host of the host tests, in --motion mode)
"""
import os
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from xsession import XSession  # noqa: E402

HOST = sys.argv.pop(1) if len(sys.argv) > 1 else "build/ci/tests/host-work/build/tst_host"


class HostDrag(unittest.TestCase):
    def setUp(self):
        self.x = XSession()
        self.addCleanup(self.x.close)
        self.host = self.x.start(HOST, "--motion")
        self.addCleanup(self.stop, self.host)
        self.lines = []
        threading.Thread(target=self.read_lines, daemon=True).start()
        self.window = self.x.wait_for_window("Duoflip host")
        knob = self.wait_for_line("knob")
        self.knob = (int(knob[1]), int(knob[2]))
        placed = self.wait_for_line("switch")
        self.switch = tuple(int(v) for v in placed[1:5])
        # The window takes the keyboard as a window manager would give it; the switch, which
        # has the focus within it, then shows its focus mark, as it will after every press.
        self.x.xdotool("windowfocus", "--sync", self.window.id)
        time.sleep(0.5)

    def read_lines(self):
        for line in self.host.stdout:
            self.lines.append(line.split())

    def wait_for_line(self, word, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self.lines:
                if line and line[0] == word:
                    return line
            time.sleep(0.05)
        self.fail(f"the host program printed no '{word}' line")

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.kill()
        process.communicate()

    def toggles(self):
        return [line[1] for line in self.lines if line and line[0] == "toggled"]

    def settled(self, timeout=10.0):
        """The switch's picture once two readings half a second apart agree."""
        deadline = time.monotonic() + timeout
        previous = None
        while time.monotonic() < deadline:
            picture = self.picture()
            if picture == previous:
                return picture
            previous = picture
            time.sleep(0.5)
        self.fail("the switch kept changing")

    def picture(self):
        x, y, w, h = self.switch
        return self.x.screenshot(self.window).crop((x, y, x + w, y + h)).tobytes()

    def pointer_to(self, x, y):
        wx, wy, _, _ = self.x.geometry(self.window)
        self.x.xdotool("mousemove", "--sync", wx + x, wy + y)

    def drag(self, dx, finish=("mouseup", "1")):
        """Presses on the knob, moves dx pixels in steps as a hand does, and ends with finish;
        returns the picture taken while the knob was held."""
        x, y = self.knob
        self.pointer_to(x, y)
        self.x.xdotool("mousedown", "1")
        steps = max(1, abs(dx) // 3)
        for i in range(1, steps + 1):
            self.pointer_to(x + dx * i // steps, y)
            time.sleep(0.01)
        time.sleep(0.3)
        held = self.picture()
        self.x.xdotool(*finish)
        if finish[0] != "mouseup":
            self.x.xdotool("mouseup", "1")
        return held

    def test_drag_click_and_escape(self):
        off = self.settled()
        width = self.switch[2]

        with self.subTest("short of halfway goes back"):
            held = self.drag(width // 6)
            self.assertNotEqual(held, off, "the knob did not follow the pointer")
            self.assertEqual(self.settled(), off)
            self.assertEqual(self.toggles(), [])

        with self.subTest("past halfway flips once, at the release"):
            held = self.drag(width // 2)
            self.assertNotEqual(held, off)
            on = self.settled()
            self.assertNotEqual(on, off)
            self.assertEqual(self.toggles(), ["1"])

        with self.subTest("Escape puts it back"):
            # The on knob is now in the right half.
            self.knob = (self.knob[0] + width // 2, self.knob[1])
            held = self.drag(-width // 2, finish=("key", "Escape"))
            self.assertNotEqual(held, on)
            self.assertEqual(self.settled(), on)
            self.assertEqual(self.toggles(), ["1"])

        with self.subTest("a click flips"):
            self.pointer_to(*self.knob)
            self.x.xdotool("click", "1")
            self.assertEqual(self.settled(), off)
            self.assertEqual(self.toggles(), ["1", "0"])


if __name__ == "__main__":
    unittest.main()
