# Builds the Debian package of a build into a scratch folder and checks it: every file the desktop
# needs is in it, its dependencies come from the libraries it links, and lintian (when installed)
# finds no error. Run with -DBUILD_DIR=<build> -DOUT=<scratch> -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb>.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${OUT}/tunewright_*.deb)
if(NOT rc EQUAL 0 OR NOT debs)
    message(FATAL_ERROR "cpack failed: ${out}${err}")
endif()
list(GET debs 0 deb)

execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${deb}")
endif()
foreach(f usr/bin/tunewright usr/bin/tunewright-cli usr/lib/tunewright/tunewright usr/lib/tunewright/tunewright-cli
          "usr/lib/tunewright/67 Setup Data.ini" "usr/lib/tunewright/67 Tunewright Default.kvdef"
          usr/share/applications/tunewright.desktop usr/share/mime/packages/tunewright.xml
          usr/share/icons/hicolor/16x16/apps/tunewright.png usr/share/icons/hicolor/32x32/apps/tunewright.png
          usr/share/icons/hicolor/48x48/apps/tunewright.png usr/share/icons/hicolor/64x64/apps/tunewright.png
          usr/share/icons/hicolor/128x128/apps/tunewright.png usr/share/icons/hicolor/256x256/apps/tunewright.png
          usr/share/icons/hicolor/scalable/apps/tunewright.svg usr/share/man/man1/tunewright-cli.1.gz
          usr/share/doc/tunewright/copyright usr/share/doc/tunewright/changelog.Debian.gz)
    string(FIND "${contents}" " ./${f}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${f}")
    endif()
endforeach()
if(contents MATCHES "Program Settings|Window State")
    message(FATAL_ERROR "the package holds a settings file")
endif()

execute_process(COMMAND ${DPKG_DEB} -f ${deb} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "libqt6widgets6" OR NOT depends MATCHES "libqt6core6")
    message(FATAL_ERROR "dependencies not taken from the linked libraries: ${depends}")
endif()

# The packaged command runs from the unpacked tree and finds the data files beside it.
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${OUT}/root RESULT_VARIABLE rc)
execute_process(COMMAND ${OUT}/root/usr/bin/tunewright-cli validate --mod 1967
    "${OUT}/root/usr/lib/tunewright/67 Tunewright Default.kvdef" RESULT_VARIABLE cli_rc OUTPUT_VARIABLE cli_out)
if(NOT rc EQUAL 0 OR NOT cli_rc EQUAL 0 OR NOT cli_out MATCHES ": ok")
    message(FATAL_ERROR "the packaged tunewright-cli does not run: ${cli_out}")
endif()

find_program(LINTIAN lintian)
if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --fail-on error ${deb} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "lintian: ${out}${err}")
    endif()
else()
    message(STATUS "lintian not installed: not run")
endif()
file(REMOVE_RECURSE ${OUT})
