# Runs the overrunning tests with a bound of BOUND seconds and checks that the watchdog failed
# each in time, naming the window that was left open, and that the tests after a closed window
# still ran; then that wine-run's own bound ends a program that has no watchdog to end it.
#   -DWINE_RUN=... -DEXE=overrun_test.exe -DBOUND=3
string(TIMESTAMP started "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZO_TEST_BOUND=${BOUND} ${WINE_RUN} ${EXE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
message("${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the overrunning tests passed")
endif()
# Three bounds, the grace before the process is ended, and Wine's start.
math(EXPR limit "3 * ${BOUND} + 5 + 20")
if(took GREATER limit)
  message(FATAL_ERROR "the overrunning tests took ${took} s, more than ${limit} s")
endif()
foreach(expected
    "Overrun.HotKeyDialogThatNobodyCloses still runs after ${BOUND} s\n  shows a window: class \"#32770\", title \"Hot-Key Einstellungen\", made by ZOVazaRid_UI.dll"
    "FAILED  \\] Overrun.HotKeyDialogThatNobodyCloses"
    "Overrun.MessageBoxThatNobodyAnswers still runs after ${BOUND} s\n  shows a window: class \"#32770\", title \"Stand-in\""
    "FAILED  \\] Overrun.MessageBoxThatNobodyAnswers"
    "Overrun.BusyWithNoWindow still runs after ${BOUND} s, with no window shown"
    "watchdog: Overrun.BusyWithNoWindow did not end 5 s after its windows were asked to close; ending the process")
  if(NOT "${out}${err}" MATCHES "${expected}")
    message(FATAL_ERROR "missing from the output: ${expected}")
  endif()
endforeach()
message("the watchdog ended the three tests in ${took} s")

# A program that outlives wine-run's own bound is ended by wine-run, before ctest's time-out.
string(TIMESTAMP started "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZO_TEST_BOUND=1000 ZO_RUN_BOUND=${BOUND}
                        ${WINE_RUN} ${EXE} --gtest_filter=Overrun.BusyWithNoWindow
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
message("${out}${err}")
math(EXPR limit "${BOUND} + 5 + 20")
if(rc EQUAL 0 OR took GREATER limit OR NOT "${out}${err}" MATCHES "still ran after ${BOUND} s; ended")
  message(FATAL_ERROR "wine-run did not end the program after ${BOUND} s (exit ${rc}, ${took} s)")
endif()
message("wine-run ended the program in ${took} s")
