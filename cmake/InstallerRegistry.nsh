; The installer's registry entries beyond those of CPack's template: Add/Remove Programs learns where Ostryx lies and
; how much room it takes, and the uninstaller leaves no empty vendor key behind. Packaging.cmake defines
; OSTRYX_VENDOR and OSTRYX_REGISTRY_KEY, the names under which CPack writes Software\<vendor>\<key> and the
; Add/Remove Programs entry <key>. Everything goes under SHCTX, as the template's own keys do.

!ifndef OSTRYX_INSTALLER_REGISTRY_INCLUDED
!define OSTRYX_INSTALLER_REGISTRY_INCLUDED

!include LogicLib.nsh
!include FileFunc.nsh

!define OSTRYX_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${OSTRYX_REGISTRY_KEY}"

; Deletes the key when it holds neither values nor keys.
!macro OstryxDeleteEmptyKey KEY
  Push $R0
  ClearErrors
  EnumRegValue $R0 SHCTX "${KEY}" 0
  ${If} ${Errors}
    EnumRegKey $R0 SHCTX "${KEY}" 0
    ${If} $R0 == ""
      DeleteRegKey /ifempty SHCTX "${KEY}"
    ${EndIf}
  ${EndIf}
  Pop $R0
!macroend

; Run last in the install section, when every file and the uninstaller are in place.
!macro OstryxRegisterInstallation
  WriteRegStr SHCTX "${OSTRYX_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; In KiB, as Add/Remove Programs reads it.
  Push $0
  Push $1
  Push $2
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${OSTRYX_UNINSTALL_KEY}" "EstimatedSize" $0
  Pop $2
  Pop $1
  Pop $0
!macroend

; The template deletes Software\<vendor>\<key> only after the extra uninstall commands, so the vendor key is never
; empty while they run: this deletes the key first, then the vendor key when nothing else is kept there.
!macro OstryxRemoveVendorKey
  DeleteRegKey SHCTX "Software\${OSTRYX_VENDOR}\${OSTRYX_REGISTRY_KEY}"
  !insertmacro OstryxDeleteEmptyKey "Software\${OSTRYX_VENDOR}"
!macroend

!endif
