// The base of every object a stored form description can hold: controls, the objects they
// own (font, constraints) and the components of a form (menus). What a class publishes is
// the streaming layer's business; this layer only declares that such a description exists.
#pragma once

#include "Export.h"

namespace Platform {

// The published face of a class; defined by the streaming layer, which keeps a registry of
// them and finds the one of any object.
class TClassInfo;

class DUOFLIP_EXPORT TPersistent {
public:
    virtual ~TPersistent() = default;
    // Called once a stored form description has been read completely.
    virtual void Loaded() {}
    // Takes a stored child that is not a control (a menu item into its menu); false when
    // this object holds no such children.
    virtual bool InsertChild(TPersistent&) { return false; }
};

} // namespace Platform
