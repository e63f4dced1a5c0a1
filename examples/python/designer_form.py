#!/usr/bin/env python3
"""A window made in Qt Designer with both switches (SwitchesForm.ui), loaded with PyQt6's uic.

uic finds the switches through the plugin python3-duoflip installs among its widget plugins;
where the module is installed elsewhere, add that folder first:
uic.widgetPluginPath.append(".../PyQt6/uic/widget-plugins").

By default the form is read at run time (uic.loadUi). With --compiled it is built by the code
pyuic6 writes for it (`pyuic6 SwitchesForm.ui -o ui_switchesform.py`), made here in memory.
With --form FILE another form is shown. Once shown, --print writes each switch's name, class,
place and properties, one switch a line, and --grab FILE saves a picture of the window and
exits, so a test can hold the routes to each other.
"""
# PyQt6's uic comes without types; mypy --strict checks the rest.
# mypy: allow-untyped-calls
import io
import sys
from pathlib import Path
from typing import Any, Dict, List, Optional, Type, TypeVar

from PyQt6 import uic
from PyQt6.QtCore import QObject, QTimer
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication, QLabel, QWidget

import duoflip

HERE = Path(__file__).resolve().parent
# Installed, the form lies beside this file; in the source tree, beside the C++ example of it.
FORM = next((p for p in (HERE / "SwitchesForm.ui", HERE.parent / "designer-form" / "SwitchesForm.ui")
             if p.exists()), HERE / "SwitchesForm.ui")


Child = TypeVar("Child", bound=QObject)


def child(window: QWidget, cls: Type[Child], name: str) -> Child:
    """The form's widget of that class and object name."""
    found = window.findChild(cls, name)
    if not isinstance(found, cls):
        raise LookupError(f"{name}: the form has no {cls.__name__} of that name")
    return found


def argument_after(args: List[str], option: str) -> Optional[str]:
    return args[args.index(option) + 1] if option in args[:-1] else None


def compiled(form: Path) -> QWidget:
    """The form as pyuic6's code builds it."""
    code = io.StringIO()
    uic.compileUi(str(form), code)
    names: Dict[str, Any] = {}
    exec(code.getvalue(), names)
    window = QWidget()
    ui_class = next(value for name, value in names.items() if name.startswith("Ui_"))
    ui_class().setupUi(window)
    return window


def switch_lines(window: QWidget) -> List[str]:
    """Each switch of the window: name, class, place, and every property of the switches."""
    lines = []
    for switch in window.findChildren(duoflip.TCustomDuoflip):
        assert isinstance(switch, duoflip.TCustomDuoflip)
        meta = switch.metaObject()
        at = switch.geometry()
        line = f"{switch.objectName()} {meta.className()} geometry={at.x()},{at.y()},{at.width()}x{at.height()}"
        for index in range(duoflip.TCustomDuoflip.staticMetaObject.propertyOffset(), meta.propertyCount()):
            prop = meta.property(index)
            value = prop.read(switch)
            shown = value.name() if isinstance(value, QColor) else str(value).lower() if isinstance(value, bool) else value
            line += f" {prop.name()}={shown}"
        lines.append(line)
    return lines


def main() -> int:
    app = QApplication(sys.argv)
    args = sys.argv[1:]
    form = Path(argument_after(args, "--form") or FORM)

    window: QWidget = compiled(form) if "--compiled" in args else uic.loadUi(str(form))

    # The form's switches are the module's classes, reached by their object names.
    wifi = child(window, duoflip.TDuoflip, "wifiSwitch")
    label = child(window, QLabel, "wifiLabel")
    wifi.toggled.connect(lambda on: label.setText("Wi-Fi" if on else "Wi-Fi (off)"))

    window.show()

    def once_shown() -> None:
        if "--print" in args:
            print("\n".join(switch_lines(window)), flush=True)
        picture = argument_after(args, "--grab")
        if picture:
            app.exit(0 if window.grab().save(picture) else 1)

    QTimer.singleShot(0, once_shown)
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
