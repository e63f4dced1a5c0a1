#include "PictureCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <bit>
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

// ---- TPictureKey ----

void TPictureKey::Clear()
{
    FNumbers.clear();
    FTexts.clear();
}

TPictureKey& TPictureKey::AddNumber(std::int64_t Value)
{
    FNumbers.push_back(Value);
    return *this;
}

TPictureKey& TPictureKey::Add(double Value)
{
    return AddNumber(std::bit_cast<std::int64_t>(Value));
}

TPictureKey& TPictureKey::Add(const String& Value)
{
    FTexts.push_back(Value);
    return *this;
}

// ---- TPictureCache ----

void TPictureCache::SetCaching(bool Value)
{
    Caching = Value;
}

void TPictureCache::Clear()
{
    FValid = false;
    FPicture = QImage();
    FBackdrop = QImage();
    FBackdropRow.clear();
}

bool TPictureCache::Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TDraw& Draw)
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

    // The device's side of the picture: its scale, pixel format and resolution, which the
    // drawing's anti-aliasing and text depend on.
    const double Scale = Painter.deviceTransform().m11();
    Key.Add(Scale).Add(Target.format()).Add(Painter.device()->logicalDpiX()).Add(Painter.device()->logicalDpiY());

    const bool Kept = FValid && Key == FKey
                      && (FBackdrop.isNull() ? EveryRowIs(Target, *Place, FBackdropRow)
                                             : SamePixels(Target, *Place, FBackdrop));
    if (!Kept) {
        FValid = false;
        FPicture = Target.copy(*Place);
        FBackdropRow.assign(static_cast<std::size_t>(Place->width()), FPicture.pixel(0, 0));
        const bool Uniform = EveryRowIs(FPicture, FPicture.rect(), FBackdropRow);
        FBackdrop = Uniform ? QImage() : FPicture.copy();
        DrawInto(FPicture, Scale, Painter, Draw);
        std::swap(FKey, Key);
        FValid = true;
        ++FRedraws;
    }

    // Every pixel of the picture replaces the device's: it already holds what lay under it.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(QPointF(0, 0), FPicture);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// ---- TPictureLayer ----

void TPictureLayer::Clear()
{
    FValid = false;
    FPicture = QImage();
}

void TPictureLayer::Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, double Opacity,
                          const TPictureCache::TDraw& Draw)
{
    // The scale of the device the paint really lands on: a widget rendered into an image
    // paints on the image.
    const double Scale = Painter.paintEngine()->paintDevice()->devicePixelRatio();
    Key.Add(Scale).Add(Painter.device()->logicalDpiX()).Add(Painter.device()->logicalDpiY());
    if (!FValid || Key != FKey) {
        FPicture = QImage(qCeil(Width * Scale), qCeil(Height * Scale), QImage::Format_ARGB32_Premultiplied);
        FPicture.fill(Qt::transparent);
        DrawInto(FPicture, Scale, Painter, Draw);
        std::swap(FKey, Key);
        FValid = true;
    }
    const double Before = Painter.opacity();
    Painter.setOpacity(Before * Opacity);
    Painter.drawImage(QPointF(0, 0), FPicture);
    Painter.setOpacity(Before);
}

} // namespace Platform
