# zo_write_if_changed(<file> <text>): writes <text> to <file> only when the file holds something
# else, so that a generated file keeps its time stamp and nothing that depends on it rebuilds.
function(zo_write_if_changed file text)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()
