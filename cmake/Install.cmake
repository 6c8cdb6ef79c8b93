# `cmake --install <build> --prefix <prefix>` puts a complete program directory under
# <prefix>/lib/tunewright (the executables with their data files and default setups beside them, as the
# programs expect), the commands <prefix>/bin/tunewright and <prefix>/bin/tunewright-cli, a desktop entry,
# an icon and the command line's bash completion. The program writes its settings file beside its
# executable, so install under a prefix the user can write to (~/.local).
include(GNUInstallDirs)
set(TW_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tunewright)

install(TARGETS tunewright tunewright-cli RUNTIME DESTINATION ${TW_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${TW_PROGRAM_DIR}/ DESTINATION ${TW_INSTALL_PROGRAM_DIR}
    FILES_MATCHING PATTERN "*.ini" PATTERN "*.kvdef"
    PATTERN "Tunewright Program Settings.ini" EXCLUDE)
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
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tunewright.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/tunewright-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tunewright-cli)
