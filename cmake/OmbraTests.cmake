# ombra_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [COST n])
# A Qt Test executable registered with CTest.  A test that needs a display
# (an X server, OpenGL, window focus) carries the label "display".  A test
# of code whose behaviour can depend on the processor (byte and register
# layouts, word sizes, char signedness, the FFmpeg and JSON parsers' own
# code per architecture, TLS, processes and sockets under the emulator)
# carries the label "board": the board's build (scripts/test cross) builds
# those tests for armhf and runs them under the emulator with Qt's
# display-free platform, and builds no other test.  Tests that start one of
# our own programs put the emulator command named by OMBRA_EMULATOR (empty
# on a native build; words separated by spaces) in front of it.  Tests must
# not depend on the user's environment: the platform variables are cleared,
# and each test sets its own sysroot through tests/support.  A test that
# forgets to still lands in a harmless folder of the build tree, with an
# empty tools folder, so it can neither touch the host's board paths nor
# run a real tool.
set(OMBRA_TEST_FALLBACK_ROOT ${CMAKE_BINARY_DIR}/test-fallback/sysroot)
set(OMBRA_TEST_NO_TOOLS ${CMAKE_BINARY_DIR}/test-fallback/no-tools)
file(MAKE_DIRECTORY ${OMBRA_TEST_FALLBACK_ROOT} ${OMBRA_TEST_NO_TOOLS})
# Under the emulator each test program gets tests/support/emulator_shim.cpp
# preloaded, so that QProcess keeps its children's exit status there.
set(OMBRA_TEST_EMULATOR "")
set(OMBRA_TEST_EMULATOR_COMMAND "")
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  add_library(ombra_emulator_shim SHARED ${PROJECT_SOURCE_DIR}/tests/support/emulator_shim.cpp)
  set_target_properties(ombra_emulator_shim PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-fallback)
  target_link_libraries(ombra_emulator_shim PRIVATE ${CMAKE_DL_LIBS})
  set(OMBRA_TEST_EMULATOR_COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
    -E LD_PRELOAD=${CMAKE_BINARY_DIR}/test-fallback/libombra_emulator_shim.so)
  list(JOIN OMBRA_TEST_EMULATOR_COMMAND " " OMBRA_TEST_EMULATOR)
endif()
# The longest tests start first, so that a run on a two-core machine does
# not end waiting for one long test begun last: CTest starts tests in
# descending order of cost, and a fresh clone has no costs measured by CTest
# yet.  Seconds of a sanitizer run on a loaded machine; any test not named
# here costs 0.
set(OMBRA_TEST_COSTS tst_remote_ui_b_shell=550 tst_remote_ui_a_tour=475
  tst_remote_ui_b_camera_events=200 tst_menu_contract=200 tst_preview_widget=185
  tst_playback_video_input=175 tst_wifi_pages=150 tst_hero3_menus=125 tst_main_widget=120
  tst_remote_ui_b_network=120 tst_playback_video=100 tst_update_run=95 tst_preview_live_faults=85
  tst_playback_thumbnail=80 tst_preview_live=70 tst_gl_renderer_paint=70
  tst_remote_ui_b_services=70 tst_hero4_menus=70 run_remote_ui_b=65 tst_kv_thumbnail=65
  tst_hero4_video_setting=60 tst_gl_renderer_input=60 tst_wifi_connect_b=60 tst_hero4_shot_menus=60
  tst_playback_gallery=60 tst_update_rollback=55 tst_playback_photo=55 tst_remote_ui_b_live=50
  tst_remote_ui_b_screens=50 tst_media_catalogue_a=115 tst_media_catalogue_b=95
  tst_hero4_multi_menu=30 tst_msg_popup_delete=26 tst_quick_menus=25 tst_hero4_gallery_b=25)

# ombra_cost_of(<name> <variable>)
# The test's cost from OMBRA_TEST_COSTS, or 0.
function(ombra_cost_of name variable)
  set(cost 0)
  foreach(entry ${OMBRA_TEST_COSTS})
    if(entry MATCHES "^${name}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${variable} ${cost} PARENT_SCOPE)
endfunction()

# ombra_test_cost(<name>)
# Gives a test that ombra_add_test did not make its cost and a time-out of
# at least five times that cost (see ombra_add_test).
function(ombra_test_cost name)
  ombra_cost_of(${name} cost)
  if(cost GREATER 0)
    get_test_property(${name} TIMEOUT timeout)
    math(EXPR floor "${cost} * 5")
    if(NOT timeout OR timeout LESS floor)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${floor})
    endif()
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
endfunction()

function(ombra_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  # Under the sanitizers the code under test carries both of them and its
  # line tables; the test's own source, which only drives it, is compiled
  # with AddressSanitizer alone and without debug information.  That takes
  # a third less time, and the test sources are most of what the build
  # compiles; a failed check names its line through QTest all the same.
  if(OMBRA_SANITIZE)
    target_compile_options(${name} PRIVATE -g0 -fno-sanitize=undefined)
    # A program's own source compiled into a test keeps both, as in its
    # library.
    foreach(source ${ARG_SOURCES})
      if(source MATCHES "^${PROJECT_SOURCE_DIR}/(src|kv_updater|kv_tester|tools)/.*\\.cpp$")
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "-g1;-fsanitize=undefined")
      endif()
    endforeach()
  endif()
  target_link_libraries(${name} PRIVATE test_support test_picture_cache Qt5::Test Qt5::Widgets Qt5::Network
    ${ARG_LIBS})
  if(OMBRA_TEST_EMULATOR_COMMAND)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${OMBRA_TEST_EMULATOR_COMMAND}")
    add_dependencies(${name} ombra_emulator_shim)
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
  else()
    # On the host each test gets an X server of its own: parallel tests on
    # one display steal each other's focus.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/own_display $<TARGET_FILE:${name}>)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # A long test's time-out is at least five times its cost: on a two-core
  # machine running three tests at once, under other load, a test takes a
  # few times its usual seconds, and the time-out is there to end a test
  # that hangs, not one that is slow.
  if(NOT ARG_COST)
    ombra_cost_of(${name} ARG_COST)
  endif()
  math(EXPR floor "${ARG_COST} * 5")
  if(ARG_TIMEOUT LESS floor)
    set(ARG_TIMEOUT ${floor})
  endif()
  # Emulated, a test runs several times slower.
  if(OMBRA_TEST_EMULATOR_COMMAND)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
  endif()
  # Qt Test's own watchdog ends a test function after five minutes, timed
  # from the start of a function it saw begin: on a loaded machine its
  # thread can miss the end of one function and the start of the next, and
  # it then ends a test whose functions each took seconds.  CTest's time-out
  # bounds the whole program; the watchdog is set beyond it.
  math(EXPR watchdog_ms "(${ARG_TIMEOUT} + 60) * 1000")
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "OMBRA_SYSROOT=${OMBRA_TEST_FALLBACK_ROOT};OMBRA_TOOLS=${OMBRA_TEST_NO_TOOLS};OMBRA_CAMERA_HOST=;OMBRA_CAMERA_PORTS=;OMBRA_LOCAL_PORTS=;OMBRA_EMULATOR=${OMBRA_TEST_EMULATOR};QTEST_FUNCTION_TIMEOUT=${watchdog_ms}")
  if(ARG_COST GREATER 0)
    set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
  endif()
  if("display" IN_LIST ARG_LABELS)
    ombra_display_test(${name})
  endif()
  if("board" IN_LIST ARG_LABELS)
    ombra_board_test(${name})
  endif()
endfunction()

# ombra_board_test(<name>...)
# Gives tests the label "board": the board's build builds and runs them.
function(ombra_board_test)
  foreach(name ${ARGN})
    get_test_property(${name} LABELS labels)
    if(NOT "board" IN_LIST labels)
      set_property(TEST ${name} APPEND PROPERTY LABELS board)
    endif()
    if(CMAKE_CROSSCOMPILING)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL OFF)
    endif()
  endforeach()
endfunction()

# ombra_widget_test_platform(<name>)
# Runs a widget test on Qt's offscreen platform: windows, focus and keys of
# its own, untouched by other tests that share the Xvfb display.  Not for
# tests that draw with OpenGL.
function(ombra_widget_test_platform name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# ombra_display_test(<name>...)
# Marks tests that need a display (an X server, OpenGL, window focus) with
# the label "display".  Such a test can never carry the label "board".
function(ombra_display_test)
  foreach(name ${ARGN})
    set_property(TEST ${name} APPEND PROPERTY LABELS display)
  endforeach()
endfunction()
