"""Holding the space bar over a plain Qt program's switch on a real X server, with the
server's own key auto-repeat, while the machine is busy: the switch flips once per hold. A
busy program sees X11's repeats as separate releases and presses unless auto-repeat is
detectable, which the library arranges itself; the program has no application object of ours.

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
# More busy loops than the machine has processors.
LOAD = 2 * (os.cpu_count() or 1) + 2


class HostHoldSpace(unittest.TestCase):
    def setUp(self):
        self.x = XSession()
        self.addCleanup(self.x.close)
        self.x.xset("r", "on")
        self.assertRegex(self.x.xset("q"), r"auto repeat:\s+on")
        self.host = self.x.start(HOST, "--hold-space")
        self.addCleanup(self.stop, self.host)
        self.toggles = []
        reader = threading.Thread(target=self.read_toggles, daemon=True)
        reader.start()
        self.window = self.x.wait_for_window("Duoflip host")
        time.sleep(0.5)

    def read_toggles(self):
        for line in self.host.stdout:
            if line.startswith("toggled"):
                self.toggles.append(line.split()[1])

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.kill()
        process.communicate()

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
                self.assertGreater(repeats, 5, "the server did not repeat the held key")
                self.assertEqual(self.settled_toggles(), ["1", "0"][:number])


if __name__ == "__main__":
    unittest.main()
