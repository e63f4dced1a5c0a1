# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack gives every
# package with a shared library under /usr/lib a postinst and a postrm that call ldconfig, and
# has no setting to leave them out. Debian's library packages activate dpkg's ldconfig trigger
# instead (the triggers file beside this one), which runs ldconfig once after all the packages
# of a dpkg run are in place. A package that carries the trigger is rebuilt here without those
# two scripts; its files and the rest of its control information stay as they are. A script
# that does more than call ldconfig is not CPack's and is left alone.
find_program(DPKG_DEB dpkg-deb REQUIRED)

function(duoflip_only_calls_ldconfig script out_var)
  file(STRINGS ${script} lines)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(|#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|\tldconfig|fi)$")
      set(${out_var} FALSE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} TRUE PARENT_SCOPE)
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/unpacked)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  if(EXISTS ${tree}/DEBIAN/triggers)
    foreach(script IN ITEMS postinst postrm)
      if(EXISTS ${tree}/DEBIAN/${script})
        duoflip_only_calls_ldconfig(${tree}/DEBIAN/${script} generated)
        if(generated)
          file(REMOVE ${tree}/DEBIAN/${script})
        endif()
      endif()
    endforeach()
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${tree} ${deb} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
