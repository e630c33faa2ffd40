# What a Windows player needs beside ostryx.exe, installed into one folder: the Qt DLLs (QtNetwork for the local
# server by which a second start reaches the running launcher, and for the catalogue's downloads), the windows
# platform plugin, the native style, Windows' own TLS (Schannel) as Qt's TLS backend for HTTPS, the JPEG plugin for
# the catalogue's screenshots, the German and French texts of Ostryx and of Qt (translations/), the mingw-w64
# runtime DLLs, and the licence, which the GPL wants beside the program (named .txt, so that a double-click opens
# it). Nothing else: the rest comes with Windows, and libzip and zlib are linked in statically.

install(TARGETS ostryx RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::Network>
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QSchannelBackendPlugin> DESTINATION tls)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES ${OSTRYX_QM_FILES} ${OSTRYX_QT_QM_FILES} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "The compiler does not know where ${runtime} is")
  endif()
  file(REAL_PATH "${runtime_path}" runtime_path)
  install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Debian's mingw-w64 runtime DLLs carry debugging information (libstdc++ alone is over 20 MB): strip the copies.
install(CODE "
  file(GLOB_RECURSE installed_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${installed_dlls} COMMAND_ERROR_IS_FATAL ANY)")
