# The Debian package built by `make package` (cpack -G DEB in the build folder):
# the executable, the desktop entry and the icons that app/ installs under /usr.

set(CPACK_PACKAGE_NAME ostryx)
set(CPACK_PACKAGE_VENDOR "Ostryx developers")
set(CPACK_PACKAGE_CONTACT "Ostryx developers <ostryx@example.org>"
  CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Ostryx lists the Quake games, mods and maps found in a Quake folder\nand starts the engine with the chosen ones.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps turns the libraries the binary really links into exact
# dependencies (libqt6widgets6, libqt6gui6, libqt6core6, libc6, ...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
