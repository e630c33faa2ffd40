; .dem and .bsp files open with the installed Ostryx. The keys go under SHCTX, where the installer keeps the rest of
; its registration: the machine's classes when it installs for all users, the user's own otherwise. The uninstaller
; takes back what is still Ostryx's and leaves what another program has made of the extensions since.

!include LogicLib.nsh
; OstryxDeleteEmptyKey
!include `${__FILEDIR__}/InstallerRegistry.nsh`

; Tells Explorer that associations changed, so icons and open commands show without a new sign-in.
!define OSTRYX_SHCNE_ASSOCCHANGED 0x08000000

!macro OstryxRegisterFileType EXTENSION PROGID DESCRIPTION
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\ostryx.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\ostryx.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${EXTENSION}" "" "${PROGID}"
  ; Still offered under "Open with" when another program takes the extension later.
  WriteRegStr SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}" ""
!macroend

!macro OstryxUnregisterFileType EXTENSION PROGID
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegValue SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}"
  !insertmacro OstryxDeleteEmptyKey "Software\Classes\${EXTENSION}\OpenWithProgids"
  ; The extension's default is ours to remove only while it still names our ProgID.
  Push $R0
  ReadRegStr $R0 SHCTX "Software\Classes\${EXTENSION}" ""
  ${If} $R0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\${EXTENSION}" ""
  ${EndIf}
  Pop $R0
  !insertmacro OstryxDeleteEmptyKey "Software\Classes\${EXTENSION}"
!macroend

!macro OstryxRegisterFileTypes
  !insertmacro OstryxRegisterFileType ".dem" "Ostryx.Demo" "Quake demo"
  !insertmacro OstryxRegisterFileType ".bsp" "Ostryx.Map" "Quake map"
  System::Call 'shell32::SHChangeNotify(i ${OSTRYX_SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
!macroend

!macro OstryxUnregisterFileTypes
  !insertmacro OstryxUnregisterFileType ".dem" "Ostryx.Demo"
  !insertmacro OstryxUnregisterFileType ".bsp" "Ostryx.Map"
  System::Call 'shell32::SHChangeNotify(i ${OSTRYX_SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
!macroend
