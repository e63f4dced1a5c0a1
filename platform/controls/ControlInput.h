// The mouse input being handled, for the code that begins a drag from a handler of it.
#pragma once

#include <QPoint>

#include <optional>

class QEvent;

namespace Platform {

// While it lasts, the screen point of Event when it is mouse input, else none: a drag begun
// from a handler of the input starts there (QCursor::pos() is not kept up to date on every
// platform). Scopes nest: the one before comes back at the end.
class TMouseInputScope {
public:
    explicit TMouseInputScope(const QEvent& Event);
    ~TMouseInputScope();
    TMouseInputScope(const TMouseInputScope&) = delete;
    TMouseInputScope& operator=(const TMouseInputScope&) = delete;

private:
    std::optional<QPoint> FOuter;
};

} // namespace Platform
