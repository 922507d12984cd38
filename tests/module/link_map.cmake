# zo_read_link_map(MAP): reads lld's link map of the DLL into
#   zo_map_objects          every object that brings bytes into the loaded image (debug sections
#                           left out), named as the map names it
#   zo_map_size_<object>    the bytes it brings
#   zo_map_symbols          every symbol the map lists
#   zo_map_unwind           every object whose unwind tables (.eh_frame) went into the image,
#                           whichever output section took them
function(zo_read_link_map map)
  # Output sections start in column 23; input sections, with their object, in column 31.
  file(STRINGS ${map} lines REGEX "^[0-9a-f]+ [0-9a-f]+ +[0-9]+ ")
  set(objects "")
  set(symbols "")
  set(unwind "")
  set(counted FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ [0-9a-f]+ +[0-9]+ ([^ ].*)$")
      # An output section: only what is loaded counts.
      if(CMAKE_MATCH_1 MATCHES "^\\.debug")
        set(counted FALSE)
      else()
        set(counted TRUE)
      endif()
    elseif(line MATCHES "^[0-9a-f]+ ([0-9a-f]+) +[0-9]+         ([^ ].*):\\((.*)\\)$")
      set(object "${CMAKE_MATCH_2}")
      set(input "${CMAKE_MATCH_3}")
      math(EXPR bytes "0x${CMAKE_MATCH_1}")
      if(input STREQUAL ".eh_frame" AND bytes GREATER 0)
        list(APPEND unwind "${object}")
      endif()
      if(counted)
        string(REGEX REPLACE "^.*/" "" object "${object}")
        if(NOT DEFINED size_${object})
          set(size_${object} 0)
          list(APPEND objects "${object}")
        endif()
        math(EXPR size_${object} "${size_${object}} + ${bytes}")
      endif()
    elseif(line MATCHES "^[0-9a-f]+ [0-9a-f]+ +[0-9]+                 ([^ ].*)$")
      list(APPEND symbols "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT objects)
    message(FATAL_ERROR "no objects found in the link map ${map}")
  endif()
  foreach(object IN LISTS objects)
    set(zo_map_size_${object} ${size_${object}} PARENT_SCOPE)
  endforeach()
  set(zo_map_objects "${objects}" PARENT_SCOPE)
  set(zo_map_unwind "${unwind}" PARENT_SCOPE)
  list(REMOVE_DUPLICATES symbols)
  set(zo_map_symbols "${symbols}" PARENT_SCOPE)
endfunction()

# zo_object_part(OBJECT OUT): what OBJECT is, in the terms of the notices: "ours" for the
# module's own objects and resources, "import:<library>.a" for a system DLL's import stub, and
# else the object's name without the run-time build's archive prefix (tlssup.o, _divdi3.o).
function(zo_object_part object out)
  if(object MATCHES "\\.(cpp\\.obj|rc\\.res)$")
    set(part ours)
  elseif(object MATCHES "^lib([a-z0-9]+)(_def)?(h|t|s[0-9]+)\\.o$")
    set(part "import:lib${CMAKE_MATCH_1}.a")
  elseif(object MATCHES "^lib(32|64)_lib[a-z0-9_]+_a-(.+)$")
    set(part "${CMAKE_MATCH_2}")
  else()
    set(part "${object}")
  endif()
  set(${out} "${part}" PARENT_SCOPE)
endfunction()
