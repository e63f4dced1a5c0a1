"""Qt Designer itself, started on a real X server with the plugin as installed, read through a
real AT-SPI bus and from the screen: its widget box offers the switches under "Duoflip" with
their icons, a form made for them shows real switches with the form's properties, and a session
as its users drive it (a form opened by typing its path, previewed, a switch dragged onto it,
saved, Designer quit) runs to the end with Designer's exit status 0."""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from atspi_bus import open_bus  # noqa: E402
from xsession import XSession  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else "build/release"
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FORM = os.path.join(SOURCE, "examples", "designer-form", "SwitchesForm.ui")
BUS = None
pyatspi = None
PREFIX = None
PLUGINS = None


def setUpModule():
    global BUS, pyatspi, PREFIX, PLUGINS
    # The build installed into a prefix of its own: Designer loads the plugin from there, and
    # the plugin finds the library beside it, as from the packages.
    PREFIX = tempfile.mkdtemp(prefix="duoflip-designer-prefix-")
    subprocess.run(["cmake", "--install", BUILD, "--prefix", PREFIX], check=True, stdout=subprocess.DEVNULL)
    found = glob.glob(os.path.join(PREFIX, "**", "designer", "libduoflipdesigner.so"), recursive=True)
    if not found:
        raise RuntimeError("the install holds no Designer plugin")
    PLUGINS = os.path.dirname(os.path.dirname(found[0]))
    BUS, pyatspi = open_bus()


def tearDownModule():
    BUS.close()
    shutil.rmtree(PREFIX, ignore_errors=True)


def designer_path():
    bins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_BINS"], check=True,
                          capture_output=True, text=True).stdout.strip()
    return os.path.join(bins, "designer")


def count(image, box, test):
    return sum(1 for p in image.crop(box).getdata() if test(*p))


class DesignerSession(unittest.TestCase):
    """Designer on its own X server and settings, started with these arguments."""
    ARGUMENTS = ()

    def setUp(self):
        self.x = XSession(1280, 900)
        self.addCleanup(self.x.close)
        # Settings of its own, so Designer starts with its default layout.
        home = tempfile.TemporaryDirectory(prefix="duoflip-designer-")
        self.addCleanup(home.cleanup)
        self.home = home.name
        self.x.env.update(BUS.env, HOME=home.name, XDG_CONFIG_HOME=os.path.join(home.name, "config"),
                          QT_PLUGIN_PATH=PLUGINS, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.designer = self.x.start(designer_path(), *self.ARGUMENTS)
        self.addCleanup(self.stop_designer)
        self.window = self.x.wait_for_window("Qt Designer", timeout=60)
        self.app = self.find(lambda: [a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Designer"])[0]

    def stop_designer(self):
        if self.designer.poll() is None:
            self.designer.kill()
        _, errors = self.designer.communicate()
        # A plugin Designer cannot load is reported on its error output, by its file's name.
        self.assertNotIn("libduoflipdesigner", errors)

    def find(self, search, timeout=30.0):
        """What search() returns once it returns something, waiting for Designer to get there."""
        deadline = time.monotonic() + timeout
        while True:
            found = search()
            if found or time.monotonic() > deadline:
                self.assertTrue(found, "not found in Designer's accessible tree")
                return found
            time.sleep(0.2)

    def descendants(self, root, test):
        return pyatspi.findAllDescendants(root, test)

    def screen(self):
        return self.x.screenshot(self.x.display.screen().root)

    def assertShows(self, accessible, colour, least, timeout=20.0):
        """At least least pixels of the colour where the accessible object is on the screen,
        within the time (Designer may still be placing and painting it)."""
        deadline = time.monotonic() + timeout
        while True:
            area = self.box_of(accessible)
            shown = count(self.screen(), area, colour)
            if shown >= least or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        self.assertGreaterEqual(shown, least, f"pixels of the colour in {area}")

    def click_middle(self, accessible):
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.x.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        self.x.xdotool("click", 1)

    def filter_widget_box(self):
        """The widget box filtered to the switches' group, and the group's heading."""
        box = self.find(lambda: self.descendants(self.app, lambda a: a.getRole() == pyatspi.ROLE_FRAME
                                                 and a.name == "Widget Box"))[0]
        self.find(lambda: self.descendants(box, lambda a: a.name == "Duoflip"))
        self.click_middle(self.find(lambda: self.descendants(box, lambda a: a.getRole() == pyatspi.ROLE_TEXT))[0])
        self.x.xdotool("type", "--delay", 20, "Duoflip")
        group = self.find(lambda: self.descendants(box, lambda a: a.name == "Duoflip"))[0]
        return box, group

    def switches_named(self, *names):
        found = {b.name: b for b in self.descendants(self.app, self.is_check_box) if b.name in names}
        return found if len(found) == len(names) else None

    @staticmethod
    def is_check_box(accessible):
        return accessible.getRole() == pyatspi.ROLE_CHECK_BOX

    @staticmethod
    def box_of(accessible):
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (x, y, x + w, y + h)


class DesignerPlugin(DesignerSession):
    ARGUMENTS = (FORM,)

    def test_the_form_shows_real_switches_with_its_properties(self):
        # The switches are check boxes to a screen reader, named by their captions: the plugin
        # made them, with the form's captions and states.
        boxes = self.find(lambda: self.switches_named("Yes", "Muted"))
        self.assertTrue(boxes["Yes"].getState().contains(pyatspi.STATE_CHECKED))
        self.assertFalse(boxes["Muted"].getState().contains(pyatspi.STATE_CHECKED))

        # And they show the form's colours, once Designer has painted them: the round switch's
        # fuchsia off colour, the other's blue on colour under its glass.
        self.assertShows(boxes["Muted"], lambda r, g, b: (r, g, b) == (255, 0, 255), 500)
        self.assertShows(boxes["Yes"], lambda r, g, b: b > 200 and r < 100 and 80 < g < 200, 200)

    def test_the_widget_box_offers_both_switches(self):
        # Filtered to the group, the widget box shows the switches' two entries, with the icons
        # the plugin draws from them: the green of a switch that is on.
        box, _ = self.filter_widget_box()
        self.assertShows(box, lambda r, g, b: abs(r - 86) < 40 and abs(g - 197) < 40 and abs(b - 60) < 40, 60)


class DesignerAsUsersDriveIt(DesignerSession):
    def test_open_preview_drag_save_quit(self):
        # Room for the form beside the docks, as a user would give it.
        self.x.xdotool("windowsize", "--sync", self.window.id, 1260, 880)
        form = os.path.join(self.home, "SwitchesForm.ui")
        shutil.copy(FORM, form)
        placed = self.placed_switches(form)
        # Started without a form, Designer offers to make one; the user closes the offer.
        offer = self.find(lambda: self.descendants(self.app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG
                                                   and a.name == "New Form"))[0]
        self.click_middle(self.find(lambda: self.descendants(offer, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                                             and a.name == "Close"))[0])
        # File > Open, the path typed into Qt's own file dialog, Return.
        self.keys("ctrl+o")
        self.find(lambda: self.descendants(self.app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG))
        time.sleep(0.5)
        self.x.xdotool("type", "--delay", 10, form)
        self.x.key("Return")
        boxes = self.find(lambda: self.switches_named("Yes", "Muted"))
        self.assertRunning()

        # The preview, shown and closed.
        self.keys("ctrl+r")
        preview = self.x.wait_for_window("Switches - [Preview] \u2014 Qt Designer")
        self.find(lambda: [a for a in self.app if a.name == "Switches - [Preview]"])
        self.x.close_window(preview)
        self.find(lambda: not [a for a in self.app if a.name == "Switches - [Preview]"])
        self.assertRunning()

        # A rectangular switch dragged from the widget box to the form, right of the round one.
        _, group = self.filter_widget_box()
        entry = group.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        muted = boxes["Muted"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The group's first entry, a row below its heading.
        self.drag((entry.x + 60, entry.y + entry.height + entry.height * 2 // 3),
                  (muted.x + muted.width + 70, muted.y + muted.height // 2))
        self.find(lambda: self.switches_named("OFF"))
        self.assertRunning()

        # Saved: the file holds the new switch beside the two it had.
        self.keys("ctrl+s")
        deadline = time.monotonic() + 20
        while self.placed_switches(form) == placed and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertEqual(self.placed_switches(form), placed + 1)

        self.keys("ctrl+q")
        self.assertEqual(self.designer.wait(timeout=30), 0)
        self.assertPythonLoads(form, placed + 1)

    def assertPythonLoads(self, form, switches):
        """The saved form in a PyQt6 program through uic, with the installed module and its uic
        plugin: every switch Designer placed, the dragged one with the captions it came with."""
        modules = glob.glob(os.path.join(PREFIX, "**", "duoflip.cpython-*.so"), recursive=True)
        if not modules:
            return  # a build without the Python module
        module_dir = os.path.dirname(modules[0])
        sys.path.insert(0, os.path.join(SOURCE, "tests", "python"))
        from test_uic import run_example
        lines = run_example("--print", "--grab", os.path.join(self.home, "python.png"), form=form,
                            plugins=os.path.join(module_dir, "PyQt6", "uic", "widget-plugins"),
                            environment=dict(os.environ, PYTHONPATH=module_dir))
        self.assertEqual(len(lines), switches, lines)
        self.assertTrue(any(" Korvane_Duoflip::TDuoflip " in line and " onText=ON offText=OFF " in line
                            for line in lines), lines)

    def assertRunning(self):
        self.assertIsNone(self.designer.poll(), "Designer has ended")

    def keys(self, keys):
        """Keys typed into Designer's main window (there is no window manager to focus it)."""
        self.x.xdotool("windowfocus", "--sync", self.window.id)
        self.x.key(keys)

    def drag(self, start, end):
        """A press, a move in steps, a release: a drag as a hand makes it."""
        self.x.xdotool("mousemove", "--sync", *start)
        self.x.xdotool("mousedown", 1)
        for step in range(1, 21):
            self.x.xdotool("mousemove", "--sync", start[0] + (end[0] - start[0]) * step // 20,
                           start[1] + (end[1] - start[1]) * step // 20)
            time.sleep(0.03)
        self.x.xdotool("mouseup", 1)

    @staticmethod
    def placed_switches(path):
        with open(path, encoding="utf-8") as ui:
            return len(re.findall(r'<widget class="Korvane_Duoflip::T(?:Round)?Duoflip"', ui.read()))


if __name__ == "__main__":
    unittest.main()
