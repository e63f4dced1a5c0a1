// Basic value types of the control framework: colours, rectangles, points and the
// shift state that accompanies mouse and keyboard input.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace Platform {

// UTF-16 text; equality is ordinal (same code units, case-sensitive).
using String = QString;

// $00BBGGRR for an explicit colour; $FF0000nn names system colour nn.
using TColor = std::int32_t;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom edges are exclusive everywhere: filling, outlining and hit tests.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    // Wide, so that extreme edges cannot overflow.
    std::int64_t Width() const { return std::int64_t(Right) - Left; }
    std::int64_t Height() const { return std::int64_t(Bottom) - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Left <= X < Right and Top <= Y < Bottom.
bool PtInRect(const TRect& R, TPoint P);
void SetRect(TRect& R, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
// Grows R by Dx on the left and right and by Dy on the top and bottom (negative shrinks).
void InflateRect(TRect& R, std::int32_t Dx, std::int32_t Dy);
void OffsetRect(TRect& R, std::int32_t Dx, std::int32_t Dy);

// Stores Value in Field; true when that changed it. The framework's setter helpers start with
// it, so a write of an equal value changes and notifies nothing.
template <typename T>
bool StoreChanged(T& Field, const T& Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

// A small set over an enumeration whose members are bit numbers, like the framework's sets.
template <typename Enum>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> Members)
    {
        for (Enum M : Members)
            FBits |= Bit(M);
    }
    static constexpr TSet FromBits(std::uint32_t Bits)
    {
        TSet S;
        S.FBits = Bits;
        return S;
    }

    constexpr bool Contains(Enum M) const { return (FBits & Bit(M)) != 0; }
    constexpr TSet& Include(Enum M) { FBits |= Bit(M); return *this; }
    constexpr TSet& Exclude(Enum M) { FBits &= ~Bit(M); return *this; }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }

    friend constexpr TSet operator+(TSet A, TSet B) { return FromBits(A.FBits | B.FBits); }
    friend constexpr TSet operator-(TSet A, TSet B) { return FromBits(A.FBits & ~B.FBits); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint32_t Bit(Enum M) { return std::uint32_t(1) << static_cast<unsigned>(M); }
    std::uint32_t FBits = 0;
};

enum class TShiftStateFlag : unsigned {
    ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen, ssCommand, ssHorizontal
};
using TShiftState = TSet<TShiftStateFlag>;
using enum TShiftStateFlag;

enum class TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };
using enum TMouseButton;

} // namespace Platform
