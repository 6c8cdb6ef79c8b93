# `cpack -G DEB` (scripts/package.sh) makes a Debian package of what cmake/Install.cmake installs, under
# /usr, its dependencies taken from the shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunewright)
set(CPACK_PACKAGE_VENDOR "${TW_COMPANY}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the setup files of the Kvo racing simulator")
# CPack puts the summary first and indents these lines, an empty one becoming the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tunewright opens a chassis setup file of the Kvo simulator, shows every
setup quantity, steps values within the car's limits, draws engine curves
and per-gear speed bands, and writes the file back byte-exact.

tunewright-cli does the same file work from the command line.")
set(TW_PACKAGE_MAINTAINER "Tunewright Software <packages@tunewright.example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TW_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
