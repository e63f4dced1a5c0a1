#include "TestSupport.h"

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

} // namespace TestSupport
