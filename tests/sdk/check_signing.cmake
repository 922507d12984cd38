# The package step signs the DLL and the host program when given a certificate and key: with a
# throw-away certificate made here, each signature verifies, a signed file changed afterwards
# does not, the signed host program loads the signed DLL and calls it, and the signed DLL still
# names the PDB built with it (the same GUID and age).
#   -DBUILD=<build> -DSOURCE=<tree> -DWORK=<scratch> -DWINE_RUN=<wine-run> -DREADOBJ=<llvm-readobj>
#   -DPDBUTIL=<llvm-pdbutil> -DPERL=<perl> -DARCH=<x86|x64>
find_program(OPENSSL openssl REQUIRED)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(${OPENSSL} req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2
    -subj "/CN=ZOVazaRid_UI test signing" -addext "extendedKeyUsage=codeSigning")
run(${CMAKE_COMMAND} -DBUILD=${BUILD} -DNAME=signed -DARCH=${ARCH} -DOUT=${WORK} -DSOURCE=${SOURCE}
    -DSIGN_CERT=${WORK}/cert.pem -DSIGN_KEY=${WORK}/key.pem -P ${SOURCE}/cmake/package.cmake)
run(${CMAKE_COMMAND} -E tar xf signed.zip)
set(bin ${WORK}/signed/bin/${ARCH})

foreach(file ZOVazaRid_UI.dll zovazarid-host.exe)
  run(${OSSLSIGNCODE} verify -CAfile cert.pem -in ${bin}/${file})
  if(NOT out MATCHES "Signature verification: ok")
    message(FATAL_ERROR "${file}: the signature does not verify:\n${out}")
  endif()
endforeach()

# One byte of the code changed after signing: the signature no longer verifies.
file(COPY_FILE ${bin}/ZOVazaRid_UI.dll ${WORK}/changed.dll)
file(SIZE ${WORK}/changed.dll size)
math(EXPR at "${size} / 4")
file(WRITE ${WORK}/flip.pl "open(my \$f, '+<:raw', \$ARGV[0]) or die; seek(\$f, \$ARGV[1], 0);
read(\$f, my \$c, 1); seek(\$f, \$ARGV[1], 0); print \$f chr(ord(\$c) ^ 1); close(\$f) or die;\n")
run(${PERL} ${WORK}/flip.pl ${WORK}/changed.dll ${at})
execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile cert.pem -in changed.dll WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "a signed DLL changed afterwards still verifies:\n${out}")
endif()

# The signed host program loads the signed DLL and reads the function-key table through it.
run(${WINE_RUN} ${bin}/zovazarid-host.exe keys --dll ${bin}/ZOVazaRid_UI.dll)
if(NOT out MATCHES "function-key table: 8 sets")
  message(FATAL_ERROR "the signed DLL did not serve the host program:\n${out}")
endif()

# The PDB's GUID and age, as the signed DLL's debug directory names them.
run(${READOBJ} --coff-debug-directory ${bin}/ZOVazaRid_UI.dll)
if(NOT out MATCHES "PDBGUID: \\(([0-9A-F ]+)\\)[^\n]*\n *PDBAge: ([0-9]+)")
  message(FATAL_ERROR "the signed DLL names no PDB:\n${out}")
endif()
set(age ${CMAKE_MATCH_2})
string(REPLACE " " ";" b "${CMAKE_MATCH_1}")
list(GET b 0 b0)
list(GET b 1 b1)
list(GET b 2 b2)
list(GET b 3 b3)
list(GET b 4 b4)
list(GET b 5 b5)
list(GET b 6 b6)
list(GET b 7 b7)
list(SUBLIST b 8 8 last)
list(JOIN last "" last)
set(guid "{${b3}${b2}${b1}${b0}-${b5}${b4}-${b7}${b6}-")
list(SUBLIST b 8 2 d4a)
list(SUBLIST b 10 6 d4b)
list(JOIN d4a "" d4a)
list(JOIN d4b "" d4b)
string(APPEND guid "${d4a}-${d4b}}")
run(${PDBUTIL} dump -summary ${bin}/ZOVazaRid_UI.pdb)
if(NOT out MATCHES "Age: ${age}\n" OR NOT out MATCHES "GUID: ${guid}")
  message(FATAL_ERROR "the signed DLL names PDB ${guid} age ${age}, the PDB beside it is:\n${out}")
endif()
message("signed DLL and host program verify; the DLL loads and names its PDB ${guid}")
