# The SDK's examples/ are the named code blocks of docs/integration.md, taken out of it at build
# time, so the guide and the examples are one text (tests/sdk builds and runs them).
set(ZO_GUIDE ${CMAKE_CURRENT_SOURCE_DIR}/docs/integration.md)
set(ZO_EXAMPLES_DIR ${CMAKE_BINARY_DIR}/examples)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/examples.stamp
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cmake/extract_blocks.sh ${ZO_GUIDE} ${ZO_EXAMPLES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/examples.stamp
  DEPENDS ${ZO_GUIDE} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/extract_blocks.sh
  COMMENT "examples from docs/integration.md"
  VERBATIM)
add_custom_target(zo_examples ALL DEPENDS ${CMAKE_BINARY_DIR}/examples.stamp)
