#!/usr/bin/env python3
"""A PyQt6 window with the two switches in ordinary layouts and a line that follows them.

With --grab FILE it saves a picture of its window and exits, so a test can check what it
showed.
"""
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QColor, QPalette
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLabel, QVBoxLayout, QWidget

import duoflip


def main() -> int:
    app = QApplication(sys.argv)

    window = QWidget()
    window.setWindowTitle("Duoflip from Python")
    rows = QVBoxLayout(window)

    # The switches size themselves from their captions: no bounds are given. Once in the
    # window's layout they belong to the window, like any widget.
    square = duoflip.TDuoflip()
    square.setOnColor(QColor("lime"))
    square.setChecked(True)
    round_switch = duoflip.TRoundDuoflip()
    round_switch.setOffColor(QColor("fuchsia"))
    # A palette role rather than a colour: the knob follows the palette's button colour.
    round_switch.setSliderColor(QPalette.ColorRole.Button)

    state = QLabel()

    def show_state() -> None:
        state.setText(f"square {'on' if square.isChecked() else 'off'}, "
                      f"round {'on' if round_switch.isChecked() else 'off'}")

    square.toggled.connect(show_state)
    round_switch.toggled.connect(show_state)
    show_state()

    for switch in (square, round_switch):
        row = QHBoxLayout()
        row.addWidget(switch)
        row.addStretch()
        rows.addLayout(row)
    rows.addWidget(state)
    window.show()

    if "--grab" in sys.argv[1:-1]:
        picture = sys.argv[sys.argv.index("--grab") + 1]
        QTimer.singleShot(0, lambda: app.exit(0 if window.grab().save(picture) else 1))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
