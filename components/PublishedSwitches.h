// The published faces of the switch classes, for the loader and the writer of stored form
// descriptions.
#pragma once

#include "DuoflipPrivate.h"
#include "RoundDuoflipPrivate.h"

#include "Published.h"

namespace Platform {

template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TCustomDuoflipPrivate>();
template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TDuoflipPrivate>();
template <>
const TClassInfo& ClassInfoOf<Korvane_Duoflip::TRoundDuoflipPrivate>();

// A switch widget's class is the class of the switch it shows.
template <>
inline const TClassInfo& ClassInfoOf<Korvane_Duoflip::TDuoflip>()
{
    return ClassInfoOf<Korvane_Duoflip::TDuoflipPrivate>();
}
template <>
inline const TClassInfo& ClassInfoOf<Korvane_Duoflip::TRoundDuoflip>()
{
    return ClassInfoOf<Korvane_Duoflip::TRoundDuoflipPrivate>();
}

} // namespace Platform
