# The module and the host program carry the one version in their version resources, as the
# operator's Explorer shows them.  -DFILES=<dll;exe> -DVERSION=<major.minor.patch> -DTRIPLE=<mingw triple>
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  # The version resource's texts are UTF-16.
  execute_process(COMMAND ${TRIPLE}-strings -el ${file} OUTPUT_VARIABLE texts RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strings failed on ${file}")
  endif()
  foreach(pair "FileVersion\n${VERSION}.0\n" "ProductVersion\n${VERSION}.0\n" "OriginalFilename\n${name}\n")
    string(FIND "${texts}" "${pair}" at)
    if(at LESS 0)
      string(REPLACE "\n" " = " shown "${pair}")
      message(FATAL_ERROR "${name} has no version resource value ${shown}:\n${texts}")
    endif()
  endforeach()
  message("${name}: version ${VERSION}.0")
endforeach()
