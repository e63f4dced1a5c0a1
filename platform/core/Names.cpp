#include "Names.h"

namespace Platform {

namespace {

template <typename TOther>
bool Same(QStringView A, TOther B)
{
    // Folding keeps a name's length, so names of other lengths, most of those compared,
    // differ without a look at their letters. Names are identifiers, ASCII in practice: their
    // letters are folded here, a letter at a time, which settles most pairs at the first one;
    // a pair with any other character goes to Qt's full comparison.
    if (A.size() != B.size())
        return false;
    for (qsizetype I = 0; I < A.size(); ++I) {
        const char16_t X = A[I].unicode();
        const char16_t Y = B[I].unicode();
        if (X == Y)
            continue;
        if (X >= 0x80 || Y >= 0x80)
            return A.compare(B, Qt::CaseInsensitive) == 0;
        const char16_t Folded = X | 0x20;
        if (Folded != (Y | 0x20) || Folded < u'a' || Folded > u'z')
            return false;
    }
    return true;
}

} // namespace

bool SameName(QStringView A, QStringView B)
{
    return Same(A, B);
}

bool SameName(QStringView A, QLatin1StringView B)
{
    return Same(A, B);
}

} // namespace Platform
