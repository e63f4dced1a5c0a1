// How assistive technology sees the framework's controls: one accessible interface per
// control, made by a factory that the first control installs. What a control reports (whether
// it can be checked, its state, how it flips) comes from its virtuals in TWinControl.
#pragma once

namespace Platform {

// Installs, once per program, the factory that gives every control that is not a window its
// accessible interface. Windows keep Qt's own, which reports them as windows with their title.
void InstallAccessibleFactory();

} // namespace Platform
