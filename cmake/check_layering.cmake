# Checks that every #include under core/ goes down the layers, never up or sideways
# except along the few one-way paths below. Run by CTest as core_layering:
#   cmake -DCORE_DIR=<core folder> -P check_layering.cmake
# Each layer may include its own folder and every folder of a lower layer.

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first; folders in one layer are separated by commas.
set(layers
  "platform"
  "store"
  "file"
  "prompts"
  "print"
  "forms"
  "setup,scoring,schedule,reports"
  "sheets"
  "shell"
)
# Within one layer only these one-way paths are allowed: "from>to".
set(sideways
  "setup>scoring"
  "setup>schedule"
  "setup>reports"
  "scoring>schedule"
  "schedule>reports"
)

if(NOT CORE_DIR)
  message(FATAL_ERROR "check_layering: give -DCORE_DIR=<core folder>")
endif()

# folder -> layer number
set(index 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(level_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
set(problems "")
set(checked 0)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(NOT DEFINED level_${from})
    string(APPEND problems "  core/${source}: the folder '${from}' has no layer; add it to cmake/check_layering.cmake\n")
    continue()
  endif()
  file(STRINGS "${CORE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included MATCHES "/")
      continue()  # a file of the same folder
    endif()
    string(REGEX MATCH "^[^/]+" to "${included}")
    math(EXPR checked "${checked} + 1")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED level_${to})
      string(APPEND problems "  core/${source}: includes \"${included}\" from '${to}', which is no folder of core\n")
    elseif(level_${to} GREATER level_${from})
      string(APPEND problems
        "  core/${source}: includes \"${included}\": '${from}' may not include '${to}', a higher layer\n")
    elseif(level_${to} EQUAL level_${from} AND NOT "${from}>${to}" IN_LIST sideways)
      string(APPEND problems
        "  core/${source}: includes \"${included}\": '${from}' and '${to}' are one layer; only ${sideways} are allowed\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "core/ includes against the layers (lowest first: ${layers}):\n${problems}")
endif()
message(STATUS "core layering: ${checked} includes between folders checked, all go down the layers")
