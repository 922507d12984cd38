# The export table's generator refuses a probe that does not reach the member it is named for, or
# that reaches more than one symbol, so a mistake in src/bridge/msvc_exports.cpp stops the build
# instead of exporting one member under another's name.
#   -DCLANGXX=<clang> -DOBJDUMP=<llvm-objdump> -DINCLUDE=<include dir> -DMSVC_TARGET=<triple>
#   -DGNU_TARGET=<triple> -DSCRIPT=<cmake/msvc_def.cmake> -DWORK=<scratch>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(head "#define ZOVAZARID_UI_STATIC\n#define ZOVAZARID_UI_NO_WINDOWS_H\n#include \"ZOVazaRid_UI.h\"\nextern \"C\" {\n")
set(failed)
set(n 0)
# check(NAME EXPECT BODY [TABLE]): the generator, given a probe of BODY, refuses it saying EXPECT, or
# (with an EXPECT of "") writes a table that matches TABLE, by default one that maps ZoUI_Answer to
# itself.
function(check name expect body)
  set(table "\n    \\?ZoUI_Answer@ZoVazaRidUI@@[A-Z0-9_@]+ = _ZN11ZoVazaRidUI11ZoUI_AnswerEPKciPPc\n")
  if(ARGC GREATER 3)
    set(table "${ARGV3}")
  endif()
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  file(WRITE ${WORK}/probe${n}.cpp "${head}${body}\n}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCLANGXX=${CLANGXX} -DOBJDUMP=${OBJDUMP} -DPROBE=${WORK}/probe${n}.cpp
                          -DINCLUDE=${INCLUDE} -DMSVC_TARGET=${MSVC_TARGET} -DGNU_TARGET=${GNU_TARGET}
                          -DWORK=${WORK} -DOUT=${WORK}/probe${n}.def -P ${SCRIPT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
  if(expect)
    if(rc EQUAL 0 OR NOT flat MATCHES "${expect}")
      message("${name}: not refused with \"${expect}\" (${rc}):\n${out}")
      set(failed ${failed} "${name}" PARENT_SCOPE)
    endif()
  elseif(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/probe${n}.def)
    message("${name}: refused:\n${out}")
    set(failed ${failed} "${name}" PARENT_SCOPE)
  else()
    file(READ ${WORK}/probe${n}.def def)
    if(NOT def MATCHES "${table}")
      message("${name}: the table is not as expected:\n${def}")
      set(failed ${failed} "${name}" PARENT_SCOPE)
    endif()
  endif()
endfunction()
check("another member" "not the member it is named for"
      "void zo_export_Dialog(ZoVazaRidUI* p) { p->ZoUI_Answer(0, 0, 0); }")
check("two members" "more than one symbol"
      "void zo_export_Answer(ZoVazaRidUI* p) { p->ZoUI_Answer(0, 0, 0); p->ZoUI_IsDialog(0); }")
check("another class's destructor" "not the member it is named for"
      "void zo_export_dtor_ZoKeyboardData(ZoVazaRidUI* p) { p->~ZoVazaRidUI(); }")
check("the right member" "" "void zo_export_Answer(ZoVazaRidUI* p) { p->ZoUI_Answer(0, 0, 0); }")
# A member that takes a window handle comes once more under the NO_STRICT mangling (void*), in
# both ABIs, mapped to the same member.
set(modal _ZN17ZoJoystickSetting21ZoUI_Joystick_DoModalEP6HWND__)
check("a window-handle member" "" "void zo_export_DoModal(ZoJoystickSetting* p) { p->ZoUI_Joystick_DoModal(0); }"
      "\n    \\?ZoUI_Joystick_DoModal@ZoJoystickSetting@@[A-Z]+HPE?AUHWND__@@@Z = ${modal}\n    \\?ZoUI_Joystick_DoModal@ZoJoystickSetting@@[A-Z]+HPE?AX@Z = ${modal}\n.*\n    ${modal}\n    _ZN17ZoJoystickSetting21ZoUI_Joystick_DoModalEPv = ${modal}\n")
if(failed)
  message(FATAL_ERROR "export probe checks failed: ${failed}")
endif()
message("export probe checks: ${n} cases")
