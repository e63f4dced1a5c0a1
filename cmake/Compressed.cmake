# duoflip_compressed(SOURCE OUT_VAR [FOR TARGET]): compresses SOURCE at build time into the
# build folder and sets OUT_VAR to the compressed file (SOURCE's name with .gz), for installing
# as manual pages and the Debian packages' changelog are read. FOR: made whenever TARGET is,
# since it installs with it (also from a build of chosen targets only).
# gzip -9n: the strongest compression, which Debian's checker expects, and no name or time in
# the header, so that the same source always compresses to the same bytes. gzip is looked for
# only when something is compressed: a host that builds just the library needs none.
function(duoflip_compressed source out_var)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "FOR" "")
  find_program(DUOFLIP_GZIP gzip REQUIRED)
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${DUOFLIP_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "compressed_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  if(ARG_FOR)
    add_dependencies(${ARG_FOR} ${target})
  endif()
  set(${out_var} ${copy}.gz PARENT_SCOPE)
endfunction()
