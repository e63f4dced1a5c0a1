/*
 * Builds the two entries that customWidgets() hands to Qt Designer and QUiLoader. Each entry holds
 * one TSwitchKind with its texts, default size and creation function, and has the collection as
 * its QObject parent, so it is deleted with it. An entry calls its creation function both for a
 * widget on a form and for the picture in its icon.
 */
#include "DuoflipDesignerPlugin.h"

#include "SwitchDesignerWidget.h"

#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

namespace Korvane_Duoflip {

namespace {

// A constructor has no address to take, so this gives each switch class a plain function that
// TSwitchKind::Create can point to.
template <typename T>
TCustomDuoflip* Create(QWidget* Parent)
{
    return new T(Parent);
}

} // namespace

// No switch is made here, as only function pointers are stored. The round entry leaves out
// PropertyToolTips, so its domXml() has no customwidgets block.
TDuoflipWidgetCollection::TDuoflipWidgetCollection(QObject* Parent)
    : QObject(Parent)
{
    // The sizes are those the classes' constructors give; the plugin's test holds them to it.
    FWidgets = {
        new TSwitchDesignerWidget(
            {QStringLiteral("Korvane_Duoflip::TDuoflip"), QStringLiteral("Duoflip/Duoflip.h"),
             QStringLiteral("duoflip"), QSize(75, 25),
             QStringLiteral("An on/off switch with a sliding knob"),
             QStringLiteral("A rectangular on/off switch: a click on its knob half or the space bar "
                            "flips it and emits toggled(bool). Square or rounded corners, a drop "
                            "shadow, an embossed caption, an optional glass gradient, or the look of "
                            "the style's push buttons (useThemes)."),
             Create<TDuoflip>,
             {{QStringLiteral("radius"),
               QStringLiteral("The corners' radius, 0 to 255. The glass effect (glassEffect, on by default) "
                              "draws square corners whatever the radius: turn it off for rounded ones.")}}},
            this),
        new TSwitchDesignerWidget(
            {QStringLiteral("Korvane_Duoflip::TRoundDuoflip"), QStringLiteral("Duoflip/RoundDuoflip.h"),
             QStringLiteral("roundDuoflip"), QSize(60, 25),
             QStringLiteral("A pill-shaped on/off switch with a round knob"),
             QStringLiteral("An anti-aliased pill-shaped on/off switch: a click on its knob half or "
                            "the space bar flips it and emits toggled(bool). The knob is round, or "
                            "oblong with sliderWidth; disabledColor paints it while disabled."),
             Create<TRoundDuoflip>},
            this),
    };
}

} // namespace Korvane_Duoflip
