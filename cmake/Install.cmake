# `cmake --install <build> --prefix <prefix>` puts a complete program directory under
# <prefix>/lib/tunewright (the executables with their data files and default setups beside them, as the
# programs expect), the commands <prefix>/bin/tunewright and <prefix>/bin/tunewright-cli, a desktop entry
# that opens setup files, their file type, the icons, the command line's manual page and bash completion,
# and the licence. The program writes its settings file beside its
# executable, so install under a prefix the user can write to (~/.local).
include(GNUInstallDirs)
set(TW_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tunewright)

install(TARGETS tunewright tunewright-cli RUNTIME DESTINATION ${TW_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${TW_PROGRAM_DIR}/ DESTINATION ${TW_INSTALL_PROGRAM_DIR}
    FILES_MATCHING PATTERN "*.ini" PATTERN "*.kvdef"
    PATTERN "Tunewright Program Settings.ini" EXCLUDE PATTERN "Tunewright Window State.ini" EXCLUDE)
install(CODE "
    set(TW_INSTALL_PROGRAM_DIR \"${TW_INSTALL_PROGRAM_DIR}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    foreach(command tunewright tunewright-cli)
        file(CREATE_LINK ../${TW_INSTALL_PROGRAM_DIR}/\${command}
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${command}\" SYMBOLIC)
    endforeach()
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/tunewright.desktop.in\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tunewright.desktop\" @ONLY)
")
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/tunewright.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tunewright.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TW_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
set(TW_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tunewright)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${TW_INSTALL_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/changelog DESTINATION ${TW_INSTALL_DOC_DIR}
    RENAME changelog.Debian)
install(FILES ${PROJECT_SOURCE_DIR}/resources/tunewright.1 ${PROJECT_SOURCE_DIR}/resources/tunewright-cli.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Manual pages and changelogs are kept compressed, without a time stamp inside, as Debian wants them.
find_program(TW_GZIP gzip)
if(TW_GZIP)
    install(CODE "
        foreach(f ${CMAKE_INSTALL_MANDIR}/man1/tunewright.1 ${CMAKE_INSTALL_MANDIR}/man1/tunewright-cli.1
                  ${TW_INSTALL_DOC_DIR}/changelog.Debian)
            execute_process(COMMAND ${TW_GZIP} -9nf \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${f}\")
        endforeach()
    ")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/tunewright-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tunewright-cli)
