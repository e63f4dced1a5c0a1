"""A real X server (Xvfb) for end-to-end tests, and the few X11 requests they need."""
import os
import subprocess
import sys
import time
import unittest

from Xlib import X, Xatom, display, error, protocol

from demo_probe import painted
from picture import difference, save_diff


class XSession:
    """Starts Xvfb on a free display number and talks to it with Xlib and xdotool."""

    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.display = display.Display(self.name)

    def close(self):
        self.display.close()
        self.server.terminate()
        self.server.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, *command):
        return subprocess.Popen(list(command), env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def wait_for_window(self, title, timeout=20.0):
        """The id of the first mapped top-level window with this title."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for child in self.display.screen().root.query_tree().children:
                try:
                    if child.get_attributes().map_state == X.IsViewable and self.title(child) == title:
                        return child
                except error.BadWindow:
                    pass  # gone since it was listed: a program's short-lived window
            time.sleep(0.1)
        raise AssertionError(f"no window titled {title!r} appeared within {timeout} s")

    def title(self, window):
        net_name = self.display.intern_atom("_NET_WM_NAME")
        utf8 = self.display.intern_atom("UTF8_STRING")
        prop = window.get_full_property(net_name, utf8)
        if prop:
            return prop.value.decode("utf-8")
        name = window.get_wm_name()
        return name if isinstance(name, str) else None

    def icons(self, window):
        """The pictures in the window's _NET_WM_ICON: {(width, height): [ARGB pixel, ...]}."""
        prop = window.get_full_property(self.display.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
        data = list(prop.value) if prop else []
        pictures, i = {}, 0
        while i + 2 <= len(data):
            w, h = data[i], data[i + 1]
            pictures[(w, h)] = [p & 0xFFFFFFFF for p in data[i + 2:i + 2 + w * h]]
            i += 2 + w * h
        return pictures

    def geometry(self, window):
        geo = window.get_geometry()
        pos = window.translate_coords(self.display.screen().root, 0, 0)
        return (-pos.x, -pos.y, geo.width, geo.height)

    def close_window(self, window):
        """Asks the window to close the way a window manager does: WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.display.flush()

    def screenshot(self, window):
        """The window's client area as a PIL image, read back from the screen."""
        from PIL import Image
        x, y, w, h = self.geometry(window)
        raw = self.display.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (w, h), raw.data, "raw", "BGRX")

    def click(self, window, x, y, button=1):
        """A real click at (x, y) of the window's client area."""
        wx, wy, _, _ = self.geometry(window)
        self.xdotool("mousemove", "--sync", wx + x, wy + y)
        self.xdotool("click", button)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def xset(self, *args):
        return subprocess.run(["xset", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def hold_key(self, window, key, seconds):
        """Holds a key down for this long over the focused window, with the server's own
        auto-repeat, and returns how many repeated presses the server made in a hold as long
        over a window of a second client's own, which watches it through XInput 2. (A client
        that selected key presses on the program's window would be sent them instead of the
        program, which would then see no press at all.)"""
        from Xlib.ext import xinput
        watcher = display.Display(self.name)
        try:
            root = watcher.screen().root
            own = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            own.map()
            own.xinput_select_events([(xinput.AllMasterDevices, xinput.KeyPressMask)])
            watcher.sync()
            own.set_input_focus(X.RevertToParent, X.CurrentTime)
            watcher.sync()
            self.xdotool("keydown", key)
            time.sleep(seconds)
            self.xdotool("keyup", key)
            time.sleep(0.2)
            repeats = 0
            while watcher.pending_events():
                event = watcher.next_event()
                if getattr(event, "evtype", None) == xinput.KeyPress and event.data.flags & xinput.KeyRepeat:
                    repeats += 1
            own.destroy()
            watcher.create_resource_object("window", window.id).set_input_focus(X.RevertToParent, X.CurrentTime)
            watcher.sync()
            time.sleep(0.3)
            self.xdotool("keydown", key)
            time.sleep(seconds)
            self.xdotool("keyup", key)
            return repeats
        finally:
            watcher.close()


_build_dir = []


def demo_path():
    """The demo binary of the build folder the test was given (its first argument, taken off
    the command line once, whichever test module asks first)."""
    if not _build_dir:
        _build_dir.append(sys.argv.pop(1) if len(sys.argv) > 1 else "build/release")
    return os.path.join(_build_dir[0], "demo", "duoflip-demo")


class DemoTestCase(unittest.TestCase):
    """Each test gets its own X server with the demo started on it, both gone afterwards."""

    DEMO = None  # set by the test module from demo_path()
    # The screen's size in device pixels.
    SCREEN = (1024, 768)

    def make_session(self):
        """The display server the demo runs on: its own Xvfb, or what a subclass starts
        instead (wsession.OnWayland), with the same requests."""
        return XSession(*self.SCREEN)

    def setUp(self):
        self.x = self.make_session()
        self.addCleanup(self.x.close)
        self.x.env.update(self.demo_environment())
        self.demo = self.x.start(self.DEMO)
        self.addCleanup(self.stop_demo)

    def demo_environment(self):
        """Variables the demo gets besides the display's; a test case may add its own."""
        return {}

    def stop_demo(self):
        if self.demo.poll() is None:
            self.demo.kill()
        self.demo.communicate()


class ShownDemoTestCase(DemoTestCase):
    """The demo's window, mapped and painted, and what the screen shows of it."""

    def setUp(self):
        super().setUp()
        self.window = self.x.wait_for_window("Form2")
        self.settle()

    def settle(self, timeout=20.0):
        """Waits until the window shows its painted frame, the same in two screenshots in a
        row. Two screenshots of the window before its first paint agree too, and a slow build
        (the sanitizers', on a busy machine) can show it unpainted for longer than that."""
        deadline = time.monotonic() + timeout
        previous = None
        while time.monotonic() < deadline:
            shot = self.x.screenshot(self.window)
            if painted(shot) and previous is not None and difference(shot, previous) == (0, 0):
                return shot
            previous = shot if painted(shot) else None
            time.sleep(0.1)
        return shot

    def assertLooksLike(self, expected, name, region=None, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            shot = self.x.screenshot(self.window)
            largest, differing = difference(shot, expected, region)
            if largest <= 2 or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        if largest > 2:
            path = save_diff(shot, expected, name)
            self.fail(f"{name}: {differing} pixels differ, by up to {largest}; see {path}")
