# Calls a type checker must refuse, each on a line that says which error it is.
from PyQt6.QtGui import QPalette

import duoflip

square = duoflip.TDuoflip()
round_switch = duoflip.TRoundDuoflip()
square.setRadius("8")  # wrong: arg-type
square.setOnColor("red")  # wrong: call-overload
square.setOnColor(QPalette.ColorGroup.Active)  # wrong: call-overload
round_switch.setRadius(4)  # wrong: attr-defined
checked: str = square.isChecked()  # wrong: assignment
duoflip.TRoundDuoflip(parent="window")  # wrong: arg-type
