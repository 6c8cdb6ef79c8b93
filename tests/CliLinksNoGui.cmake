# Fails when the command line needs the GUI: its ELF NEEDED entries name libQt6Gui or libQt6Widgets.
# Run with -DEXECUTABLE=<tunewright-cli> -DREADELF=<readelf>.
execute_process(COMMAND ${READELF} -d ${EXECUTABLE} OUTPUT_VARIABLE dynamic ERROR_VARIABLE error RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf -d ${EXECUTABLE} failed: ${error}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
# A reading that finds no Qt at all has read the wrong thing, not proven anything.
if(NOT needed MATCHES "libQt6Core")
    message(FATAL_ERROR "no NEEDED entry names libQt6Core:\n${dynamic}")
endif()
if(needed MATCHES "libQt6Gui|libQt6Widgets")
    message(FATAL_ERROR "tunewright-cli needs a GUI library:\n${needed}")
endif()
message(STATUS "tunewright-cli needs: ${needed}")
