# The switches for PyQt6's uic (uic.loadUi, uic.compileUi, pyuic6), read from its widget
# plugins' folder (uic.widgetPluginPath).
#
# A Designer form names the switches as C++ does, Korvane_Duoflip::TDuoflip and
# Korvane_Duoflip::TRoundDuoflip, which uic reads with a dot for the scope and cannot find by
# the header the form gives; here it learns that the module duoflip has them (under their
# names without the scope). The form itself stays as Designer saves it, so C++ uic and
# QUiLoader read it as before.

pluginType = MODULE  # noqa: F821 (uic gives the plugin its constants)


def moduleInformation():
    return "duoflip", ("Korvane_Duoflip.TDuoflip", "Korvane_Duoflip.TRoundDuoflip")
