// The base of every object a stored form description can hold: controls, the objects they
// own (font, constraints) and the components of a form (menus). What a class publishes is
// the streaming layer's business; this layer only declares that such a description exists.
#pragma once

namespace Platform {

// The published face of a class; defined by the streaming layer, which keeps a registry of
// them and finds the one of any object.
class TClassInfo;

class TPersistent {
public:
    virtual ~TPersistent() = default;
    // True while a loader fills the object from a stored description: from before its first
    // stored property is assigned until Loaded. Property writes then restore a stored state
    // rather than change one, so notifications meant for changes stay silent.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }
    // Called once a stored form description has been read completely; ends Loading, so an
    // override calls the inherited one.
    virtual void Loaded() { FLoading = false; }
    // Takes a stored child that is not a control (a menu item into its menu); false when
    // this object holds no such children.
    virtual bool InsertChild(TPersistent&) { return false; }

private:
    bool FLoading = false;
};

} // namespace Platform
