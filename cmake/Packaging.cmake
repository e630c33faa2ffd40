# The packages: on Linux the Debian package built by `make package` (cpack -G DEB in the build folder): the
# executable, the desktop entry, the AppStream metadata, the file types and the icons that app/ installs under /usr,
# and the licence in Debian's machine-readable copyright file. For Windows, `make package-windows` builds a portable
# zip and an installer (cpack -G "ZIP;NSIS") from what cmake/WindowsDeploy.cmake installs.

set(CPACK_PACKAGE_NAME ostryx)
set(CPACK_PACKAGE_VENDOR "Ostryx developers")
set(CPACK_PACKAGE_CONTACT "Ostryx developers <ostryx@example.org>"
  CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Ostryx lists the Quake games, mods and maps found in a Quake folder\nand starts the engine with the chosen ones.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)   # the installer's licence page

if(WIN32)
  set(CPACK_PACKAGE_FILE_NAME "ostryx-${PROJECT_VERSION}-windows-x86_64")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Ostryx)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ostryx)
  set(CPACK_PACKAGE_EXECUTABLES ostryx Ostryx)   # the Start-menu entry
  set(CPACK_NSIS_PACKAGE_NAME Ostryx)
  set(CPACK_NSIS_DISPLAY_NAME Ostryx)
  # A 64-bit installer for a 64-bit program: it writes the 64-bit registry view, and a 64-bit-only Wine runs it.
  # The installer makes .dem and .bsp files open with the program and the uninstaller takes that back
  # (FileAssociations.nsh); Add/Remove Programs gets the install folder and size, and the uninstaller removes the
  # vendor's key when it is left empty (InstallerRegistry.nsh). Paths and names go in NSIS's back quotes, which CPack
  # writes out as they are. The portable zip registers nothing.
  string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    "!define OSTRYX_VENDOR `${CPACK_PACKAGE_VENDOR}`"
    "!define OSTRYX_REGISTRY_KEY `${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}`"
    "!include `${CMAKE_CURRENT_LIST_DIR}/InstallerRegistry.nsh`"
    "!include `${CMAKE_CURRENT_LIST_DIR}/FileAssociations.nsh`")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro OstryxRegisterFileTypes\n!insertmacro OstryxRegisterInstallation")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro OstryxUnregisterFileTypes\n!insertmacro OstryxRemoveVendorKey")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_MUI_ICON ${OSTRYX_ICON_DIR}/ostryx.ico)
  set(CPACK_NSIS_MUI_UNIICON ${OSTRYX_ICON_DIR}/ostryx.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME ostryx.exe)   # the icon in Add/Remove Programs
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # The zip runs from wherever it is unpacked and keeps its settings beside the program: it carries the
  # ".portable" marker, the installer does not.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageGenerators.cmake)
  install(CODE [[
    if(OSTRYX_PORTABLE)
      file(TOUCH "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/.portable")
    endif()]])
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps turns the libraries the binary really links into exact
  # dependencies (libqt6widgets6, libqt6gui6, libqt6core6, libc6, ...).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's own German and French texts (its dialogs and standard buttons), beside the package's own translations.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
  include(GNUInstallDirs)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian-copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
endif()

include(CPack)
