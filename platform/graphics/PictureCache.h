// A control's last picture kept with everything it was drawn from, so that a repaint that
// changes nothing it shows is one image copy instead of a drawing.
#pragma once

#include "SysUtils.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class QPainter;

namespace Platform {

// Every input of a picture, in the order its owner adds them. Two keys are equal when the
// same values were added in the same order; the owner adds the same inputs every time, so a
// difference in any one of them is a different picture.
class TPictureKey {
public:
    // Empties the key and keeps its storage, so building it at every paint allocates nothing.
    void Clear();
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    TPictureKey& Add(T Value)
    {
        return AddNumber(static_cast<std::int64_t>(Value));
    }
    TPictureKey& Add(double Value);
    TPictureKey& Add(const String& Value);
    bool operator==(const TPictureKey& Other) const = default;

private:
    TPictureKey& AddNumber(std::int64_t Value);

    std::vector<std::int64_t> FNumbers;
    std::vector<String> FTexts;
};

// The picture of one control of Width x Height logical pixels. The key covers what the
// control's own drawing reads; what lies under the control (the parent's background, at the
// device's scale and pixel format) is taken from the device itself, because only the device
// knows what was painted there before: a control drawn over other content, into another
// image or at another scale gets a picture of its own.
class TPictureCache {
public:
    using TDraw = std::function<void(QPainter& Painter)>;

    // Puts the picture for Key on Painter's device at the painter's origin. The picture is
    // drawn anew with Draw (onto a copy of what lies under it, on a painter in Painter's
    // state) only when the key or the pixels under it changed. Returns false, and paints
    // nothing, where a picture cannot be kept: a device other than an image of 32-bit
    // pixels, a rotated or fractional placement, or a paint that does not reach every pixel
    // of the control (its old pixels would lie under the new picture).
    bool Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, const TDraw& Draw);
    // Forgets the picture; the next paint draws.
    void Clear();
    // How often a picture was drawn rather than copied.
    int Redraws() const { return FRedraws; }

    // Off, every paint draws directly on the device, as if no picture were kept: the
    // reference that tests and benchmarks compare the kept pictures with.
    static void SetCaching(bool Value);

private:
    TPictureKey FKey;
    // What lay under the control when the picture was drawn, and the picture drawn over it.
    QImage FBackdrop;
    QImage FPicture;
    // One row of what lay under it, when that was one colour: then FBackdrop stays empty,
    // and a uniform parent costs no second image per control.
    std::vector<QRgb> FBackdropRow;
    bool FValid = false;
    int FRedraws = 0;
};

// A part of a control's picture that fades in or out over the rest: drawn on a transparent
// image at the scale of the device it is put on, and put there with an opacity. Drawn anew
// only when the key, the scale or the resolution changed.
class TPictureLayer {
public:
    void Paint(QPainter& Painter, int Width, int Height, TPictureKey& Key, double Opacity,
               const TPictureCache::TDraw& Draw);
    void Clear();

private:
    TPictureKey FKey;
    QImage FPicture;
    bool FValid = false;
};

} // namespace Platform
