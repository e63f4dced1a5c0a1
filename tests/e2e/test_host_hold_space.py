"""Holding the space bar over a plain Qt program's switch on a real X server, with the
server's own key auto-repeat, while the machine is busy: the switch flips once per hold. A
busy program sees X11's repeats as separate releases and presses unless auto-repeat is
detectable, which the library arranges itself; the program has no application object of ours.
The arrangement is the switch's alone: a key held in the program's own line edit, also after
a hold on the switch, reaches it with its repeats marked as Qt marks them without a switch.

Usage: test_host_hold_space.py HOST_PROGRAM (tst_host of the host tests, in --hold-space mode)
"""
import os
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from xsession import XSession  # noqa: E402

HOST = sys.argv.pop(1) if len(sys.argv) > 1 else "build/ci/tests/host-work/build/tst_host"
GUEST = os.path.join(os.path.dirname(HOST), "tst_guest")
# More busy loops than the machine has processors.
LOAD = 2 * (os.cpu_count() or 1) + 2


class HeldKeyTestCase(unittest.TestCase):
    """A test program on its own X server with key auto-repeat on, and the words that follow
    each line of its output that starts with a given word, as the program prints them."""

    def start(self, program, mode, title, word):
        self.x = XSession()
        self.addCleanup(self.x.close)
        self.x.xset("r", "on")
        self.assertRegex(self.x.xset("q"), r"auto repeat:\s+on")
        process = self.x.start(program, mode)
        self.addCleanup(self.stop, process)
        self.lines = []

        def read():
            for line in process.stdout:
                if line.startswith(word):
                    self.lines.append(line.split()[1])
        threading.Thread(target=read, daemon=True).start()
        self.window = self.x.wait_for_window(title)
        time.sleep(0.5)

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.kill()
        process.communicate()


class HostHoldSpace(HeldKeyTestCase):
    def setUp(self):
        self.start(HOST, "--hold-space", "Duoflip host", "toggled")
        self.toggles = self.lines

    def busy(self):
        """Busy loops on every processor until the test ends."""
        for _ in range(LOAD):
            loop = subprocess.Popen(["sh", "-c", "while :; do :; done"])
            self.addCleanup(self.stop, loop)

    def settled_toggles(self):
        """The toggles once the program has caught up with its input."""
        count = -1
        while count != len(self.toggles):
            count = len(self.toggles)
            time.sleep(1.0)
        return list(self.toggles)

    def test_each_hold_flips_once_on_a_busy_machine(self):
        self.busy()
        for number, seconds in enumerate((1.0, 1.5), start=1):
            with self.subTest(hold=seconds):
                repeats = self.x.hold_key(self.window, "space", seconds)
                # A hold the server repeated (how often depends on how busy the machine is:
                # a second's hold leaves a third of a second after the repeat delay).
                self.assertGreater(repeats, 1, "the server did not repeat the held key")
                self.assertEqual(self.settled_toggles(), ["1", "0"][:number])


class GuestEditHoldKey(HeldKeyTestCase):
    def setUp(self):
        self.start(GUEST, "--hold-key", "Duoflip guest", "press")
        self.presses = self.lines

    def held_in_the_edit(self):
        del self.presses[:]
        repeats = self.x.hold_key(self.window, "a", 1.5)
        self.assertGreater(repeats, 5, "the server did not repeat the held key")
        time.sleep(0.5)
        return list(self.presses)

    def test_the_edit_sees_its_repeats_marked(self):
        presses = self.held_in_the_edit()
        self.assertEqual(presses[0], "0")
        self.assertIn("1", presses, "no repeat of the held key was marked as one")
        # A hold on the switch (Tab moves the focus there, Shift+Tab back) leaves the edit's
        # keys as they were.
        self.x.key("Tab")
        self.x.hold_key(self.window, "space", 1.0)
        self.x.key("shift+Tab")
        time.sleep(0.3)
        presses = self.held_in_the_edit()
        self.assertIn("1", presses, "after a hold on the switch, no repeat was marked as one")


if __name__ == "__main__":
    unittest.main()
