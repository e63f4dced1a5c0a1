/*
 * Draws controls and canvas routines into images and compares the pixels, and starts each suite
 * under fixed conditions. A picture starts out filled with Marker, so a pixel left unpainted can
 * be told from a painted one. Colours pass between QColor and the framework's layout, red in the
 * lowest byte, by a pair of opposite conversions. RunSuite has to come first, since rendering
 * widgets needs the application it makes.
 */
#include "TestSupport.h"

#include "Colors.h"
#include "StyleServices.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Platform {

char* toString(const TRect& R)
{
    // QTest::toString returns a new[] array, which the test framework deletes after printing.
    return QTest::toString(QStringLiteral("(%1, %2, %3, %4)").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom));
}

} // namespace Platform

namespace TestSupport {

QColor ToQColor(Platform::TColor Color)
{
    const Platform::TColor C = Platform::ColorToRGB(Color);
    // Marker, 0x3C2814, becomes red 20, green 40, blue 60.
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

QRect ToQRect(const Platform::TRect& R)
{
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
}

QImage FilledImage(int Width, int Height, const QColor& Fill)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Fill);
    return Image;
}

QImage MarkerImage(int Width, int Height)
{
    return FilledImage(Width, Height, ToQColor(Marker));
}

QImage DrawnOn(QImage Image, const std::function<void(Platform::TCanvas&)>& Draw)
{
    // Image is a by-value parameter, so painting detaches it and the caller's picture stays as it
    // was.
    QPainter Painter(&Image);
    Platform::TCanvas Canvas(Painter);
    Draw(Canvas);
    Painter.end();
    return Image;
}

QImage Render(QWidget& Control)
{
    QImage Image = MarkerImage(std::max(1, Control.width()), std::max(1, Control.height()));
    // Empty flags leave out the window background and the children, which render() draws by
    // default; the background would cover Marker.
    Control.render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
    return Image;
}

QImage RenderAt(QWidget& Control, double Ratio)
{
    // A 75 by 25 control at ratio 1.5 needs 112.5 by 37.5, which becomes 113 by 38.
    const QSize Size = (QSizeF(std::max(1, Control.width()), std::max(1, Control.height())) * Ratio).toSize();
    QImage Image = MarkerImage(Size.width(), Size.height());
    Image.setDevicePixelRatio(Ratio);
    Control.render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Back to 1, so that later users of the image count in device pixels.
    Image.setDevicePixelRatio(1);
    return Image;
}

QRect DeviceRect(const Platform::TRect& R, double Ratio)
{
    // floor(x + 0.5) sends halves up below zero too: -4.5 becomes -4, where std::round would give
    // -5.
    auto Edge = [&](int V) { return int(std::floor(V * Ratio + 0.5)); };
    return QRect(QPoint(Edge(R.Left), Edge(R.Top)), QPoint(Edge(R.Right) - 1, Edge(R.Bottom) - 1));
}

TSystemStylesOff::TSystemStylesOff()
{
    Platform::TStyleManager::SetSystemStylesEnabled(false);
}

TSystemStylesOff::~TSystemStylesOff()
{
    Platform::TStyleManager::SetSystemStylesEnabled(true);
}

int RunSuite(int argc, char** argv, QObject& Suite)
{
    // Must be set before QApplication is constructed, which picks the platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // The captions' Tahoma is DejaVu Sans here, as fontconfig makes it on Linux; Qt's own font
    // database, which Windows' offscreen platform uses, would take another font in its place.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    return QTest::qExec(&Suite, argc, argv);
}

int PixelColor(const QImage& Image, int X, int Y)
{
    const QRgb P = Image.pixel(X, Y);
    return qRed(P) | (qGreen(P) << 8) | (qBlue(P) << 16);
}

QRect DifferenceBounds(const QImage& A, const QImage& B)
{
    QRect Bounds;
    // A's size sets the range, so B must be at least as large.
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y))
                Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
}

bool SomeDifferenceHasColor(const QImage& A, const QImage& B, int Color)
{
    const int Wanted = Platform::ColorToRGB(Color);
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y) && PixelColor(A, X, Y) == Wanted)
                return true;
    return false;
}

void ClickThroughWindow(QWidget& Widget, QPoint At, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
{
    QWidget* Window = Widget.window();
    // windowHandle() is null until the native window exists, so the widget's window must have been
    // shown first.
    QTest::mouseClick(Window->windowHandle(), Button, Modifiers, Widget.mapTo(Window, At));
}

} // namespace TestSupport
