# Libraries and programs are built as unity builds: the sources of a target
# are compiled eight at a time as one file, so the Qt headers that dominate
# each file's compile time are read once per eight files (the sanitizer
# build of the libraries and programs compiles in a quarter of the time).
# Tests are single files and are left alone (ombra_add_test).
#
# ombra_no_unity(<file>...)  or  ombra_no_unity(TARGET <target>)
# Compiles these sources of the current folder on their own, outside the
# unity files: they define names with internal linkage that a sibling
# source of the same target defines too, or classes holding members of
# such types, which a shared unity file would not accept.  With TARGET, a
# whole target is built file by file: the menus, whose every source holds
# its own tables under the same names.
option(OMBRA_UNITY_BUILD "Compile the sources of each library and program together, eight at a time" ON)
if(OMBRA_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

function(ombra_no_unity)
  if(ARGV0 STREQUAL "TARGET")
    set_target_properties(${ARGV1} PROPERTIES UNITY_BUILD OFF)
  else()
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
