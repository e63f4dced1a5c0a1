/*
 * Derives the image writer's format from the output name and holds the picture to its size limits,
 * throwing on a refusal so that render stops before drawing.
 */
#include "PictureFormat.h"

#include "SysUtils.h"

#include <QFileInfo>
#include <QImageWriter>

namespace DuoflipForm {

QByteArray PictureFormatFor(const QString& OutPath)
{
    // Just the part after the last dot counts, in lower case: a.b.PNG gives png.
    const QByteArray Extension = QFileInfo(OutPath).suffix().toLower().toUtf8();
    const QByteArray Format = Extension == "jpg" ? QByteArray("jpeg") : Extension;
    if (Format.isEmpty() || !QImageWriter::supportedImageFormats().contains(Format))
        throw Platform::Exception(
            QStringLiteral("cannot write %1: the name must end in the picture format wanted: .png, .jpg or .bmp").arg(OutPath));
    return Format;
}

void CheckPictureSize(const QSize& Size)
{
    const QString Dimensions = QStringLiteral("%1×%2").arg(Size.width()).arg(Size.height());
    // Empty means either side is 0 or less, so 0×50 is refused here.
    if (Size.isEmpty())
        throw Platform::Exception(
            QStringLiteral("the form's client area is %1 pixels: a picture needs at least one pixel each way").arg(Dimensions));
    // The side limit alone would let 16384×16384 through; with the area limit, 16384×4096 passes
    // as exactly 64 megapixels and 16384×4097 is refused.
    if (Size.width() > MaxPictureSide || Size.height() > MaxPictureSide
        || qint64(Size.width()) * Size.height() > MaxPicturePixels)
        throw Platform::Exception(QStringLiteral("the picture would be %1 pixels, larger than the %2 pixels a side and %3 megapixels render draws")
                                      .arg(Dimensions)
                                      .arg(MaxPictureSide)
                                      .arg(MaxPicturePixels / (1024 * 1024)));
}

} // namespace DuoflipForm
