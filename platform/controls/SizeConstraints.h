// The smallest and largest size a control may take; 0 leaves that side unlimited.
#pragma once

#include "Persistent.h"

#include <functional>

namespace Platform {

class TSizeConstraints : public TPersistent {
public:
    // A negative limit means none, as 0 does. Each pair is kept in order: raising a minimum
    // above its maximum raises the maximum with it, and lowering a maximum below its minimum
    // lowers the minimum.
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);


    // Called after every change; the owning control applies the limits to its size.
    std::function<void()> OnChange;

private:
    void SetLimit(int& Field, int Value, int& Partner, bool IsMax);

    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
};

} // namespace Platform
