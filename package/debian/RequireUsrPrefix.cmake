# Read by cpack before it makes packages (CPACK_PROJECT_CONFIG_FILE). A Debian package puts
# its files under /usr, in the folders GNUInstallDirs chose when the project was configured;
# chosen for another prefix (lib rather than lib/<multiarch>), they would put the library and
# the pkg-config and CMake files where Debian's tools do not look for them.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DUOFLIP_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "the Debian packages need a build configured with CMAKE_INSTALL_PREFIX=/usr "
                      "(as the presets do), not ${CPACK_DUOFLIP_INSTALL_PREFIX}")
endif()
