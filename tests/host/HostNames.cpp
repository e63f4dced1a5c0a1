// A host whose own global names are also names inside the switches' namespaces: with every
// installed header included and `using namespace Korvane_Duoflip;` in force, both its names
// and the switches stay usable without qualification. Also calls each free function the
// headers declare, so that a function declared but not exported fails to link here.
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
struct TFont {
    std::string Family;
    int Points = 0;
};

#include <Duoflip/Canvas.h>
#include <Duoflip/Colors.h>
#include <Duoflip/Controls.h>
#include <Duoflip/Cursors.h>
#include <Duoflip/CustomDuoflip.h>
#include <Duoflip/Duoflip.h>
#include <Duoflip/DuoflipVersion.h>
#include <Duoflip/Export.h>
#include <Duoflip/Font.h>
#include <Duoflip/Help.h>
#include <Duoflip/Margins.h>
#include <Duoflip/Menus.h>
#include <Duoflip/Persistent.h>
#include <Duoflip/RoundDuoflip.h>
#include <Duoflip/SizeConstraints.h>
#include <Duoflip/SysUtils.h>
#include <Duoflip/Types.h>

#include "HostNames.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

#include <exception>

using namespace Korvane_Duoflip;

namespace HostNames {

QList<QWidget*> SwitchesBesideOwnNames(QWidget& Parent)
{
    const String Caption{"Host on"};
    const TColor Lime{0, 255, 0};
    const TFont Font{"DejaVu Sans", 11};
    const TRect Area{0, 0, 90, 30};
    const Exception None{"none"};

    auto* Square = new TDuoflip(&Parent);
    Square->setOnText(QString::fromStdString(Caption.Text));
    Square->setOnColor(QColor(Lime.R, Lime.G, Lime.B));
    Square->Font().SetName(QString::fromStdString(Font.Family));
    Square->Font().SetSize(Font.Points);
    Square->resize(Area.W, Area.H);
    auto* Round = new TRoundDuoflip(&Parent);
    Round->setOffText(QString::fromStdString(None.What));
    // The switches' own names, qualified where the host's would be meant.
    const TCustomDuoflip::TColor Own = Platform::clFuchsia;
    Round->SetOffColor(Own);
    return {Square, Round};
}

namespace {

// Collects what did not hold, with the call that failed.
class TChecks {
public:
    void Expect(bool Holds, const char* What)
    {
        if (!Holds)
            Failures << QString::fromUtf8(What);
    }
    QStringList Failures;
};

#define EXPECT(Checks, Condition) (Checks).Expect((Condition), #Condition)

void CallRectangles(TChecks& C)
{
    Platform::TRect R;
    Platform::SetRect(R, 1, 2, 3, 4);
    EXPECT(C, (R == Platform::TRect{1, 2, 3, 4}));
    Platform::InflateRect(R, 1, 1);
    EXPECT(C, (R == Platform::TRect{0, 1, 4, 5}));
    Platform::OffsetRect(R, 2, 2);
    EXPECT(C, (R == Platform::TRect{2, 3, 6, 7}));
    EXPECT(C, Platform::PtInRect(R, Platform::TPoint{2, 3}));
    EXPECT(C, !Platform::PtInRect(R, Platform::TPoint{6, 7}));
    // The caption of a round switch lies in the body, clear of the knob on the left.
    const Platform::TRect Caption = CaptionRect(Platform::TRect{0, 0, 100, 30}, 30, false);
    EXPECT(C, Caption.Left >= 30 && Caption.Right <= 100 && Caption.Width() > 0);
}

void CallColors(TChecks& C)
{
    EXPECT(C, Platform::ColorToQColor(Platform::clRed) == QColor(255, 0, 0));
    EXPECT(C, Platform::QColorToColor(QColor(0, 0, 255)) == Platform::clBlue);
    EXPECT(C, Platform::ColorToRGB(Platform::clBtnFace) == Platform::GetSysColor(15));
    EXPECT(C, Platform::IdentToColor(QStringLiteral("clLime")) == Platform::clLime);
    EXPECT(C, Platform::ColorToIdent(Platform::clLime) == QStringLiteral("clLime"));
    EXPECT(C, Platform::IdentToCharset(QStringLiteral("SYMBOL_CHARSET")) == Platform::SYMBOL_CHARSET);
    EXPECT(C, Platform::CharsetToIdent(Platform::DEFAULT_CHARSET) == QStringLiteral("DEFAULT_CHARSET"));
    EXPECT(C, Platform::IdentToCursor(QStringLiteral("crHandPoint")) == Platform::crHandPoint);
    EXPECT(C, Platform::CursorToIdent(Platform::crHandPoint) == QStringLiteral("crHandPoint"));
    EXPECT(C, Platform::CursorToShape(Platform::crHandPoint) == Qt::PointingHandCursor);
}

void CallDrawing(TChecks& C)
{
    const Platform::TFont Font;
    EXPECT(C, Platform::TextWidth(Font, QStringLiteral("WWW")) > Platform::TextWidth(Font, QStringLiteral("i")));
    QImage Image(60, 30, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        Platform::TCanvas Canvas(Painter);
        const Platform::HDC DC = Canvas.Handle();
        Platform::SetBkMode(DC, Platform::OPAQUE);
        EXPECT(C, Platform::SetBkMode(DC, Platform::TRANSPARENT) == Platform::OPAQUE);
        EXPECT(C, Platform::GetBkMode(DC) == Platform::TRANSPARENT);
        Platform::SetTextColor(DC, Platform::clBlack);
        EXPECT(C, Platform::SetTextColor(DC, Platform::clRed) == Platform::clBlack);
        Platform::TRect R{0, 0, 60, 30};
        EXPECT(C, Platform::DrawTextW(DC, QStringLiteral("Host"), -1, R,
                                      Platform::DT_SINGLELINE | Platform::DT_CENTER | Platform::DT_VCENTER) > 0);
        EXPECT(C, Platform::DrawFocusRect(DC, Platform::TRect{1, 1, 59, 29}));
    }
    bool Red = false;
    for (int Y = 0; Y < Image.height() && !Red; ++Y)
        for (int X = 0; X < Image.width() && !Red; ++X)
            Red = Image.pixelColor(X, Y) == QColor(255, 0, 0);
    EXPECT(C, Red);
}

void CallFrameworkServices(TChecks& C, QWidget& Parent)
{
    try {
        Platform::Assert(true, "HostNames", 1);
        Platform::Assert(false, "HostNames", 2);
        C.Expect(false, "Assert(false) raises EAssertionFailed");
    } catch (const Platform::EAssertionFailed& Error) {
        EXPECT(C, Error.Message().contains(QStringLiteral("HostNames")));
    }

    TDuoflip Switch(&Parent);
    Switch.SetHelpType(Platform::htKeyword);
    Switch.SetHelpKeyword(QStringLiteral("host-switch"));
    QString Asked;
    const Platform::THelpEvent Previous
        = Platform::SetHelpHandler([&Asked](const Platform::THelpRequest& Request) { Asked = Request.HelpKeyword; });
    EXPECT(C, Platform::RequestHelp(Switch));
    EXPECT(C, Asked == QStringLiteral("host-switch"));
    Platform::SetHelpHandler(Previous);

    // An error a handler raised shows in a message box, once the event loop runs.
    Platform::HandleException(std::make_exception_ptr(Platform::Exception(QStringLiteral("host error"))));
    QMessageBox* Box = nullptr;
    const bool Shown = QTest::qWaitFor([&Box] {
        for (QWidget* Top : QApplication::topLevelWidgets())
            if (auto* B = qobject_cast<QMessageBox*>(Top); B && B->isVisible())
                Box = B;
        return Box != nullptr;
    });
    EXPECT(C, Shown && Box->text().contains(QStringLiteral("host error")));
    if (Box)
        Box->close();
}

} // namespace

QStringList CallEveryFreeFunction(QWidget& Parent)
{
    TChecks C;
    CallRectangles(C);
    CallColors(C);
    CallDrawing(C);
    CallFrameworkServices(C, Parent);
    return C.Failures;
}

} // namespace HostNames
