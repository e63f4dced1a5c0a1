# DUOFLIP_X11: whether the controls use X11 directly (detectable auto-repeat through libxcb).
# On by default where Qt has its X11 platform and the xcb development files are found, off
# elsewhere (Windows, macOS, a Qt built without X11, a machine without the files); configuring
# says which in one line. Asked for where it cannot be built, it stops the configuration.
include(${CMAKE_CURRENT_LIST_DIR}/DuoflipXcb.cmake)

unset(DUOFLIP_X11_MISSING)
if(NOT QT_FEATURE_xcb)
  set(DUOFLIP_X11_MISSING "Qt ${Qt6_VERSION} was built without its X11 platform (xcb)")
elseif(NOT DUOFLIP_XCB_FOUND)
  set(DUOFLIP_X11_MISSING "pkg-config finds no xcb and xcb-xkb development files (Debian: libxcb1-dev libxcb-xkb-dev)")
endif()
if(DEFINED DUOFLIP_X11_MISSING)
  set(DUOFLIP_X11_DEFAULT OFF)
else()
  set(DUOFLIP_X11_DEFAULT ON)
endif()
option(DUOFLIP_X11 "Use X11 directly where the program runs on it (needs Qt's X11 platform and libxcb)" ${DUOFLIP_X11_DEFAULT})

if(DUOFLIP_X11 AND DEFINED DUOFLIP_X11_MISSING)
  message(FATAL_ERROR "DUOFLIP_X11 is ON, but ${DUOFLIP_X11_MISSING}; install them or configure with -DDUOFLIP_X11=OFF")
elseif(DUOFLIP_X11)
  message(STATUS "Duoflip: X11 support on (Qt's xcb platform, libxcb ${DUOFLIP_XCB_xcb_VERSION})")
elseif(DEFINED DUOFLIP_X11_MISSING)
  message(STATUS "Duoflip: X11 support off: ${DUOFLIP_X11_MISSING}")
else()
  message(STATUS "Duoflip: X11 support off: DUOFLIP_X11 is OFF")
endif()

# What the sources see of it: config-duoflip.h, through the target duoflip_config.
set(DUOFLIP_HAVE_X11 ${DUOFLIP_X11})
configure_file(${CMAKE_CURRENT_LIST_DIR}/config-duoflip.h.in ${PROJECT_BINARY_DIR}/config/config-duoflip.h)
add_library(duoflip_config INTERFACE)
target_include_directories(duoflip_config INTERFACE ${PROJECT_BINARY_DIR}/config)
