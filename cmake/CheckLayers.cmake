# Fails when a folder of src/ includes a folder of its own layer or of a higher one.
# Layers, lowest first:
#   base (plain text helpers), lang (the program's languages)
#   expr, surface
#   plot
#   curves, games, export
#   doc
#   cli, shell
# Run as: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P CheckLayers.cmake
set(layer_base 0)
set(layer_lang 0)
set(layer_expr 1)
set(layer_surface 1)
set(layer_plot 2)
set(layer_curves 3)
set(layer_games 3)
set(layer_export 3)
set(layer_doc 4)
set(layer_cli 5)
set(layer_shell 5)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[a-z]+/" folder "${source}")
  if(NOT folder)
    continue()  # main.cpp sits above every layer
  endif()
  string(REPLACE "/" "" folder "${folder}")
  if(NOT DEFINED layer_${folder})
    list(APPEND violations "${source}: the folder ${folder}/ has no place in the layers")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
    if(target STREQUAL folder OR NOT DEFINED layer_${target})
      continue()
    endif()
    if(NOT layer_${target} LESS layer_${folder})
      list(APPEND violations "${source} includes ${target}/ (layer ${layer_${target}} from layer ${layer_${folder}})")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
