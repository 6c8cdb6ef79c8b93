# `cmake --install <build> --prefix <prefix>` puts a complete program directory under
# <prefix>/lib/tunewright (the executable with its data files and default setups beside it, as the
# program expects), a command <prefix>/bin/tunewright, a desktop entry and an icon. The program writes
# its settings file beside its executable, so install under a prefix the user can write to (~/.local).
include(GNUInstallDirs)
set(TW_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tunewright)

install(TARGETS tunewright RUNTIME DESTINATION ${TW_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${TW_PROGRAM_DIR}/ DESTINATION ${TW_INSTALL_PROGRAM_DIR}
    FILES_MATCHING PATTERN "*.ini" PATTERN "*.kvdef"
    PATTERN "Tunewright Program Settings.ini" EXCLUDE)
install(CODE "
    set(TW_INSTALL_PROGRAM_DIR \"${TW_INSTALL_PROGRAM_DIR}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${TW_INSTALL_PROGRAM_DIR}/tunewright
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tunewright\" SYMBOLIC)
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/tunewright.desktop.in\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tunewright.desktop\" @ONLY)
")
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tunewright.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
