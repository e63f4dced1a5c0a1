// Whether an object outlived the handlers it raised. Host code may delete a control from any
// of its own events (a "remove" switch that deletes itself in OnClick); the code that raised
// the event must then leave the control alone.
#pragma once

#include <QObject>
#include <QPointer>

namespace Platform {

class TAliveGuard {
public:
    explicit TAliveGuard(const QObject* Object) : FObject(Object) {}
    bool Alive() const { return !FObject.isNull(); }

private:
    QPointer<const QObject> FObject;
};

} // namespace Platform
