// How assistive technology sees the framework's controls: one accessible interface per
// control, made by a factory that the first control installs. What a control reports (whether
// it can be checked, its state, how it flips) comes from its virtuals in TWinControl.
#pragma once

namespace Platform {

// Installs the factory that gives every control that is not a window its accessible
// interface, for as long as there are controls. Windows keep Qt's own, which reports them as
// windows with their title. Qt asks each factory in turn; this one answers for controls only.
void InstallAccessibleFactory();
void RemoveAccessibleFactory();

} // namespace Platform
