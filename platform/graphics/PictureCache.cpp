#include "PictureCache.h"

#include "PictureStore.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace Platform {

namespace {

bool Caching = true;

// Where the control's Width x Height logical pixels lie on the device, when they lie there
// whole, unrotated and on whole pixels.
std::optional<QRect> PlaceOnDevice(const QPainter& Painter, const QImage& Target, int Width, int Height)
{
    const QTransform T = Painter.deviceTransform();
    if (T.type() > QTransform::TxScale || T.m11() != T.m22() || T.m11() <= 0)
        return std::nullopt;
    const QRectF Mapped = T.mapRect(QRectF(0, 0, Width, Height));
    const QRect Place = Mapped.toRect();
    if (QRectF(Place) != Mapped || Place.isEmpty() || !Target.rect().contains(Place))
        return std::nullopt;
    return Place;
}

// Whether this paint reaches every pixel of Place: otherwise the pixels outside what it
// reaches still hold the control's previous picture, not what lies under it.
bool ReachesAll(QPainter& Painter, const QRect& Place)
{
    if (Painter.hasClipping())
        return false;
    const QRegion System = Painter.paintEngine()->systemClip();
    return System.isEmpty() || (QRegion(Place) - System).isEmpty();
}

const QRgb* RowOf(const QImage& Image, const QRect& Place, int Y)
{
    return reinterpret_cast<const QRgb*>(Image.constScanLine(Place.top() + Y)) + Place.left();
}

// Whether every row of Place holds just the pixels of Row (one row of a uniform colour).
bool EveryRowIs(const QImage& Image, const QRect& Place, const std::vector<QRgb>& Row)
{
    const auto Bytes = static_cast<std::size_t>(Place.width()) * sizeof(QRgb);
    if (Row.size() * sizeof(QRgb) != Bytes)
        return false;
    for (int Y = 0; Y < Place.height(); ++Y)
        if (std::memcmp(RowOf(Image, Place, Y), Row.data(), Bytes) != 0)
            return false;
    return true;
}

bool SamePixels(const QImage& Image, const QRect& Place, const QImage& Backdrop)
{
    const auto Bytes = static_cast<std::size_t>(Place.width()) * sizeof(QRgb);
    for (int Y = 0; Y < Place.height(); ++Y)
        if (std::memcmp(RowOf(Image, Place, Y), Backdrop.constScanLine(Y), Bytes) != 0)
            return false;
    return true;
}

// Whether Kept was drawn over exactly the pixels that lie at Place now.
bool DrawnOver(const TKeptPicture& Kept, const QImage& Target, const QRect& Place)
{
    if (Kept.Transparent || Kept.Picture.size() != Place.size())
        return false;
    return Kept.Backdrop.isNull() ? EveryRowIs(Target, Place, Kept.BackdropRow) : SamePixels(Target, Place, Kept.Backdrop);
}

// A painter on the picture that starts as the control's painter started: the widget's pen,
// brush and font, so a drawing that relies on them draws the same.
void TakeState(QPainter& To, const QPainter& From)
{
    To.setPen(From.pen());
    To.setBrush(From.brush());
    To.setFont(From.font());
    To.setBackground(From.background());
    To.setBackgroundMode(From.backgroundMode());
    To.setRenderHints(From.renderHints());
    To.setLayoutDirection(From.layoutDirection());
}

// Fonts are sized for the resolution of the device the control paints on.
void TakeResolution(QImage& Picture, const QPainter& Painter)
{
    constexpr double InchesPerMeter = 1 / 0.0254;
    Picture.setDotsPerMeterX(qRound(Painter.device()->logicalDpiX() * InchesPerMeter));
    Picture.setDotsPerMeterY(qRound(Painter.device()->logicalDpiY() * InchesPerMeter));
}

// The images a picture is drawn on before it is kept: two for the process, a picture's and
// that of a layer of it kept on its own and drawn inside its drawing, reused while the size
// and pixel format stay, because an image keeps the paint engine drawing on it set up for as
// long as it lives, and a kept picture needs none. A copy of it is kept; a drawing nested
// deeper gets an image of its own. Let go with the application, before the paint engine's
// fonts and caches are.
QImage& DrawingBoard(const QSize& Size, QImage::Format Format, QImage& Own)
{
    static std::array<QImage, 2> Boards;
    static const bool LetGo = [] {
        qAddPostRoutine([] { Boards = {}; });
        return true;
    }();
    (void)LetGo;
    const auto Free = std::find_if(Boards.begin(), Boards.end(), [](const QImage& B) { return !B.paintingActive(); });
    QImage& Image = Free != Boards.end() ? *Free : Own;
    if (Image.size() != Size || Image.format() != Format)
        Image = QImage(Size, Format);
    return Image;
}

// Draws on Picture at Scale with a painter that starts as Painter did.
void DrawInto(QImage& Picture, double Scale, const QPainter& Painter, const TPictureCache::TDraw& Draw)
{
    Picture.setDevicePixelRatio(Scale);
    TakeResolution(Picture, Painter);
    QPainter On(&Picture);
    TakeState(On, Painter);
    Draw(On);
}

} // namespace

// ---- TPictureCache ----

void TPictureCache::SetCaching(bool Value)
{
    Caching = Value;
}

bool TPictureCache::Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TDraw& Draw,
                          TKeeping Keeping)
{
    QPaintEngine* Engine = Painter.paintEngine();
    if (!Caching || !Engine || Engine->type() != QPaintEngine::Raster || Painter.opacity() != 1.0
        || Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QPaintDevice* Device = Engine->paintDevice();
    if (!Device || Device->devType() != QInternal::Image)
        return false;
    const QImage& Target = *static_cast<const QImage*>(Device);
    if (Target.format() != QImage::Format_RGB32 && Target.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const std::optional<QRect> Place = PlaceOnDevice(Painter, Target, Width, Height);
    if (!Place || !ReachesAll(Painter, *Place))
        return false;
    TPictureStore& Store = TPictureStore::Instance();
    // A picture takes at least its own pixels: with no room for those, nothing is read or
    // copied in vain.
    if (!Store.Fits(static_cast<qsizetype>(Place->width()) * Place->height() * qsizetype(sizeof(QRgb))))
        return false;

    // The device's side of the picture: its scale, pixel format and resolution, which the
    // drawing's anti-aliasing and text depend on.
    const double Scale = Painter.deviceTransform().m11();
    Key.Add(Scale).Add(Target.format()).Add(Painter.device()->logicalDpiX()).Add(Painter.device()->logicalDpiY());

    const TKeptPicture* Kept = Store.Find(Key, [&](const TKeptPicture& K) { return DrawnOver(K, Target, *Place); });
    if (!Kept) {
        if (Keeping == TKeeping::WhenShared && !Store.AskedBefore(Key))
            return false;
        // Drawn onto what lies under the control.
        QImage Own;
        QImage& Board = DrawingBoard(Place->size(), Target.format(), Own);
        const auto RowBytes = static_cast<std::size_t>(Place->width()) * sizeof(QRgb);
        for (int Y = 0; Y < Place->height(); ++Y)
            std::memcpy(Board.scanLine(Y), RowOf(Target, *Place, Y), RowBytes);
        TKeptPicture New;
        New.BackdropRow.assign(static_cast<std::size_t>(Place->width()), Board.pixel(0, 0));
        if (!EveryRowIs(Board, Board.rect(), New.BackdropRow))
            New.Backdrop = Board.copy();
        if (!Store.Fits(New.Bytes() + Board.sizeInBytes()))
            return false;
        // The key as it is now: the drawing may build keys of its own.
        const TPictureKey KeptKey = Key;
        DrawInto(Board, Scale, Painter, Draw);
        New.Picture = Board.copy();
        Kept = &Store.Keep(KeptKey, std::move(New));
        ++FRedraws;
    }

    // Every pixel of the picture replaces the device's: it already holds what lay under it.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(QPointF(0, 0), Kept->Picture);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// ---- layers ----

QImage TransparentPicture(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TPictureCache::TDraw& Draw)
{
    if (Width <= 0 || Height <= 0)
        return QImage();
    // The scale of the device the paint really lands on: a widget rendered into an image
    // paints on the image.
    const double Scale = Painter.paintEngine()->paintDevice()->devicePixelRatio();
    Key.Add(Scale).Add(Painter.device()->logicalDpiX()).Add(Painter.device()->logicalDpiY());
    TPictureStore& Store = TPictureStore::Instance();
    if (const TKeptPicture* Kept = Store.Find(Key, [](const TKeptPicture& K) { return K.Transparent; }))
        return Kept->Picture;
    TKeptPicture Drawn;
    Drawn.Transparent = true;
    Drawn.Picture = QImage(qCeil(Width * Scale), qCeil(Height * Scale), QImage::Format_ARGB32_Premultiplied);
    Drawn.Picture.fill(Qt::transparent);
    DrawInto(Drawn.Picture, Scale, Painter, Draw);
    // One beyond the limit is laid once and let go.
    if (!Store.Fits(Drawn.Bytes()))
        return Drawn.Picture;
    return Store.Keep(Key, std::move(Drawn)).Picture;
}

void PaintPictureLayer(QPainter& Painter, int Width, int Height, TPictureKey& Key, double Opacity,
                       const TPictureCache::TDraw& Draw)
{
    const QImage Picture = TransparentPicture(Painter, Width, Height, Key, Draw);
    const double Before = Painter.opacity();
    Painter.setOpacity(Before * Opacity);
    Painter.drawImage(QPointF(0, 0), Picture);
    Painter.setOpacity(Before);
}

} // namespace Platform
