# One static library per source folder; the folder's .cpp files are picked up on their own so that
# adding a file never means editing a shared list. Mutually dependent window-level libraries are allowed
# (CMake repeats static libraries on the link line).
function(tw_module name)
    cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tw_${name} STATIC ${sources})
    target_include_directories(tw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tw_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${M_DEPS})
    if(MSVC)
        target_compile_options(tw_${name} PRIVATE /W4)
    else()
        target_compile_options(tw_${name} PRIVATE -Wall -Wextra)
    endif()
    # A folder may hold only headers while its first sources are written.
    set_target_properties(tw_${name} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
