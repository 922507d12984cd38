# cmake -DDLL=<dll> -DDEBUG_FILE=<its symbols file> -DSTRIP=<strip> -DOBJCOPY=<objcopy>
#       -DOBJDUMP=<objdump> -P strip_dll.cmake
# Keeps the DLL as linked in DEBUG_FILE, then strips the DLL and gives it the debug link. strip
# and objcopy write a PE time stamp of their own, the time of the run (or SOURCE_DATE_EPOCH): set
# to the linker's, which is a hash of the contents (-Brepro), the stripped DLL keeps it, so two
# builds of the same sources give the same bytes and a symbol server still tells builds apart.
get_filename_component(dir ${DLL} DIRECTORY)
get_filename_component(debug_name ${DEBUG_FILE} NAME)
file(COPY_FILE ${DLL} ${DEBUG_FILE})
execute_process(COMMAND ${OBJDUMP} -p ${DEBUG_FILE} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT headers MATCHES "\nTime/Date[ \t]+([0-9a-f]+)")
  message(FATAL_ERROR "${OBJDUMP} shows no time stamp for ${DEBUG_FILE}")
endif()
math(EXPR stamp "0x${CMAKE_MATCH_1}")
set(ENV{SOURCE_DATE_EPOCH} ${stamp})
execute_process(COMMAND ${STRIP} --strip-all ${DLL} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJCOPY} --add-gnu-debuglink=${debug_name} ${DLL} WORKING_DIRECTORY ${dir}
                COMMAND_ERROR_IS_FATAL ANY)
