# Run after each build of a window test program: asks it for its test classes and writes the
# ctest file that runs each class as its own test, <NAME>.<Class>, so ctest -j runs them side by
# side and a failure names its class.
#   cmake -DPROGRAM=... -DNAME=... -DLABEL=... -DOUT=... -P class_tests.cmake
execute_process(COMMAND ${PROGRAM} --list-classes OUTPUT_VARIABLE classes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list-classes failed: ${status}")
endif()
string(REPLACE "\n" ";" classes "${classes}")
set(text "")
foreach(class IN LISTS classes)
  if(class STREQUAL "")
    continue()
  endif()
  string(APPEND text "add_test([=[${NAME}.${class}]=] [=[${PROGRAM}]=] [=[${class}]=])\n")
  string(APPEND text "set_tests_properties([=[${NAME}.${class}]=] PROPERTIES LABELS ${LABEL} "
                     "ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600)\n")
endforeach()
file(WRITE ${OUT} "${text}")
