// The published faces of the framework's classes whose headers hosts include (fonts, size
// constraints, margins, pop-up menus): they cannot declare a ClassInfo() of their own, since
// hosts do not get TClassInfo's header.
#pragma once

#include "Published.h"

#include "Font.h"
#include "Margins.h"
#include "Menus.h"
#include "SizeConstraints.h"

namespace Platform {

template <>
const TClassInfo& ClassInfoOf<TFont>();
template <>
const TClassInfo& ClassInfoOf<TSizeConstraints>();
template <>
const TClassInfo& ClassInfoOf<TMargins>();
template <>
const TClassInfo& ClassInfoOf<TMenuItem>();
template <>
const TClassInfo& ClassInfoOf<TPopupMenu>();

} // namespace Platform
