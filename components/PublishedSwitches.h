// The published faces of the switch classes, for the loader and the writer of stored form
// descriptions.
#pragma once

#include "Duoflip.h"
#include "RoundDuoflip.h"

#include "Published.h"

namespace Platform {

template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TCustomDuoflip>();
template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TDuoflip>();
template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TRoundDuoflip>();

} // namespace Platform
