# Shared code is built once per program that carries its own variant of it.
# Each variant is a static library named <base>_<variant>, compiled from the
# same sources with OMBRA_VARIANT_<VARIANT> defined (and OMBRA_VARIANT set to
# the variant's name as a string), so the code picks its variant at compile
# time.
#
#   ombra_add_variant_library(<base> VARIANTS a b updater tester
#                             SOURCES ... LIBS ... INCLUDES ...)
set(OMBRA_ALL_VARIANTS a b updater tester)

function(ombra_variant_definitions out variant)
  string(TOUPPER "${variant}" up)
  set(${out} "OMBRA_VARIANT_${up}=1;OMBRA_VARIANT=\"${variant}\"" PARENT_SCOPE)
endfunction()

function(ombra_add_variant_library base)
  cmake_parse_arguments(ARG "" "" "VARIANTS;SOURCES;LIBS;INCLUDES" ${ARGN})
  foreach(variant IN LISTS ARG_VARIANTS)
    set(target ${base}_${variant})
    add_library(${target} STATIC ${ARG_SOURCES})
    ombra_variant_definitions(defs ${variant})
    target_compile_definitions(${target} PUBLIC ${defs})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  endforeach()
endfunction()
