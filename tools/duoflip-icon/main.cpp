// duoflip-icon OUTDIR: draws the application icon (a switch turned on) in 256, 48, 32, 24 and
// 16 pixels, each as a 32-bit PNG image (installed for the desktop) and as its raw pixels (the
// demo carries those, so that starting it decodes no image): duoflip-SIZE.argb holds SIZE x
// SIZE premultiplied ARGB pixels of four little-endian bytes each, row by row from the top.
// All five also go into duoflip.ico, the icon group a Windows program carries as a resource:
// the largest PNG-compressed, the others as 32-bit bitmaps.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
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

template <typename T>
QByteArray LittleEndian(T Value)
{
    char Bytes[sizeof(T)];
    qToLittleEndian<T>(Value, Bytes);
    return QByteArray(Bytes, sizeof(T));
}

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.flush();
}

bool WriteRawPixels(const QImage& Image, const QString& Path)
{
    QByteArray Bytes;
    Bytes.reserve(qsizetype(Image.width()) * Image.height() * 4);
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            Bytes.append(LittleEndian<quint32>(Row[X]));
    }
    return WriteFile(Path, Bytes);
}

// An icon file: its header, one directory entry per picture, then the pictures. A bitmap
// picture is a BITMAPINFOHEADER of twice the height (the colour rows and the mask's), the
// colour rows from the bottom up in BGRA, then the 1-bit mask, all zero: the alpha channel
// decides.
QByteArray IconFile(const QList<QImage>& Icons)
{
    QList<QByteArray> Pictures;
    for (const QImage& Icon : Icons) {
        QByteArray Picture;
        if (Icon.width() >= 256) {
            QBuffer Buffer(&Picture);
            Buffer.open(QIODevice::WriteOnly);
            Icon.save(&Buffer, "PNG");
        } else {
            const QImage Straight = Icon.convertToFormat(QImage::Format_ARGB32);
            const int MaskRowBytes = (Straight.width() + 31) / 32 * 4;
            const quint32 Header[10] = {40, quint32(Straight.width()), quint32(Straight.height() * 2), 1 | 32 << 16, 0,
                                        quint32(Straight.width() * Straight.height() * 4 + MaskRowBytes * Straight.height())};
            for (quint32 Field : Header)
                Picture.append(LittleEndian(Field));
            for (int Y = Straight.height() - 1; Y >= 0; --Y)
                Picture.append(reinterpret_cast<const char*>(Straight.constScanLine(Y)), qsizetype(Straight.width()) * 4);
            Picture.append(qsizetype(MaskRowBytes) * Straight.height(), '\0');
        }
        Pictures.append(Picture);
    }
    QByteArray File;
    File.append(LittleEndian(quint32(1) << 16)); // reserved 0, type 1: an icon
    File.append(LittleEndian(quint16(Pictures.size())));
    quint32 Offset = 6 + 16 * quint32(Pictures.size());
    for (qsizetype I = 0; I < Pictures.size(); ++I) {
        const int Size = Icons[I].width();
        // Width and height in one byte each, 0 for 256; no palette; one plane of 32 bits.
        File.append(LittleEndian(quint32(Size % 256 | (Size % 256) << 8)));
        File.append(LittleEndian(quint32(1 | 32 << 16)));
        File.append(LittleEndian(quint32(Pictures[I].size())));
        File.append(LittleEndian(Offset));
        Offset += quint32(Pictures[I].size());
    }
    for (const QByteArray& Picture : Pictures)
        File.append(Picture);
    return File;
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
    QList<QImage> Icons;
    for (int Size : {256, 48, 32, 24, 16}) {
        const QImage Icon = DrawIcon(Size);
        Icons.append(Icon);
        const QString Png = Out.filePath(QStringLiteral("duoflip-%1.png").arg(Size));
        const QString Raw = Out.filePath(QStringLiteral("duoflip-%1.argb").arg(Size));
        const QString Failed = !Icon.save(Png, "PNG") ? Png : !WriteRawPixels(Icon, Raw) ? Raw : QString();
        if (!Failed.isEmpty()) {
            std::fprintf(stderr, "duoflip-icon: cannot write %s\n", qPrintable(Failed));
            return 1;
        }
    }
    const QString Ico = Out.filePath(QStringLiteral("duoflip.ico"));
    if (!WriteFile(Ico, IconFile(Icons))) {
        std::fprintf(stderr, "duoflip-icon: cannot write %s\n", qPrintable(Ico));
        return 1;
    }
    return 0;
}
