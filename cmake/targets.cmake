# What all targets have in common: language, warnings, caching and the precompiled Qt headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Declarations are written with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH QT_NO_KEYWORDS)

if(QUORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1")
  # With the instrumentation in the way, GCC sees uninitialised members in every std::variant.
  add_compile_options(-Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Precompiles the common Qt headers, and those named, for the targets of this folder and the folders below.
macro(quorvane_precompile target)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  target_precompile_headers(${target} PRIVATE
    <QApplication> <QBoxLayout> <QComboBox> <QDateTime> <QDialog> <QDir> <QLabel> <QLineEdit> <QPushButton>
    <QTableView> <functional> <memory> <optional> <span> <variant> ${ARGN})
  set(QUORVANE_PRECOMPILED ${target})
endmacro()
quorvane_precompile(quorvane_precompiled)

# Gives `target` every source below the current folder, except the files named after it.
function(quorvane_folder_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  list(REMOVE_ITEM sources ${ARGN} "")
  target_sources(${target} PRIVATE ${sources})
  # Left alone, moc overlooks a header that is new since its last run.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  target_precompile_headers(${target} REUSE_FROM ${QUORVANE_PRECOMPILED})
endfunction()

# One layer: the current folder as the library quorvane_<name>, on top of the libraries it USES.
function(quorvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;EXCEPT")
  add_library(quorvane_${name} STATIC)
  quorvane_folder_sources(quorvane_${name} ${layer_EXCEPT})
  target_include_directories(quorvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quorvane_${name} PUBLIC ${layer_USES})
endfunction()
