"""The switches as guests in a PyQt6 program: once the program has made a switch, its own
widgets live and die as they would without it. Focused widgets destroyed with their panels,
windows closed in any order, a file dialog of Qt's own closed with Return.

Run by ctest on Qt's offscreen platform with the built module on PYTHONPATH; a crash ends the
interpreter, and the test with it.
"""
import os
import tempfile
import unittest

from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, Qt, QTimer
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QFileDialog, QLineEdit, QVBoxLayout, QWidget

import duoflip

app = None


def setUpModule():
    global app
    app = QApplication.instance() or QApplication([])


def wait_for(condition, seconds=5.0):
    for _ in range(int(seconds * 100)):
        if condition():
            return True
        QTest.qWait(10)
    return condition()


def drain_deletes():
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


class PanelWindow(QWidget):
    """A shown, active window: a panel with a line edit and a switch, and a round switch
    beside the panel."""

    def __init__(self):
        super().__init__()
        self.panel = QWidget(self)
        self.edit = QLineEdit(self.panel)
        self.panel_switch = duoflip.TDuoflip(self.panel)
        inside = QVBoxLayout(self.panel)
        inside.addWidget(self.edit)
        inside.addWidget(self.panel_switch)
        self.outside = duoflip.TRoundDuoflip(self)
        rows = QVBoxLayout(self)
        rows.addWidget(self.panel)
        rows.addWidget(self.outside)
        self.show()
        self.activateWindow()
        if not QTest.qWaitForWindowActive(self):
            raise AssertionError("the window never became active")

    def focus(self, widget):
        widget.setFocus()
        if not wait_for(widget.hasFocus):
            raise AssertionError("the widget never took the focus")


class TestGuest(unittest.TestCase):
    def setUp(self):
        # A switch that is never shown, as in a program that makes one for later.
        self.lone = duoflip.TDuoflip()

    def tearDown(self):
        self.lone.deleteLater()
        drain_deletes()

    def test_focused_widget_deleted_with_its_panel(self):
        for how in ("delete", "deleteLater"):
            for focused in ("edit", "panel_switch"):
                with self.subTest(how=how, focused=focused):
                    window = PanelWindow()
                    window.focus(getattr(window, focused))
                    if how == "delete":
                        sip.delete(window.panel)
                    else:
                        window.panel.deleteLater()
                        drain_deletes()
                    self.assertTrue(sip.isdeleted(window.edit))
                    # The window and its other switch work on.
                    window.focus(window.outside)
                    QTest.keyClick(window.windowHandle(), Qt.Key.Key_Space)
                    self.assertTrue(window.outside.isChecked())
                    window.deleteLater()
                    drain_deletes()

    def test_windows_closed_in_any_order(self):
        for order in ((0, 1), (1, 0)):
            for focused in ("edit", "panel_switch"):
                with self.subTest(order=order, focused=focused):
                    windows = []
                    for _ in range(2):
                        window = PanelWindow()
                        window.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
                        window.focus(getattr(window, focused))
                        windows.append(window)
                    for index in order:
                        self.assertTrue(windows[index].close())
                        drain_deletes()
                        self.assertTrue(sip.isdeleted(windows[index]))

    def test_file_dialog_closes_with_return(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "form.ui")
            open(path, "w").close()
            window = PanelWindow()
            window.focus(window.panel_switch)
            typed = []

            def type_path():
                dialog = QApplication.activeModalWidget()
                # A dialog left open fails the test rather than hang it.
                QTimer.singleShot(10000, dialog.reject)
                name = dialog.findChild(QLineEdit, "fileNameEdit")
                if not wait_for(name.hasFocus):
                    return
                for letter in path:
                    QTest.keyClick(dialog.windowHandle(), letter)
                QTest.keyClick(dialog.windowHandle(), Qt.Key.Key_Return)
                typed.append(True)

            QTimer.singleShot(0, type_path)
            chosen, _ = QFileDialog.getOpenFileName(window, "Open", folder, "",
                                                    options=QFileDialog.Option.DontUseNativeDialog)
            self.assertEqual(typed, [True])
            self.assertEqual(chosen, path)
            window.deleteLater()
            drain_deletes()


if __name__ == "__main__":
    unittest.main()
