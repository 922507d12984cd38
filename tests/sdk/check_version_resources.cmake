# The module and the host program carry the one version in their version resources, as the
# operator's Explorer shows them, and the commit they were built from: "<version>.0 (<commit>)", with
# "-dirty" after the commit when the tree had changes.
#   -DFILES=<dll;exe> -DVERSION=<major.minor.patch> -DSOURCE=<source tree> -DTRIPLE=<mingw triple>
find_program(GIT git)
set(commit unknown)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --short=12 HEAD OUTPUT_VARIABLE head
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    set(commit ${head})
  endif()
endif()
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  # The version resource's texts are UTF-16.
  execute_process(COMMAND ${TRIPLE}-strings -el ${file} OUTPUT_VARIABLE texts RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strings failed on ${file}")
  endif()
  string(REPLACE "." "\\." version "${VERSION}")
  foreach(pattern "FileVersion\n${version}\\.0 \\(${commit}(-dirty)?\\)\n"
                  "ProductVersion\n${version}\\.0 \\(${commit}(-dirty)?\\)\n" "OriginalFilename\n${name}\n")
    if(NOT texts MATCHES "${pattern}")
      string(REPLACE "\n" " " shown "${pattern}")
      message(FATAL_ERROR "${name} has no version resource value ${shown}:\n${texts}")
    endif()
  endforeach()
  message("${name}: version ${VERSION}.0, commit ${commit}")
endforeach()
