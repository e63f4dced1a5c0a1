"""Qt Designer itself, started on a real X server with the build's plugin folder, read through
a real AT-SPI bus and from the screen: its widget box offers the switches under "Duoflip" with
their icons, and a form made for them shows real switches with the form's properties."""
import os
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


def setUpModule():
    global BUS, pyatspi
    BUS, pyatspi = open_bus()


def tearDownModule():
    BUS.close()


def designer_path():
    bins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_BINS"], check=True,
                          capture_output=True, text=True).stdout.strip()
    return os.path.join(bins, "designer")


def count(image, box, test):
    return sum(1 for p in image.crop(box).getdata() if test(*p))


class DesignerPlugin(unittest.TestCase):
    def setUp(self):
        self.x = XSession(1280, 900)
        self.addCleanup(self.x.close)
        # Settings of its own, so Designer starts with its default layout and no dialog.
        home = tempfile.TemporaryDirectory(prefix="duoflip-designer-")
        self.addCleanup(home.cleanup)
        self.x.env.update(BUS.env, HOME=home.name, XDG_CONFIG_HOME=os.path.join(home.name, "config"),
                          QT_PLUGIN_PATH=os.path.join(BUILD, "plugins"), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.designer = self.x.start(designer_path(), FORM)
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

    def test_the_form_shows_real_switches_with_its_properties(self):
        # The switches are check boxes to a screen reader, named by their captions: the plugin
        # made them, with the form's captions and states.
        def switches():
            found = {b.name: b for b in self.descendants(self.app, self.is_check_box) if b.name in ("Yes", "Muted")}
            return found if len(found) == 2 else None
        boxes = self.find(switches)
        self.assertTrue(boxes["Yes"].getState().contains(pyatspi.STATE_CHECKED))
        self.assertFalse(boxes["Muted"].getState().contains(pyatspi.STATE_CHECKED))

        # And they show the form's colours, once Designer has painted them: the round switch's
        # fuchsia off colour, the other's blue on colour under its glass.
        self.assertShows(boxes["Muted"], lambda r, g, b: (r, g, b) == (255, 0, 255), 500)
        self.assertShows(boxes["Yes"], lambda r, g, b: b > 200 and r < 100 and 80 < g < 200, 200)

    def test_the_widget_box_offers_both_switches(self):
        box = self.find(lambda: self.descendants(self.app, lambda a: a.getRole() == pyatspi.ROLE_FRAME
                                                 and a.name == "Widget Box"))[0]
        self.find(lambda: self.descendants(box, lambda a: a.name == "Duoflip"))
        # Filtered to the group, the widget box shows the switches' two entries, with the icons
        # the plugin draws from them: the green of a switch that is on.
        field = self.find(lambda: self.descendants(box, lambda a: a.getRole() == pyatspi.ROLE_TEXT))[0]
        x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.x.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        self.x.xdotool("click", 1)
        self.x.xdotool("type", "--delay", 20, "Duoflip")
        self.assertShows(box, lambda r, g, b: abs(r - 86) < 40 and abs(g - 197) < 40 and abs(b - 60) < 40, 60)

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

    @staticmethod
    def is_check_box(accessible):
        return accessible.getRole() == pyatspi.ROLE_CHECK_BOX

    @staticmethod
    def box_of(accessible):
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (x, y, x + w, y + h)


if __name__ == "__main__":
    unittest.main()
