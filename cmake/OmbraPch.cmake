# Precompiled Qt headers, shared by every target of the tree.  Parsing the
# Qt headers is most of what compiling one of our files costs, and most
# targets (every test) are a single file, so each target reuses one of two
# precompiled headers instead of making its own:
#   ombra_pch_lib   QtCore and QtNetwork
#   ombra_pch_test  the same and QtTest, for tests (which all link the same
#                   Qt modules, so the macros QtTest looks at agree)
# A target can opt out with the property OMBRA_NO_PCH.
set(OMBRA_PCH_HEADERS <QtCore> <QtNetwork>)

function(ombra_pch_hosts)
  # Written only when its text changes: configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ombra_pch_empty.cpp CONTENT "// precompiled header host\n")
  # The library host defines none of Qt's module macros: a file that uses
  # the header may define more macros than its host, never fewer, and the
  # headers it holds look at none of them.
  add_library(ombra_pch_lib STATIC ${CMAKE_BINARY_DIR}/ombra_pch_empty.cpp)
  foreach(module Core Network)
    get_target_property(dirs Qt5::${module} INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(ombra_pch_lib SYSTEM PRIVATE ${dirs})
  endforeach()
  target_compile_definitions(ombra_pch_lib PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  target_precompile_headers(ombra_pch_lib PRIVATE ${OMBRA_PCH_HEADERS})
  add_library(ombra_pch_test STATIC ${CMAKE_BINARY_DIR}/ombra_pch_empty.cpp)
  target_link_libraries(ombra_pch_test PRIVATE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Test)
  target_precompile_headers(ombra_pch_test PRIVATE ${OMBRA_PCH_HEADERS} <QtTest>)
endfunction()

# Applies the shared header to every C++ target below dir.
function(ombra_apply_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(t MATCHES "^ombra_pch_" OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(skip ${t} OMBRA_NO_PCH)
    if(skip)
      continue()
    endif()
    get_target_property(is_test ${t} OMBRA_TEST)
    # The file that gathers a target's moc output is often empty; loading
    # the header would cost more than it saves.
    get_target_property(bindir ${t} BINARY_DIR)
    set_source_files_properties(${bindir}/${t}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(is_test)
      target_precompile_headers(${t} REUSE_FROM ombra_pch_test)
    else()
      target_precompile_headers(${t} REUSE_FROM ombra_pch_lib)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    ombra_apply_pch(${sub})
  endforeach()
endfunction()
