# Writes the stock window's layout as a C++ table from the demo's stored layout, as uic writes
# a form's code: the stock program reads nothing at run time, and still shows each switch's
# place, font (name, pixel height, bold), caption and checked and enabled states.
# Usage: cmake -DLAYOUT=demo/Main.dfm.txt -DOUTPUT=StockLayout.h -P StockLayout.cmake
# Reads the form's direct children (one level of "object ... end"); a value it cannot read
# stops the build with the file and line.

if(NOT LAYOUT OR NOT OUTPUT)
  message(FATAL_ERROR "StockLayout.cmake: LAYOUT and OUTPUT must be given")
endif()

file(STRINGS "${LAYOUT}" lines)

# A quoted text value as a C++ UTF-8 string literal: '' is a quote; anything else that is not
# plain quoted text (character codes, concatenation) is refused rather than misread.
function(quoted_text value line_number out)
  if(NOT value MATCHES "^'(([^']|'')*)'$")
    message(FATAL_ERROR "${LAYOUT}:${line_number}: a plain quoted text was expected, not ${value}")
  endif()
  string(REPLACE "''" "'" text "${CMAKE_MATCH_1}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(boolean value line_number out)
  if(value STREQUAL "True")
    set(${out} true PARENT_SCOPE)
  elseif(value STREQUAL "False")
    set(${out} false PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${LAYOUT}:${line_number}: True or False was expected, not ${value}")
  endif()
endfunction()

set(depth 0)
set(rows "")
set(count 0)
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  string(STRIP "${line}" line)
  if(line MATCHES "^(object|inherited|inline) ")
    math(EXPR depth "${depth} + 1")
    if(depth EQUAL 2)
      # A child starts with the defaults its properties are stored against.
      set(start ${line_number})
      foreach(p Left Top Width Height)
        unset(${p})
      endforeach()
      set(FontName "'Tahoma'")
      set(FontHeight -11)
      set(Bold false)
      set(Checked false)
      set(Enabled true)
      set(OnText "'ON'")
      set(OffText "'OFF'")
    endif()
  elseif(line STREQUAL "end")
    if(depth EQUAL 2)
      foreach(p Left Top Width Height)
        if(NOT DEFINED ${p})
          message(FATAL_ERROR "${LAYOUT}:${start}: the control has no ${p}")
        endif()
      endforeach()
      if(Checked)
        set(caption "${OnText}")
      else()
        set(caption "${OffText}")
      endif()
      quoted_text("${caption}" ${start} caption)
      quoted_text("${FontName}" ${start} family)
      string(REGEX REPLACE "^-" "" pixels "${FontHeight}")
      string(APPEND rows "    {${Left}, ${Top}, ${Width}, ${Height}, ${family}, ${pixels}, ${Bold}, ${caption}, ${Checked}, ${Enabled}},\n")
      math(EXPR count "${count} + 1")
    endif()
    math(EXPR depth "${depth} - 1")
  elseif(depth EQUAL 2 AND line MATCHES "^([A-Za-z.]+) = (.*)$")
    set(name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    if(name MATCHES "^(Left|Top|Width|Height)$" OR name STREQUAL "Font.Height")
      if(NOT value MATCHES "^-?[0-9]+$")
        message(FATAL_ERROR "${LAYOUT}:${line_number}: ${name} must be a whole number, not ${value}")
      endif()
      if(name STREQUAL "Font.Height")
        set(FontHeight ${value})
      else()
        set(${name} ${value})
      endif()
    elseif(name STREQUAL "Font.Name")
      set(FontName "${value}")
    elseif(name STREQUAL "Font.Style")
      if(value MATCHES "fsBold")
        set(Bold true)
      else()
        set(Bold false)
      endif()
    elseif(name MATCHES "^(Checked|Enabled)$")
      boolean("${value}" ${line_number} ${name})
    elseif(name MATCHES "^(OnText|OffText)$")
      set(${name} "${value}")
    endif()
  endif()
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "${LAYOUT}: the form has no controls")
endif()

set(content "// Generated from ${LAYOUT} by StockLayout.cmake; do not edit.
#pragma once

#include <array>

namespace StockLayout {

struct TPlace {
    int Left, Top, Width, Height;
    const char* Family;
    int PixelSize;
    bool Bold;
    const char* Caption;
    bool Checked, Enabled;
};

inline constexpr std::array<TPlace, ${count}> Places = {{
${rows}}};

} // namespace StockLayout
")
# Written only when it changed, so the stock program is not rebuilt for nothing.
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
