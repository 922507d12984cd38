# cmake -DWINE_RUN=<wine-run> -DEXE=<crash_host.exe> -P crash_ends.cmake: a program that crashes in
# the test prefix ends at once with its exception's code, instead of waiting for a debugger
# (scripts/lib/prefix.sh turns Wine's crash debugger off). Wine exits with the code's low byte:
# 5 for an access violation (0xC0000005).
execute_process(COMMAND ${WINE_RUN} ${EXE} TIMEOUT 30 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the crashed program did not end within 30 s (${rc}): a crash debugger waits\n${out}")
endif()
if(NOT rc EQUAL 5)
  message(FATAL_ERROR "the crashed program ended with ${rc}, not the access violation's 5\n${out}")
endif()
message("crashed and ended with exit code ${rc}")
