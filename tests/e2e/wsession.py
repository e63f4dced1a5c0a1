"""A real Wayland compositor (sway, headless) for end-to-end tests, and the few requests they
need of it: windows from its tree, pictures of them (grim), pointer input through the seat's
cursor commands and keys through a virtual keyboard (wtype).

sway refuses to run as root, and a client of a compositor normally runs as its user, so the
compositor, its helpers and the programs under test run as an unprivileged user (nobody) in a
runtime folder of their own. The program under test is copied there: the build folder (under a
home folder, say) need not be readable by that user.

A headless seat has no input devices, and a Qt client that sees a seat without a keyboard or a
pointer never listens for keys or the pointer; wayvnc adds a virtual keyboard and pointer to the
seat before any program starts (it listens on a socket in the runtime folder, which no client
connects to)."""
import io
import json
import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import time
import unittest

USER = "nobody"
OUTPUT = "HEADLESS-1"


def as_user(command):
    """The command run as the unprivileged user, with no supplementary groups."""
    return ["setpriv", "--reuid=" + USER, "--regid=" + str(pwd.getpwnam(USER).pw_gid), "--clear-groups", *command]


def unavailable():
    """Why this machine cannot run a compositor as an unprivileged user, or None. Every installed
    system can; a root made by hand for a chroot may not: a root folder from mktemp (mode 0700)
    keeps other users from loading any library, and a /dev bound without its /dev/shm leaves
    the compositor no place for its buffers. Such a machine skips the Wayland tests, saying why,
    rather than change its root or its devices."""
    if not os.stat("/").st_mode & stat.S_IXOTH:
        return "the root folder is closed to other users"
    shm = os.stat("/dev/shm").st_mode if os.path.isdir("/dev/shm") else 0
    if not (shm & stat.S_IWOTH and shm & stat.S_IXOTH):
        return "/dev/shm is closed to other users"
    return None


def wait_until(what, test, timeout=20.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} within {timeout} s")
        time.sleep(interval)


class WaylandSession:
    """Starts sway on a headless output of the given size in device pixels and scale, with a
    virtual keyboard and pointer on its seat."""

    def __init__(self, width=1024, height=768, scale=1):
        self.scale = scale
        reason = unavailable()
        if reason:
            raise unittest.SkipTest(f"no Wayland session as {USER} here: {reason}")
        user = pwd.getpwnam(USER)
        self.folder = tempfile.mkdtemp(prefix="duoflip-wayland-")
        os.chown(self.folder, user.pw_uid, user.pw_gid)
        os.chmod(self.folder, 0o700)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as f:
            f.write(f"output {OUTPUT} resolution {width}x{height} position 0 0 scale {scale}\n"
                    "xwayland disable\n"
                    "default_border none\n"
                    "default_floating_border none\n"
                    # A window keeps the size it asks for, centred, as on a desktop with a
                    # window manager that does not tile.
                    "for_window [app_id=\".*\"] floating enable\n"
                    "focus_follows_mouse no\n"
                    # Held keys repeat, as on any desktop (the client repeats them).
                    "input type:keyboard repeat_delay 300\n"
                    "input type:keyboard repeat_rate 25\n"
                    # The pointer is drawn into the output's picture here: hidden once still.
                    "seat * hide_cursor 100\n")
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": self.folder,
            "LANG": os.environ.get("LANG", "C.UTF-8"),
        }
        self.processes = []
        self.log = open(os.path.join(self.folder, "sway.log"), "w")
        self.spawn(["sway", "-c", config],
                   dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman"),
                   stdout=self.log, stderr=subprocess.STDOUT)
        try:
            socket = wait_until("sway made no Wayland socket", lambda: self.find("wayland-", ".lock"))
            ipc = wait_until("sway made no IPC socket", lambda: self.find("sway-ipc."))
            self.env["WAYLAND_DISPLAY"] = socket
            self.env["SWAYSOCK"] = os.path.join(self.folder, ipc)
            self.spawn(["wayvnc", "--unix-socket", os.path.join(self.folder, "vnc")], self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until("the seat got no keyboard and pointer", self.seat_has_input)
        except Exception as error:
            self.log.flush()
            with open(self.log.name) as f:
                said = f.read()[-2000:]
            self.close()
            raise RuntimeError(f"{error}; sway said:\n{said}") from error

    def find(self, prefix, unless=None):
        for name in os.listdir(self.folder):
            if name.startswith(prefix) and not (unless and name.endswith(unless)):
                return name
        return None

    def spawn(self, command, env, **streams):
        process = subprocess.Popen(as_user(command), env=env, stdin=subprocess.DEVNULL, cwd=self.folder, **streams)
        self.processes.append(process)
        return process

    def seat_has_input(self):
        types = {device["type"] for device in json.loads(self.swaymsg("-t", "get_inputs", "-r"))}
        return {"keyboard", "pointer"} <= types

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *command, text=True):
        return subprocess.run(as_user(list(map(str, command))), env=self.env, check=True, capture_output=True,
                              text=text, cwd=self.folder, timeout=30).stdout

    def swaymsg(self, *args):
        return self.run("swaymsg", *args)

    def start(self, program, *args):
        """Starts a copy of program as the session's user, in the session's environment:
        WAYLAND_DISPLAY and no DISPLAY, as in a Wayland desktop session."""
        copy = os.path.join(self.folder, os.path.basename(program))
        if not os.path.exists(copy):
            shutil.copy(program, copy)
            os.chmod(copy, 0o755)
        return subprocess.Popen(as_user([copy, *args]), env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, cwd=self.folder)

    def windows(self):
        """Every window of the compositor's tree."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree", "-r")))
        return found

    def window(self, title):
        return next((node for node in self.windows() if node.get("name") == title and node.get("visible")), None)

    def wait_for_window(self, title, timeout=20.0):
        return wait_until(f"no window titled {title!r} appeared", lambda: self.window(title), timeout)["id"]

    def geometry(self, window):
        """The window's client area in the compositor's layout (logical) coordinates."""
        node = next(node for node in self.windows() if node["id"] == window)
        rect = node["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def screenshot(self, window):
        """The window's client area as a PIL image, in device pixels."""
        from PIL import Image
        x, y, w, h = self.geometry(window)
        png = self.run("grim", "-l", "0", "-g", f"{x},{y} {w}x{h}", "-", text=False)
        return Image.open(io.BytesIO(png)).convert("RGB")

    def click(self, window, x, y, button=1):
        """A click at (x, y) device pixels of the window's client area."""
        wx, wy, _, _ = self.geometry(window)
        self.swaymsg("seat", "seat0", "cursor", "set", wx + x / self.scale, wy + y / self.scale)
        self.swaymsg("seat", "seat0", "cursor", "press", f"button{button}")
        self.swaymsg("seat", "seat0", "cursor", "release", f"button{button}")

    def key(self, *keys):
        for key in keys:
            self.run("wtype", "-k", key)

    def hold_key(self, window, key, seconds):
        """Holds a key down for this long over the focused window; the client repeats it by
        itself, as Wayland has it."""
        self.run("wtype", "-P", key, "-s", int(seconds * 1000), "-p", key)

    def close_window(self, window):
        """Asks the window to close the way the compositor does when a user closes it."""
        self.swaymsg(f"[con_id={window}]", "kill")


class OnWayland:
    """Mixed in before a demo test case (xsession.DemoTestCase): the same tests with the demo
    on its own sway instead of its own Xvfb, the output at OUTPUT_SCALE."""

    OUTPUT_SCALE = 1

    def make_session(self):
        return WaylandSession(*self.SCREEN, scale=self.OUTPUT_SCALE)
