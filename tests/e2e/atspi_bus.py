"""A private accessibility bus, as a desktop session has one: a D-Bus session bus of its own
and the AT-SPI bus launcher on it. A screen reader and the programs it reads meet there."""
import os
import shutil
import subprocess
import tempfile

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class AccessibilityBus:
    def __init__(self):
        # The launcher keeps its bus's socket in the runtime folder: one of our own, so that no
        # other session's bus is found or disturbed.
        self.runtime = tempfile.mkdtemp(prefix="duoflip-atspi-")
        self.session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.session.stdout.readline().strip()
        if not address:
            raise RuntimeError("the D-Bus session bus did not start")
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address, "XDG_RUNTIME_DIR": self.runtime}
        launcher_env = dict(os.environ, **self.env)
        launcher_env.pop("DISPLAY", None)
        self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=launcher_env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for process in (self.launcher, self.session):
            process.terminate()
            process.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)


def open_bus():
    """A bus for this process and the screen reader's library on it, as (bus, pyatspi). The
    library finds its bus once per process, from the environment it sees then: the bus comes
    first, the library after."""
    bus = AccessibilityBus()
    os.environ.update(bus.env)
    import pyatspi
    return bus, pyatspi
