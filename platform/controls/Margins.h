// The room a control keeps around itself where it is aligned within its parent: the four
// distances, each 3 unless set.
#pragma once

#include "Persistent.h"

namespace Platform {

class TMargins : public TPersistent {
public:
    static constexpr int DefaultMargin = 3;

    // A negative distance is none.
    int Left() const { return FLeft; }
    void SetLeft(int Value) { FLeft = Clamped(Value); }
    int Top() const { return FTop; }
    void SetTop(int Value) { FTop = Clamped(Value); }
    int Right() const { return FRight; }
    void SetRight(int Value) { FRight = Clamped(Value); }
    int Bottom() const { return FBottom; }
    void SetBottom(int Value) { FBottom = Clamped(Value); }


private:
    static int Clamped(int Value) { return Value < 0 ? 0 : Value; }

    int FLeft = DefaultMargin;
    int FTop = DefaultMargin;
    int FRight = DefaultMargin;
    int FBottom = DefaultMargin;
};

} // namespace Platform
