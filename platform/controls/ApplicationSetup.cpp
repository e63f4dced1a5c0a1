/*
 * Counts live controls, so the first one installs the accessible factory and press-focus filter
 * and the last removes them in reverse order.
 */
#include "ApplicationSetup.h"

#include "ControlAccessibility.h"
#include "PressFocus.h"

namespace Platform {

namespace {

int LiveControls = 0;

} // namespace

void PrepareApplication()
{
    if (LiveControls++ > 0)
        return;
    InstallAccessibleFactory();
    InstallPressFocusFilter();
}

void ReleaseApplication()
{
    if (--LiveControls > 0)
        return;
    RemovePressFocusFilter();
    RemoveAccessibleFactory();
}

} // namespace Platform
