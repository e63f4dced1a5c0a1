"""The Python module duoflip as a PyQt6 program meets it: both switches in a window beside a
QCheckBox, their properties, colours that follow the palette, toggled from every route, the
knob's motion, who owns them, Python subclasses, and a slot that deletes its own switch.

Run by ctest on Qt's offscreen platform with the built module on PYTHONPATH.
"""
import contextlib
import gc
import unittest

from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, QPoint, QSize, Qt, QtMsgType, pyqtSlot, qInstallMessageHandler
from PyQt6.QtGui import QColor, QPalette, QStandardItem, QStandardItemModel, qRgb
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QCheckBox, QHBoxLayout, QSizePolicy, QTableView, QWidget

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


def setter(switch, name):
    return getattr(switch, "set" + name[0].upper() + name[1:])


@contextlib.contextmanager
def palette_colour(role, colour):
    """The application's palette with role in colour, for the block's length."""
    saved = QPalette(app.palette())
    changed = QPalette(saved)
    changed.setColor(role, colour)
    app.setPalette(changed)
    try:
        yield
    finally:
        app.setPalette(saved)


@contextlib.contextmanager
def warnings_caught():
    """The texts of the warnings Qt reports in the block."""
    caught = []

    def handler(kind, context, message):
        if kind == QtMsgType.QtWarningMsg:
            caught.append(message)

    previous = qInstallMessageHandler(handler)
    try:
        yield caught
    finally:
        qInstallMessageHandler(previous)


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

    def click(self, switch, at=None):
        """A left click through the window, the route the platform's presses take."""
        QTest.mouseClick(self.windowHandle(), Qt.MouseButton.LeftButton,
                         Qt.KeyboardModifier.NoModifier, switch.mapTo(self, at or knob(switch)))


class TestModule(unittest.TestCase):
    def test_the_module_offers_the_qt_face_only(self):
        public = {name for name in vars(duoflip) if not name.startswith("_")}
        self.assertEqual(public, {"TCustomDuoflip", "TDuoflip", "TRoundDuoflip", "TDuoflipDelegate",
                                  "DUOFLIP_VERSION_STRING"})
        # Qt spells its members in lower camel case; a capital would be one of the framework's.
        for cls in (duoflip.TCustomDuoflip, *SWITCHES, duoflip.TDuoflipDelegate):
            with self.subTest(cls=cls.__name__):
                self.assertEqual([name for name in vars(cls) if name[0].isupper()], [])

    def test_the_picture_cache_limit_is_the_programs(self):
        default = duoflip.TCustomDuoflip.pictureCacheLimit()
        try:
            duoflip.TDuoflip.setPictureCacheLimit(64)
            self.assertEqual(duoflip.TRoundDuoflip.pictureCacheLimit(), 64)
        finally:
            duoflip.TCustomDuoflip.setPictureCacheLimit(default)
        self.assertEqual(duoflip.TCustomDuoflip.pictureCacheLimit(), default)

    def test_the_base_cannot_be_made(self):
        class Own(duoflip.TCustomDuoflip):
            pass

        for make in (duoflip.TCustomDuoflip, lambda: duoflip.TCustomDuoflip(QWidget()), Own):
            with self.assertRaises(TypeError):
                make()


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
                self.assertEqual(switch.minimumSizeHint(), switch.sizeHint())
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
            w.click(s)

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
                    self.assertIs(switch.property("checked"), True)
                    switch.toggled.disconnect()

    def test_click_takes_the_focus_from_the_check_box(self):
        self.window.check_box.setFocus()
        switch = self.window.switch(duoflip.TRoundDuoflip)
        self.window.click(switch)
        self.assertTrue(switch.hasFocus())
        self.assertFalse(self.window.check_box.isChecked())

    def test_an_equal_write_says_nothing(self):
        switch = self.window.switch(duoflip.TDuoflip)
        seen = []
        switch.toggled.connect(seen.append)
        switch.setChecked(False)
        self.assertTrue(switch.setProperty("checked", False))
        self.assertEqual(seen, [])

    def test_placed_and_disabled_by_the_host(self):
        # Bounds a host gives a hidden switch hold once it shows and its window is resized;
        # they lie below the window's row, clear of its widgets.
        self.window.resize(300, 150)
        switch = duoflip.TRoundDuoflip()
        switch.setParent(self.window)
        self.assertFalse(sip.ispyowned(switch))
        switch.setGeometry(12, 110, 80, 30)
        switch.show()
        self.window.resize(340, 190)
        QTest.qWait(20)
        self.assertEqual(switch.geometry().getRect(), (12, 110, 80, 30))
        switch.setEnabled(False)
        self.window.click(switch)
        self.assertFalse(switch.isChecked())
        switch.setEnabled(True)
        self.window.click(switch)
        self.assertTrue(switch.isChecked())


class TestMotion(unittest.TestCase):
    """A sliding knob changes the state and toggled at once, only the picture follows; a
    draggable one decides at the release."""

    def setUp(self):
        self.window = Window()
        self.switch = self.window.switch(duoflip.TDuoflip)
        self.seen = []
        self.switch.toggled.connect(self.seen.append)

    def tearDown(self):
        sip.delete(self.window)

    def drag(self, *offsets):
        """Presses on the knob, moves through each horizontal offset from there, releases."""
        handle = self.window.windowHandle()
        start = self.switch.mapTo(self.window, knob(self.switch))
        QTest.mousePress(handle, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, start)
        at = start
        for dx in offsets:
            at = start + QPoint(dx, 0)
            QTest.mouseMove(handle, at)
        QTest.mouseRelease(handle, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, at)

    def test_a_slide_changes_the_state_at_once(self):
        self.switch.setAnimated(True)
        self.window.click(self.switch)
        self.assertTrue(self.switch.isChecked())
        self.switch.setChecked(False)
        self.assertEqual(self.seen, [True, False])

    def test_a_drag_decides_at_its_release(self):
        # Not animated: each case starts from a knob at rest.
        self.switch.setDraggable(True)
        half = self.switch.width() // 2
        step = QApplication.startDragDistance() + 1
        # (what the pointer does after the press, the state after the release)
        cases = [
            ("a click", (), True),
            ("across to the other half", (step, half), True),
            ("out and back", (step, 0), False),
        ]
        for name, offsets, checked in cases:
            with self.subTest(drag=name):
                self.switch.setChecked(False)
                self.seen.clear()
                self.drag(*offsets)
                self.assertEqual(self.switch.isChecked(), checked)
                self.assertEqual(self.seen, [True] if checked else [])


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
            with self.subTest(cls=cls.__name__, property=name, written=written, route="accessor"):
                switch = cls()
                setter(switch, name)(written)
                self.assertEqual(getattr(switch, name)(), expected)
                self.assertEqual(switch.property(name), expected)
            with self.subTest(cls=cls.__name__, property=name, written=written, route="property"):
                switch = cls()
                self.assertTrue(switch.setProperty(name, written))
                self.assertEqual(getattr(switch, name)(), expected)

    def test_wrong_types_are_refused(self):
        switch = duoflip.TDuoflip()
        for call in (lambda: switch.setOnText(5), lambda: switch.setRadius("wide"),
                     lambda: switch.setOnColor(QPalette.ColorGroup.Active), lambda: duoflip.TDuoflip(42)):
            with self.assertRaises(TypeError):
                call()


class TestColourRoles(unittest.TestCase):
    # Every colour of the switches, each of which also takes a palette role.
    COLOURS = [
        (duoflip.TDuoflip, "onColor"),
        (duoflip.TRoundDuoflip, "offColor"),
        (duoflip.TRoundDuoflip, "sliderColor"),
        (duoflip.TDuoflip, "glassColor"),
        (duoflip.TRoundDuoflip, "disabledColor"),
    ]
    ROLE = QPalette.ColorRole.Highlight

    def test_a_colour_follows_its_role(self):
        for cls, name in self.COLOURS:
            with self.subTest(cls=cls.__name__, colour=name):
                switch = cls()
                read = getattr(switch, name)
                setter(switch, name)(self.ROLE)
                self.assertEqual(read(), app.palette().color(QPalette.ColorGroup.Active, self.ROLE))
                # A tool that writes back what it read keeps the colour following the palette.
                setter(switch, name)(read())
                self.assertTrue(switch.setProperty(name, switch.property(name)))
                with palette_colour(self.ROLE, QColor(1, 2, 3)):
                    self.assertEqual(read(), QColor(1, 2, 3))
                    self.assertEqual(switch.property(name), QColor(1, 2, 3))
                # An explicit colour ends it.
                setter(switch, name)(QColor(4, 5, 6))
                with palette_colour(self.ROLE, QColor(1, 2, 3)):
                    self.assertEqual(read(), QColor(4, 5, 6))

    def test_a_role_no_colour_follows_changes_nothing(self):
        for role in (QPalette.ColorRole.NoRole, QPalette.ColorRole.PlaceholderText):
            for cls, name in self.COLOURS:
                with self.subTest(cls=cls.__name__, colour=name, role=role.name):
                    switch = cls()
                    setter(switch, name)(QColor(7, 8, 9))
                    with warnings_caught() as warnings:
                        setter(switch, name)(role)
                    self.assertEqual(getattr(switch, name)(), QColor(7, 8, 9))
                    self.assertEqual(len(warnings), 1)
                    self.assertIn(setter(switch, name).__name__, warnings[0])


class TestColourValues(unittest.TestCase):
    """What every colour setter takes, as Qt's own setters of a QColor do, and what it refuses:
    a colour the switches cannot paint as given (ValueError) and what is no colour (TypeError),
    either leaving the colour as it was."""
    RED = QColor(255, 0, 0)
    TAKEN = [
        ("a QColor", QColor("red")),
        ("a Qt.GlobalColor", Qt.GlobalColor.red),
        ("an int 0xRRGGBB", 0xFF0000),
        ("qRgb()'s int", qRgb(255, 0, 0)),
    ]
    REFUSED = [
        ("an int below 0", -1, ValueError),
        ("an int of a system colour", -2147483633, ValueError),
        ("an int beyond 32 bits", 1 << 40, ValueError),
        ("an int with alpha", 0x800A141E, ValueError),
        ("a QColor with alpha", QColor("#800a141e"), ValueError),
        ("transparent", Qt.GlobalColor.transparent, ValueError),
        ("an invalid QColor", QColor(), ValueError),
        ("a colour name", "red", TypeError),
        ("None", None, TypeError),
        ("a bool", True, TypeError),
        ("another enum", QPalette.ColorGroup.Active, TypeError),
    ]

    def test_every_setter_takes_a_colour_in_each_form(self):
        for cls, name in TestColourRoles.COLOURS:
            for form, value in self.TAKEN:
                with self.subTest(cls=cls.__name__, colour=name, form=form):
                    switch = cls()
                    setter(switch, name)(value)
                    self.assertEqual(getattr(switch, name)(), self.RED)

    def test_every_setter_refuses_what_it_cannot_paint(self):
        before = QColor(1, 2, 3)
        for cls, name in TestColourRoles.COLOURS:
            for form, value, error in self.REFUSED:
                with self.subTest(cls=cls.__name__, colour=name, form=form):
                    switch = cls()
                    set_colour = setter(switch, name)
                    set_colour(before)
                    with self.assertRaises(error) as raised:
                        set_colour(value)
                    self.assertIn(set_colour.__name__, str(raised.exception))
                    self.assertEqual(getattr(switch, name)(), before)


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
        switch = duoflip.TDuoflip(parent=window)
        self.assertFalse(sip.ispyowned(switch))
        switch.setParent(None)
        sip.delete(window)
        self.assertFalse(sip.isdeleted(switch))
        self.assertTrue(sip.ispyowned(switch))


class TestDelegate(unittest.TestCase):
    """The switches in a QTableView through TDuoflipDelegate: the cells show the look, a press
    on a row's knob flips it through the model, and the look, made for the delegate alone,
    lives as long as the delegate."""

    def setUp(self):
        self.model = QStandardItemModel(3, 2)
        for row in range(3):
            self.model.setItem(row, 0, QStandardItem(f"setting {row}"))
            item = QStandardItem()
            item.setCheckable(True)
            item.setCheckState(Qt.CheckState.Checked if row == 0 else Qt.CheckState.Unchecked)
            self.model.setItem(row, 1, item)
        self.view = QTableView()
        self.view.setModel(self.model)
        self.delegate = duoflip.TDuoflipDelegate(duoflip.TRoundDuoflip(), self.view)
        self.delegate.look().setOnColor(QColor(0, 200, 0))
        self.view.setItemDelegateForColumn(1, self.delegate)
        self.view.resizeColumnsToContents()
        self.view.resizeRowsToContents()
        self.view.show()
        self.assertTrue(QTest.qWaitForWindowExposed(self.view))

    def tearDown(self):
        self.view.deleteLater()
        drain_deletes()

    def test_the_look_lives_with_the_delegate(self):
        gc.collect()
        self.assertIsInstance(self.delegate.look(), duoflip.TRoundDuoflip)
        self.assertEqual(self.delegate.look().onColor(), QColor(0, 200, 0))

    def test_cells_show_the_look_and_a_press_flips_the_row(self):
        cell = self.view.visualRect(self.model.index(0, 1))
        self.assertEqual(cell.size(), self.delegate.look().sizeHint())
        shown = self.view.viewport().grab(cell).toImage()
        green = sum(1 for x in range(shown.width()) for y in range(shown.height())
                    if shown.pixelColor(x, y) == QColor(0, 200, 0))
        self.assertGreater(green, 100)
        # An off knob lies on the left.
        off = self.view.visualRect(self.model.index(1, 1))
        QTest.mouseClick(self.view.viewport(), Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                         QPoint(off.left() + off.width() // 4, off.center().y()))
        self.assertEqual(self.model.item(1, 1).checkState(), Qt.CheckState.Checked)
        # On, the knob lies on the right: the same press lands beside it and changes nothing.
        QTest.mouseClick(self.view.viewport(), Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                         QPoint(off.left() + off.width() // 4, off.center().y()))
        self.assertEqual(self.model.item(1, 1).checkState(), Qt.CheckState.Checked)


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
            "click": lambda w, s: w.click(s),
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
