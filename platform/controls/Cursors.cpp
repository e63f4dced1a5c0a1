/*
 * Translates cursor values to and from their identifiers, and to Qt shapes, by searching one
 * constant table from the top; what the table lacks comes back as an empty optional, leaving the
 * fallback to the caller.
 */
#include "Cursors.h"

#include "Names.h"

#include <array>

namespace Platform {

namespace {

struct NamedCursor {
    TCursor Value;
    const char* Name;
    // Not unique: crNoDrop and crNo both give Qt::ForbiddenCursor, so a shape cannot be turned
    // back into one cursor value.
    Qt::CursorShape Shape;
};

// crDefault has a name but no shape of its own; it is handled before this table is searched
// for a shape.
constexpr std::array<NamedCursor, 22> Cursors = {{
    {crDefault, "crDefault", Qt::ArrowCursor},
    {crNone, "crNone", Qt::BlankCursor},
    {crArrow, "crArrow", Qt::ArrowCursor},
    {crCross, "crCross", Qt::CrossCursor},
    {crIBeam, "crIBeam", Qt::IBeamCursor},
    {crSizeNESW, "crSizeNESW", Qt::SizeBDiagCursor},
    {crSizeNS, "crSizeNS", Qt::SizeVerCursor},
    {crSizeNWSE, "crSizeNWSE", Qt::SizeFDiagCursor},
    {crSizeWE, "crSizeWE", Qt::SizeHorCursor},
    {crUpArrow, "crUpArrow", Qt::UpArrowCursor},
    {crHourGlass, "crHourGlass", Qt::WaitCursor},
    {crDrag, "crDrag", Qt::DragMoveCursor},
    {crNoDrop, "crNoDrop", Qt::ForbiddenCursor},
    {crHSplit, "crHSplit", Qt::SplitHCursor},
    {crVSplit, "crVSplit", Qt::SplitVCursor},
    {crMultiDrag, "crMultiDrag", Qt::DragCopyCursor},
    {crSQLWait, "crSQLWait", Qt::WaitCursor},
    {crNo, "crNo", Qt::ForbiddenCursor},
    {crAppStart, "crAppStart", Qt::BusyCursor},
    {crHelp, "crHelp", Qt::WhatsThisCursor},
    {crHandPoint, "crHandPoint", Qt::PointingHandCursor},
    {crSizeAll, "crSizeAll", Qt::SizeAllCursor},
}};

// The result points into the constant table, so it stays valid and is not freed; null means no row
// has the value.
const NamedCursor* Find(TCursor Cursor)
{
    for (const NamedCursor& C : Cursors)
        if (C.Value == Cursor)
            return &C;
    return nullptr;
}

} // namespace

std::optional<TCursor> IdentToCursor(const String& Ident)
{
    // The crDefault row counts here, so its name yields a value, not an empty result.
    for (const NamedCursor& C : Cursors)
        if (SameName(Ident, QLatin1String(C.Name)))
            return C.Value;
    return std::nullopt;
}

std::optional<String> CursorToIdent(TCursor Cursor)
{
    if (const NamedCursor* C = Find(Cursor))
        return QString::fromLatin1(C->Name);
    return std::nullopt;
}

std::optional<Qt::CursorShape> CursorToShape(TCursor Cursor)
{
    // Without this test crDefault would return its row's arrow, just like crArrow; callers get the
    // same empty result for it as for an unlisted value.
    const NamedCursor* C = Cursor == crDefault ? nullptr : Find(Cursor);
    if (!C)
        return std::nullopt;
    return C->Shape;
}

} // namespace Platform
