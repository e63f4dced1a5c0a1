// duoflip-icon OUTDIR: draws the application icon (a switch turned on) in 256, 48, 32, 24 and
// 16 pixels, each as a 32-bit PNG image (installed for the desktop) and as its raw pixels (the
// demo carries those, so that starting it decodes no image): duoflip-SIZE.argb holds SIZE x
// SIZE premultiplied ARGB pixels of four little-endian bytes each, row by row from the top.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>

namespace {

QImage DrawIcon(int Size)
{
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.scale(Size / 256.0, Size / 256.0);

    // The body: a green pill with a darker rim, filling the width.
    const QRectF Body(8, 64, 240, 128);
    QPainterPath Pill;
    Pill.addRoundedRect(Body, 64, 64);
    Painter.setPen(QPen(QColor(46, 130, 30), 8));
    Painter.setBrush(QColor(86, 197, 60));
    Painter.drawPath(Pill);

    // The knob at the right end, with its shadow below and right of it.
    const QRectF Knob(136, 76, 104, 104);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(40, 100, 30, 160));
    Painter.drawEllipse(Knob.translated(6, 6));
    Painter.setBrush(QColor(236, 234, 230));
    Painter.drawEllipse(Knob);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(Knob.adjusted(14, 10, -30, -50));

    // The "on" mark in the free half.
    Painter.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(72, 100), QPointF(72, 156));
    return Image;
}

bool WriteRawPixels(const QImage& Image, const QString& Path)
{
    QByteArray Bytes;
    Bytes.reserve(qsizetype(Image.width()) * Image.height() * 4);
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            char Pixel[4];
            qToLittleEndian<quint32>(Row[X], Pixel);
            Bytes.append(Pixel, 4);
        }
    }
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.flush();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: duoflip-icon OUTDIR\n");
        return 1;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    if (!Out.mkpath(QStringLiteral(".")))
        return 1;
    for (int Size : {256, 48, 32, 24, 16}) {
        const QImage Icon = DrawIcon(Size);
        const QString Png = Out.filePath(QStringLiteral("duoflip-%1.png").arg(Size));
        const QString Raw = Out.filePath(QStringLiteral("duoflip-%1.argb").arg(Size));
        const QString Failed = !Icon.save(Png, "PNG") ? Png : !WriteRawPixels(Icon, Raw) ? Raw : QString();
        if (!Failed.isEmpty()) {
            std::fprintf(stderr, "duoflip-icon: cannot write %s\n", qPrintable(Failed));
            return 1;
        }
    }
    return 0;
}
