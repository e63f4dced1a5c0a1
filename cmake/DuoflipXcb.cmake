# libxcb and its XKB part, the X11 libraries Qt's own X11 platform uses, as the imported
# target PkgConfig::DUOFLIP_XCB (DUOFLIP_XCB_FOUND says whether they were found). The build
# looks for them here to decide on X11 support; an installed static library, which leaves
# linking them to its hosts, looks for them again through the same file.
include_guard(DIRECTORY)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(DUOFLIP_XCB QUIET IMPORTED_TARGET xcb xcb-xkb)
endif()
