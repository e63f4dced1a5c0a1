// The display check where Qt's platform is the system's own desktop (Windows, macOS): there
// is no display server to be missing, so there is nothing to check.
#include "DisplayCheck.h"

namespace DisplayCheck {

std::string Problem()
{
    return {};
}

} // namespace DisplayCheck
