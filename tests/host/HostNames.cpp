// A host whose own global names are also names of the control framework under the switches:
// with every installed header included and `using namespace Korvane_Duoflip;` in force, both
// its names and the switches stay usable without qualification, so the headers bring none of
// the framework's along. Every setter the headers declare is called here, so that one declared
// but not exported fails to link.
#include <cstdint>
#include <string>

struct String {
    std::string Text;
};
struct Exception {
    std::string What;
};
struct TRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};
struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};
// A header that declared the framework's namespace would clash with this.
struct Platform {
    String Name;
};

#include <Duoflip/CustomDuoflip.h>
#include <Duoflip/Duoflip.h>
#include <Duoflip/DuoflipVersion.h>
#include <Duoflip/Export.h>
#include <Duoflip/RoundDuoflip.h>

#include "HostNames.h"

using namespace Korvane_Duoflip;

namespace HostNames {

namespace {

QColor ToQColor(const TColor& Color)
{
    return QColor(Color.R, Color.G, Color.B);
}

QString ToQString(const String& Text)
{
    return QString::fromStdString(Text.Text);
}

} // namespace

QList<QWidget*> SwitchesBesideOwnNames(QWidget& Parent)
{
    const Platform Host{{"Host"}};
    const TRect Area{0, 0, 90, 30};
    const Exception None{"none"};

    auto* Square = new TDuoflip(&Parent);
    Square->setOnText(ToQString(Host.Name) + QStringLiteral(" on"));
    Square->setOffText(QString::fromStdString(None.What));
    Square->setOnColor(ToQColor(TColor{0, 128, 0}));
    Square->setOffColor(ToQColor(TColor{128, 0, 0}));
    Square->setSliderColor(ToQColor(TColor{0, 0, 128}));
    Square->setGlassColor(QPalette::Highlight);
    Square->setEmbossedText(false);
    Square->setRadius(6);
    Square->setShadow(true);
    Square->setGlassEffect(true);
    Square->setUseThemes(true);
    Square->setAnimated(true);
    Square->setChecked(true);
    Square->setGeometry(Area.X, Area.Y, Area.W, Area.H);

    auto* Round = new TRoundDuoflip(&Parent);
    Round->setOnColor(QPalette::Highlight);
    Round->setOffColor(QPalette::Base);
    Round->setSliderColor(QPalette::Button);
    Round->setDisabledColor(ToQColor(TColor{90, 90, 90}));
    Round->setSliderWidth(17);
    Round->setDraggable(true);
    Round->toggle();
    // The kept pictures' limit is the process's, the same for every switch.
    TCustomDuoflip::setPictureCacheLimit(TCustomDuoflip::pictureCacheLimit());
    return {Square, Round};
}

} // namespace HostNames
