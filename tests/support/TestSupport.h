// Shared set-up of the Qt Test suites: a headless application on a pinned style and palette,
// so that system colours and style drawing are the same on every machine.
#pragma once

#include "Forms.h"
#include "WidgetControl.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace Platform {
// Failure messages of QCOMPARE name the rectangle.
char* toString(const TRect& R);
// A plain control for the tests: one that is its own widget and paints nothing.
using TPlainControl = TWidgetControl<TCustomControl>;
} // namespace Platform

namespace TestSupport {

// What lies behind a drawing in a test image: pixels a control or a routine must not paint.
inline constexpr Platform::TColor Marker = 0x3C2814;

QColor ToQColor(Platform::TColor Color);
// The framework's rectangle (right and bottom exclusive) as Qt's (right and bottom inclusive).
QRect ToQRect(const Platform::TRect& R);

// A Width by Height image filled with Fill, or with Marker.
QImage FilledImage(int Width, int Height, const QColor& Fill);
QImage MarkerImage(int Width, int Height);
// Image drawn on through a canvas by Draw; the painter has ended when it is returned.
QImage DrawnOn(QImage Image, const std::function<void(Platform::TCanvas&)>& Draw);
// The control as it stands on a form: rendered over an image of its size (at least 1 by 1)
// filled with Marker.
QImage Render(QWidget& Control);
inline QImage Render(Platform::TWinControl& Control) { return Render(Control.Widget()); }
// The same on a device with Ratio device pixels to a logical one: the image has the control's
// size times Ratio, rounded, in device pixels.
QImage RenderAt(QWidget& Control, double Ratio);
inline QImage RenderAt(Platform::TWinControl& Control, double Ratio) { return RenderAt(Control.Widget(), Ratio); }
// Where the logical rectangle R of a control drawn at the origin lands on such a device: each
// edge on the nearest device edge, halves going up.
QRect DeviceRect(const Platform::TRect& R, double Ratio);

// Turns the visual styles off for one scope; they are on again however the scope is left.
struct TSystemStylesOff {
    TSystemStylesOff();
    ~TSystemStylesOff();
    TSystemStylesOff(const TSystemStylesOff&) = delete;
    TSystemStylesOff& operator=(const TSystemStylesOff&) = delete;
};

// Makes the application, pins style and palette, runs the suite.
int RunSuite(int argc, char** argv, QObject& Suite);

// Clicks At (in Widget's coordinates) through Widget's window, the route the platform's own
// presses take (Qt's focus-on-press acts on it; a click sent to the widget itself skips it).
void ClickThroughWindow(QWidget& Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton,
                        Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
inline void ClickThroughWindow(Platform::TWinControl& Control, QPoint At, Qt::MouseButton Button = Qt::LeftButton,
                               Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    ClickThroughWindow(Control.Widget(), At, Button, Modifiers);
}

// The pixel at (X, Y) as $00BBGGRR, the framework's colour layout.
int PixelColor(const QImage& Image, int X, int Y);

// Places Other, a focusable control, at (10, 60), 50 by 20, shows Form as the active window
// and gives Other the focus.
inline void ShowWithFocusOn(Platform::TForm& Form, Platform::TPlainControl& Other)
{
    Other.SetParent(&Form);
    Other.SetTabStop(true);
    Other.SetBounds(10, 60, 50, 20);
    Form.Show();
    Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
    Other.SetFocus();
    QTRY_VERIFY(Other.hasFocus());
}

// A shown, active form holding a switch of class T at (10, 10), 75 by 25, beside another
// focusable control that holds the focus.
template <typename T>
struct TShownSwitch {
    std::unique_ptr<Platform::TForm> Form = std::make_unique<Platform::TForm>();
    T* Switch = T::Create(Form.get());
    Platform::TPlainControl* Other = new Platform::TPlainControl(Form.get());

    TShownSwitch()
    {
        Form->SetClientWidth(200);
        Form->SetClientHeight(100);
        Switch->SetParent(Form.get());
        Switch->SetBounds(10, 10, 75, 25);
        ShowWithFocusOn(*Form, *Other);
    }
    // The switch as the screen shows it.
    QImage Grab() const { return Switch->Widget().grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// A switch drawn as it is, then without its emboss, then without its caption either: the
// differences between the three locate the caption and its embossed copy. The switch is left
// without emboss and without its off caption.
struct TCaptionPictures {
    QImage Embossed;
    QImage Plain;
    QImage Blank;
};
template <typename S, typename RenderFn>
TCaptionPictures CaptionPictures(S& Switch, RenderFn Render)
{
    TCaptionPictures Pictures;
    Pictures.Embossed = Render(Switch);
    Switch.SetEmbossedText(false);
    Pictures.Plain = Render(Switch);
    Switch.SetOffText(QString());
    Pictures.Blank = Render(Switch);
    return Pictures;
}

// The smallest rectangle holding every pixel in which A and B differ; empty when none does.
QRect DifferenceBounds(const QImage& A, const QImage& B);

// Whether some pixel that differs between A and B has the colour Color (resolved) in A.
bool SomeDifferenceHasColor(const QImage& A, const QImage& B, int Color);

} // namespace TestSupport

#define DUOFLIP_TEST_MAIN(SuiteClass)                      \
    int main(int argc, char** argv)                        \
    {                                                      \
        SuiteClass Suite;                                  \
        return TestSupport::RunSuite(argc, argv, Suite);   \
    }
