#include "TestSupport.h"

#include "Colors.h"

#include <QStyle>
#include <QStyleFactory>

namespace TestSupport {

int RunSuite(int argc, char** argv, QObject& Suite)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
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

} // namespace TestSupport
