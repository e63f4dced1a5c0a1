// A control's way to its kept pictures: a repaint that changes nothing it shows is one image
// copy instead of a drawing. The pictures themselves live in the process's one store
// (PictureStore.h), within its limit, shared by controls that show the same.
#pragma once

#include "PictureKey.h"

#include <QImage>

#include <functional>

class QPainter;

namespace Platform {

// The picture of one control of Width x Height logical pixels. The key covers what the
// control's own drawing reads; what lies under the control (the parent's background, at the
// device's scale and pixel format) is taken from the device itself, because only the device
// knows what was painted there before: a control drawn over other content, into another
// image or at another scale gets a picture of its own.
class TPictureCache {
public:
    using TDraw = std::function<void(QPainter& Painter)>;
    // When a picture the store does not hold is kept: at once, or (a part of a picture, worth
    // its copy only where several controls share it) once its key is asked for a second time.
    enum class TKeeping { Always, WhenShared };

    // Puts the picture for Key on Painter's device at the painter's origin. The picture is
    // drawn anew with Draw (onto a copy of what lies under it, on a painter in Painter's
    // state) only when the store keeps none for the key over the same pixels. Returns false,
    // and paints nothing, where a picture cannot be kept: a device other than an image of
    // 32-bit pixels, a rotated or fractional placement, a paint that does not reach every
    // pixel of the control (its old pixels would lie under the new picture), a picture
    // beyond the store's limit, or one kept WhenShared whose key nobody asked for before.
    bool Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TDraw& Draw,
               TKeeping Keeping = TKeeping::Always);
    // How often this control's picture was drawn rather than copied.
    int Redraws() const { return FRedraws; }

    // Off, every paint draws directly on the device, as if no picture were kept: the
    // reference that tests and benchmarks compare the kept pictures with.
    static void SetCaching(bool Value);

private:
    int FRedraws = 0;
};

// A picture of Width x Height logical pixels on transparency, to lie over whatever is under
// it: at the scale and resolution of the device Painter paints on, drawn with Draw on a
// painter that starts as Painter is, and kept in the same store under Key (to which the scale
// and resolution are added), so drawn anew only when none is kept. One beyond the store's
// limit is drawn for this once; an empty one is a null image.
QImage TransparentPicture(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TPictureCache::TDraw& Draw);

// Lays a part of a control's picture that fades in or out over the rest on Painter's device
// with Opacity: its TransparentPicture.
void PaintPictureLayer(QPainter& Painter, int Width, int Height, TPictureKey& Key, double Opacity,
                       const TPictureCache::TDraw& Draw);

} // namespace Platform
