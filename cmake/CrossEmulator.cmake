# A cross build runs its own programs on the machine that builds it: the form tool and the
# icon maker at build time, the suites under CTest. For Windows that is Wine, through
# cmake/wine-run.sh, which finds Qt's DLLs (of the Qt built against) and mingw-w64's run-time
# libraries for them; CMake puts the emulator before every command and test that runs one of
# the project's executables. A build with its own CMAKE_CROSSCOMPILING_EMULATOR keeps it.
if(NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
if(WIN32)
  find_program(DUOFLIP_WINE wine)
  if(DUOFLIP_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    message(STATUS "Duoflip: the build's Windows programs run here under Wine (${DUOFLIP_WINE})")
    return()
  endif()
endif()
if(DUOFLIP_BUILD_PROGRAMS OR DUOFLIP_BUILD_TESTS)
  message(FATAL_ERROR "Cross-compiling for ${CMAKE_SYSTEM_NAME}, the build runs its own form tool and the tests "
                      "run its programs, which needs CMAKE_CROSSCOMPILING_EMULATOR (for Windows: Wine, which "
                      "scripts/setup-windows.sh installs); or configure with -DDUOFLIP_BUILD_PROGRAMS=OFF "
                      "-DDUOFLIP_BUILD_TESTS=OFF for the library alone")
endif()
