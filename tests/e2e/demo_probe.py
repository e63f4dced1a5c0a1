"""What the idle and start-up measurements read of a running demo: when its window first shows
a painted frame, and how much CPU time the process has used."""
import os
import time

from Xlib import X

# The demo window's background is white; its switches add colours of their own.
WHITE = (255, 255, 255)


def painted(image):
    """True once a picture of the window shows the white background with switches on it:
    at least half of it white, and many other colours (a blank or unpainted window has one
    or two)."""
    colours = image.getcolors(maxcolors=1 << 16)
    if colours is None:  # more colours than counted: certainly painted
        return True
    white = sum(count for count, colour in colours if colour == WHITE)
    return white * 2 >= image.width * image.height and len(colours) >= 16


def find_window(session, title):
    """The mapped top-level window with this title, or None."""
    for child in session.display.screen().root.query_tree().children:
        if child.get_attributes().map_state == X.IsViewable and session.title(child) == title:
            return child
    return None


def wait_for_painted_window(session, title, timeout=20.0, interval=0.005):
    """Polls the screen until the window is mapped and painted; returns it and the moment
    (time.monotonic()) this was first seen."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window = find_window(session, title)
        if window is not None and painted(session.screenshot(window)):
            return window, time.monotonic()
        time.sleep(interval)
    raise AssertionError(f"no painted window titled {title!r} within {timeout} s")


def cpu_ticks(pid):
    """User plus system time of the whole process (all its threads), in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)


def status_kib(pid, key):
    """A memory figure of /proc/<pid>/status (VmRSS, VmHWM, ...) in KiB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise KeyError(key)


def idle_ticks(pid, seconds):
    """The CPU ticks the process uses while left alone for this many seconds."""
    before = cpu_ticks(pid)
    time.sleep(seconds)
    return cpu_ticks(pid) - before


TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")
