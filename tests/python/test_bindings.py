"""The Python module duoflip as a PyQt6 program meets it: both switches in a window beside a
QCheckBox, their properties, toggled from every route, who owns them, Python subclasses, and
a slot that deletes its own switch.

Run by ctest on Qt's offscreen platform with the built module on PYTHONPATH.
"""
import gc
import unittest

from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, QPoint, QSize, Qt, pyqtSlot
from PyQt6.QtGui import QColor, QPalette
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QCheckBox, QHBoxLayout, QSizePolicy, QWidget

import duoflip

SWITCHES = (duoflip.TDuoflip, duoflip.TRoundDuoflip)
app = None


def setUpModule():
    global app
    app = QApplication.instance() or QApplication([])
    app.setStyle("Fusion")


def knob(switch):
    """A point on the knob: the left half while off (left to right)."""
    return QPoint(switch.width() // 4, switch.height() // 2)


def drain_deletes():
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


class Window(QWidget):
    """A shown, active window: a QCheckBox, then a TDuoflip and a TRoundDuoflip, in a row."""

    def __init__(self):
        super().__init__()
        row = QHBoxLayout(self)
        self.check_box = QCheckBox("plain")
        row.addWidget(self.check_box)
        for cls in SWITCHES:
            row.addWidget(cls())
        row.addStretch()
        self.show()
        self.activateWindow()
        if not QTest.qWaitForWindowActive(self):
            raise AssertionError("the window never became active")

    def switch(self, cls):
        return self.findChild(cls)


class TestWindow(unittest.TestCase):
    def setUp(self):
        self.window = Window()

    def tearDown(self):
        sip.delete(self.window)

    def test_switches_sit_in_the_layout_at_their_hints(self):
        hints = {duoflip.TDuoflip: QSize(74, 25), duoflip.TRoundDuoflip: QSize(60, 25)}
        previous = self.window.check_box.geometry()
        for cls in SWITCHES:
            with self.subTest(cls=cls.__name__):
                switch = self.window.switch(cls)
                self.assertIs(switch.parent(), self.window)
                self.assertIsInstance(switch, duoflip.TCustomDuoflip)
                # The font may shift the caption's width by a pixel or two.
                self.assertEqual(switch.height(), hints[cls].height())
                self.assertLessEqual(abs(switch.width() - hints[cls].width()), 3)
                self.assertEqual(switch.size(), switch.sizeHint())
                self.assertEqual(switch.sizePolicy().horizontalPolicy(), QSizePolicy.Policy.Fixed)
                self.assertGreaterEqual(switch.x(), previous.right())
                previous = switch.geometry()

    def test_toggled_from_each_route(self):
        def by_setter(w, s):
            s.setChecked(True)

        def by_toggle(w, s):
            s.toggle()

        def by_property(w, s):
            s.setProperty("checked", True)

        def by_click_on_the_window(w, s):
            QTest.mouseClick(w.windowHandle(), Qt.MouseButton.LeftButton,
                             Qt.KeyboardModifier.NoModifier, s.mapTo(w, knob(s)))

        def by_click_on_the_switch(w, s):
            QTest.mouseClick(s, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, knob(s))

        def by_space(w, s):
            s.setFocus()
            QTest.keyClick(s, Qt.Key.Key_Space)

        for cls in SWITCHES:
            for route in (by_setter, by_toggle, by_property, by_click_on_the_window,
                          by_click_on_the_switch, by_space):
                with self.subTest(cls=cls.__name__, route=route.__name__):
                    switch = self.window.switch(cls)
                    switch.setChecked(False)
                    seen = []
                    switch.toggled.connect(seen.append)
                    route(self.window, switch)
                    self.assertEqual(seen, [True])
                    self.assertTrue(switch.isChecked())
                    self.assertTrue(switch.Checked())
                    switch.toggled.disconnect()

    def test_click_takes_the_focus_from_the_check_box(self):
        self.window.check_box.setFocus()
        switch = self.window.switch(duoflip.TRoundDuoflip)
        QTest.mouseClick(self.window.windowHandle(), Qt.MouseButton.LeftButton,
                         Qt.KeyboardModifier.NoModifier, switch.mapTo(self.window, knob(switch)))
        self.assertTrue(switch.hasFocus())
        self.assertFalse(self.window.check_box.isChecked())

    def test_an_equal_write_says_nothing(self):
        switch = self.window.switch(duoflip.TDuoflip)
        seen = []
        switch.toggled.connect(seen.append)
        switch.setChecked(False)
        switch.SetChecked(False)
        self.assertEqual(seen, [])


class TestProperties(unittest.TestCase):
    # (class, property, written, read back): the Qt-style accessors and the property system
    # reach the same setters; integers that cannot be negative are held.
    CASES = [
        (duoflip.TDuoflip, "onText", "Yes", "Yes"),
        (duoflip.TDuoflip, "offText", "No", "No"),
        (duoflip.TRoundDuoflip, "onText", "", ""),
        (duoflip.TDuoflip, "onColor", QColor("red"), QColor("red")),
        (duoflip.TRoundDuoflip, "offColor", QColor(1, 2, 3), QColor(1, 2, 3)),
        (duoflip.TDuoflip, "sliderColor", QColor("navy"), QColor("navy")),
        (duoflip.TDuoflip, "embossedText", False, False),
        (duoflip.TDuoflip, "radius", 7, 7),
        (duoflip.TDuoflip, "radius", 300, 255),
        (duoflip.TDuoflip, "radius", -4, 0),
        (duoflip.TDuoflip, "shadow", True, True),
        (duoflip.TDuoflip, "glassEffect", True, True),
        (duoflip.TDuoflip, "glassColor", QColor("teal"), QColor("teal")),
        (duoflip.TDuoflip, "useThemes", True, True),
        (duoflip.TRoundDuoflip, "disabledColor", QColor("gray"), QColor("gray")),
        (duoflip.TRoundDuoflip, "sliderWidth", 40, 40),
        (duoflip.TRoundDuoflip, "sliderWidth", -3, 0),
        (duoflip.TDuoflip, "animated", True, True),
        (duoflip.TRoundDuoflip, "draggable", True, True),
    ]

    def test_read_and_write(self):
        for cls, name, written, expected in self.CASES:
            setter = "set" + name[0].upper() + name[1:]
            with self.subTest(cls=cls.__name__, property=name, written=written, route="accessor"):
                switch = cls()
                getattr(switch, setter)(written)
                self.assertEqual(getattr(switch, name)(), expected)
                self.assertEqual(switch.property(name), expected)
            with self.subTest(cls=cls.__name__, property=name, written=written, route="property"):
                switch = cls()
                self.assertTrue(switch.setProperty(name, written))
                self.assertEqual(getattr(switch, name)(), expected)

    def test_motion_through_the_framework_setters(self):
        switch = duoflip.TRoundDuoflip()
        switch.SetAnimated(True)
        switch.SetDraggable(True)
        self.assertTrue(switch.Animated() and switch.animated())
        self.assertTrue(switch.Draggable() and switch.draggable())
        # Hidden, a change of state goes home at once.
        switch.SetChecked(True)
        self.assertFalse(switch.KnobMoving())
        self.assertEqual(switch.KnobPlace(), 1.0)

    def test_system_colour_through_the_framework_setter(self):
        switch = duoflip.TDuoflip()
        switch.SetOnColor(duoflip.clBtnFace)
        self.assertEqual(switch.OnColor(), duoflip.clBtnFace)
        self.assertEqual(switch.onColor().rgb(), switch.palette().color(QPalette.ColorRole.Button).rgb())
        # Writing back what was read keeps the system colour.
        switch.setOnColor(switch.onColor())
        self.assertEqual(switch.OnColor(), duoflip.clBtnFace)
        switch.SetOnColor(duoflip.clRed)
        self.assertEqual(switch.onColor(), QColor(255, 0, 0))

    def test_framework_placement(self):
        parent = QWidget()
        switch = duoflip.TRoundDuoflip()
        switch.SetParent(parent)
        switch.SetBounds(12, 34, 80, 30)
        self.assertIs(switch.parent(), parent)
        self.assertEqual((switch.Left(), switch.Top(), switch.Width(), switch.Height()), (12, 34, 80, 30))
        self.assertEqual(switch.geometry().getRect(), (12, 34, 80, 30))
        switch.SetEnabled(False)
        self.assertFalse(switch.isEnabled())
        sip.delete(parent)

    def test_wrong_types_are_refused(self):
        switch = duoflip.TDuoflip()
        for call in (lambda: switch.setOnText(5), lambda: switch.setRadius("wide"),
                     lambda: switch.SetBounds(1, 2, 3), lambda: duoflip.TDuoflip(42)):
            with self.assertRaises(TypeError):
                call()


class TestOwnership(unittest.TestCase):
    def test_the_window_keeps_switches_whose_names_are_gone(self):
        window = QWidget()
        duoflip.TDuoflip(window).setOnText("parented")
        layout = QHBoxLayout(window)
        laid_out = duoflip.TRoundDuoflip()
        laid_out.setOnText("laid out")
        layout.addWidget(laid_out)
        del laid_out
        gc.collect()
        texts = sorted(s.onText() for s in window.findChildren(duoflip.TCustomDuoflip))
        self.assertEqual(texts, ["laid out", "parented"])
        sip.delete(window)

    def test_a_deleted_window_leaves_no_dangling_switch(self):
        window = QWidget()
        switch = duoflip.TDuoflip(window)
        del window
        gc.collect()
        self.assertTrue(sip.isdeleted(switch))
        with self.assertRaises(RuntimeError):
            switch.isChecked()

    def test_an_unparented_switch_belongs_to_python(self):
        switch = duoflip.TRoundDuoflip()
        destroyed = []
        switch.destroyed.connect(lambda: destroyed.append(True))
        del switch
        gc.collect()
        self.assertEqual(destroyed, [True])

    def test_unparenting_hands_it_back_to_python(self):
        window = QWidget()
        switch = duoflip.TDuoflip(window)
        switch.SetParent(None)
        sip.delete(window)
        self.assertFalse(sip.isdeleted(switch))
        self.assertTrue(sip.ispyowned(switch))


class Counting(duoflip.TDuoflip):
    """A Python subclass with its own slot, press handler and size hint."""

    def __init__(self, parent=None):
        super().__init__(parent)
        self.states = []
        self.presses = 0
        self.toggled.connect(self.remember)

    @pyqtSlot(bool)
    def remember(self, checked):
        self.states.append(checked)

    def mousePressEvent(self, event):
        self.presses += 1
        super().mousePressEvent(event)

    def sizeHint(self):
        return QSize(120, 40)


class TestSubclass(unittest.TestCase):
    def test_python_subclass(self):
        window = QWidget()
        layout = QHBoxLayout(window)
        switch = Counting()
        layout.addWidget(switch)
        window.show()
        self.assertTrue(QTest.qWaitForWindowExposed(window))
        # The layout asks the Python override.
        self.assertEqual(switch.size(), QSize(120, 40))
        self.assertEqual(switch.metaObject().className(), "Counting")
        self.assertGreaterEqual(switch.metaObject().indexOfProperty("onColor"), 0)
        # super() reaches the switch's own press handler: the press flips it.
        QTest.mouseClick(switch, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, knob(switch))
        switch.setChecked(False)
        self.assertEqual(switch.presses, 1)
        self.assertEqual(switch.states, [True, False])
        sip.delete(window)


class TestDeleteInSlot(unittest.TestCase):
    def test_slot_deletes_its_own_switch(self):
        routes = {
            "setChecked": lambda w, s: s.setChecked(True),
            "click": lambda w, s: QTest.mouseClick(w.windowHandle(), Qt.MouseButton.LeftButton,
                                                   Qt.KeyboardModifier.NoModifier, s.mapTo(w, knob(s))),
            "space": lambda w, s: (s.setFocus(), QTest.keyClick(s, Qt.Key.Key_Space)),
        }
        deletions = {
            "deleteLater": lambda s: s.deleteLater(),
            "sip.delete": sip.delete,
        }
        for cls in SWITCHES:
            for route_name, route in routes.items():
                for deletion_name, delete in deletions.items():
                    with self.subTest(cls=cls.__name__, route=route_name, deletion=deletion_name):
                        window = Window()
                        switch = window.switch(cls)
                        seen = []

                        def on_toggled(checked, switch=switch, seen=seen, delete=delete):
                            seen.append(checked)
                            delete(switch)

                        switch.toggled.connect(on_toggled)
                        route(window, switch)
                        drain_deletes()
                        self.assertEqual(seen, [True])
                        self.assertTrue(sip.isdeleted(switch))
                        # The window goes on: its other widgets still work.
                        window.check_box.click()
                        self.assertTrue(window.check_box.isChecked())
                        sip.delete(window)


if __name__ == "__main__":
    unittest.main()
