# ombra_add_test(<name> SOURCES ... LIBS ... [LABELS ...])
# A Qt Test executable registered with CTest.  Tests must not depend on the
# user's environment: the platform variables are cleared, and each test sets
# its own sysroot through tests/support.  A test that forgets to still lands
# in a harmless folder of the build tree, with an empty tools folder, so it
# can neither touch the host's board paths nor run a real tool.
set(OMBRA_TEST_FALLBACK_ROOT ${CMAKE_BINARY_DIR}/test-fallback/sysroot)
set(OMBRA_TEST_NO_TOOLS ${CMAKE_BINARY_DIR}/test-fallback/no-tools)
file(MAKE_DIRECTORY ${OMBRA_TEST_FALLBACK_ROOT} ${OMBRA_TEST_NO_TOOLS})
function(ombra_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Every test links the same Qt modules, so that they can share one
  # precompiled header (cmake/OmbraPch.cmake).
  target_link_libraries(${name} PRIVATE test_support Qt5::Test Qt5::Widgets Qt5::Network ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES OMBRA_TEST ON)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "OMBRA_SYSROOT=${OMBRA_TEST_FALLBACK_ROOT};OMBRA_TOOLS=${OMBRA_TEST_NO_TOOLS};OMBRA_CAMERA_HOST=;OMBRA_CAMERA_PORTS=;OMBRA_LOCAL_PORTS=")
endfunction()

# ombra_widget_test_platform(<name>)
# Runs a widget test on Qt's offscreen platform: windows, focus and keys of
# its own, untouched by other tests that share the Xvfb display.  Not for
# tests that draw with OpenGL.
function(ombra_widget_test_platform name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
