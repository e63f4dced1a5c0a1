#include "SizeConstraints.h"

#include <algorithm>

namespace Platform {

void TSizeConstraints::SetMaxHeight(int Value) { SetLimit(FMaxHeight, Value, FMinHeight, true); }
void TSizeConstraints::SetMaxWidth(int Value) { SetLimit(FMaxWidth, Value, FMinWidth, true); }
void TSizeConstraints::SetMinHeight(int Value) { SetLimit(FMinHeight, Value, FMaxHeight, false); }
void TSizeConstraints::SetMinWidth(int Value) { SetLimit(FMinWidth, Value, FMaxWidth, false); }

void TSizeConstraints::SetLimit(int& Field, int Value, int& Partner, bool IsMax)
{
    Value = std::max(0, Value);
    if (Value == Field)
        return;
    Field = Value;
    // A minimum above the maximum could never be met; the pair moves together instead.
    if (Value > 0 && Partner > 0 && (IsMax ? Value < Partner : Value > Partner))
        Partner = Value;
    if (OnChange)
        OnChange();
}


} // namespace Platform
