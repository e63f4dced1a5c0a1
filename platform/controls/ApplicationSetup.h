// What every control needs of the application it lives in: arranged by the first control and
// taken back with the last, so that a host's application is left as it was once no control is
// left. The design record lists each and why it is safe.
#pragma once

namespace Platform {

// A control is made: the first one installs what controls need.
void PrepareApplication();

// A control is gone: the last one removes it all again.
void ReleaseApplication();

} // namespace Platform
