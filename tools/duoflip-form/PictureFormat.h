// The picture format render writes, taken from OUT's name, and the largest picture it draws.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace DuoflipForm {

// The image writer's name of the format OUT's extension asks for (".png" gives "png",
// ".jpg" and ".jpeg" "jpeg", ".bmp" "bmp"); refuses a name without an extension or with one
// no image writer of this program knows.
QByteArray PictureFormatFor(const QString& OutPath);

// At most 16,384 pixels a side and 64 megapixels in all: a 32-bit picture of that size takes
// 256 MiB, and while it is drawn the off-screen window holds a second copy, so a render stays
// within about half a gigabyte. No form shown on a screen of today comes near it; a larger
// size is a mistake in the description, not a picture anyone wants.
constexpr int MaxPictureSide = 16384;
constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

// Refuses a picture of Size with a message that says how large it is and why not.
void CheckPictureSize(const QSize& Size);

} // namespace DuoflipForm
