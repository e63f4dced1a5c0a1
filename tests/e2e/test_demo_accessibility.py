"""The real demo read the way a screen reader reads it: through a real AT-SPI accessibility
bus, on a real X server. Every switch is a check box with its caption as name and its checked
and enabled states; toggling one through its action flips it on screen and is announced."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from atspi_bus import open_bus  # noqa: E402
from formtool import form_tool, read_layout, render, stored_switches, with_checked  # noqa: E402
from xsession import ShownDemoTestCase, demo_path  # noqa: E402

DEMO = demo_path()
BUS = None
pyatspi = None


def setUpModule():
    global BUS, pyatspi
    BUS, pyatspi = open_bus()


def tearDownModule():
    BUS.close()


def pump_events(until, timeout=5.0):
    """Lets the screen reader's library deliver events until until() holds or time is up."""
    from gi.repository import GLib
    deadline = time.monotonic() + timeout
    while not until() and time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)
    return until()


class DemoAccessibility(ShownDemoTestCase):
    DEMO = DEMO

    @classmethod
    def setUpClass(cls):
        cls.layout = read_layout()
        cls.stored = stored_switches(cls.layout)

    def demo_environment(self):
        # Qt's bridge speaks to the bus the session names; it is on whenever a screen reader
        # could listen, which this says without a desktop's settings.
        return dict(BUS.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def setUp(self):
        super().setUp()
        self.boxes = self.check_boxes()

    def check_boxes(self, timeout=20.0):
        """The check boxes of the demo's accessible tree, by the stored switch standing where
        each is on screen."""
        deadline = time.monotonic() + timeout
        while True:
            apps = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == "duoflip-demo"]
            found = [box for app in apps for box in pyatspi.findAllDescendants(app, self.is_check_box)]
            if len(found) >= len(self.stored) or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        wx, wy, _, _ = self.x.geometry(self.window)
        by_place = {s["bounds"]: name for name, s in self.stored.items()}
        boxes = {}
        for box in found:
            x, y, width, height = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            name = by_place.get((x - wx, y - wy, width, height))
            self.assertIsNotNone(name, f"a check box at {(x - wx, y - wy, width, height)} stands where no switch is stored")
            boxes[name] = box
        return boxes

    @staticmethod
    def is_check_box(accessible):
        return accessible.getRole() == pyatspi.ROLE_CHECK_BOX

    def action(self, box, name):
        actions = box.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(name, names)
        return lambda: actions.doAction(names.index(name))

    def test_every_switch_is_a_check_box_with_name_and_state(self):
        self.assertEqual(sorted(self.boxes), sorted(self.stored))
        for name, stored in self.stored.items():
            with self.subTest(switch=name):
                box = self.boxes[name]
                states = box.getState()
                self.assertEqual(box.name, stored["on_text"] if stored["checked"] else stored["off_text"])
                self.assertEqual(states.contains(pyatspi.STATE_CHECKED), stored["checked"])
                self.assertEqual(states.contains(pyatspi.STATE_ENABLED), stored["enabled"])
                self.assertEqual(states.contains(pyatspi.STATE_SENSITIVE), stored["enabled"])
                self.assertTrue(states.contains(pyatspi.STATE_FOCUSABLE))
        # The first switch holds the focus when the window opens.
        focused = [name for name, box in self.boxes.items() if box.getState().contains(pyatspi.STATE_FOCUSED)]
        self.assertEqual(focused, ["Duoflip1"])

    def test_toggle_action_flips_the_switch_on_screen_and_is_announced(self):
        announced = []
        listener = lambda event: announced.append((event.source.name, event.detail1))  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:state-changed:checked")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, "object:state-changed:checked")
        box = self.boxes["Duoflip1"]
        self.action(box, "Toggle")()
        self.assertTrue(pump_events(lambda: announced), "no checked state change was announced")
        self.assertEqual(announced, [("ON", 1)])
        self.assertTrue(box.getState().contains(pyatspi.STATE_CHECKED))
        left, top, width, height = self.stored["Duoflip1"]["bounds"]
        flipped = render(form_tool(DEMO), with_checked(self.layout, "Duoflip1", True))
        self.assertLooksLike(flipped, "toggle action", (left, top, left + width, top + height))

    def test_a_disabled_switch_refuses_the_action(self):
        before = self.x.screenshot(self.window)
        self.action(self.boxes["Duoflip3"], "Toggle")()
        time.sleep(0.5)
        self.assertFalse(self.boxes["Duoflip3"].getState().contains(pyatspi.STATE_CHECKED))
        self.assertLooksLike(before, "disabled toggle")


if __name__ == "__main__":
    unittest.main()
