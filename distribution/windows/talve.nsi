; L'installateur Windows de Talve, construit sous Linux par scripts/distribution.sh (makensis de Debian) :
;   makensis -DVERSION=… -DPAQUET=…/Talve.vst3 -DSORTIE=…/talve-…-windows-x64.exe talve.nsi
; Il pose le paquet Talve.vst3 dans Common Files\VST3, où tous les hôtes VST3 le cherchent, et son
; désinstalleur dans Program Files\Belvane\Talve, déclaré là où Windows liste les programmes
; installés. Le désinstalleur enlève l'un et l'autre, et les dossiers qui restent vides.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "FileFunc.nsh"

!define CLE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Talve"
!define DESINSTALLEUR "Désinstaller Talve.exe"

Name "Talve ${VERSION}"
Caption "Talve ${VERSION} : installation"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Belvane\Talve"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Talve"
VIAddVersionKey "CompanyName" "Belvane"
VIAddVersionKey "FileDescription" "Installateur de Talve"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Belvane, GPL-3"

Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetRegView 64
    SetOutPath "$COMMONFILES64\VST3\Talve.vst3"
    File /r "${PAQUET}/*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${DESINSTALLEUR}"
    WriteRegStr HKLM "${CLE}" "DisplayName" "Talve"
    WriteRegStr HKLM "${CLE}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${CLE}" "Publisher" "Belvane"
    WriteRegStr HKLM "${CLE}" "URLInfoAbout" "https://belvane.example"
    WriteRegStr HKLM "${CLE}" "InstallLocation" "$COMMONFILES64\VST3\Talve.vst3"
    WriteRegStr HKLM "${CLE}" "UninstallString" '"$INSTDIR\${DESINSTALLEUR}"'
    WriteRegStr HKLM "${CLE}" "QuietUninstallString" '"$INSTDIR\${DESINSTALLEUR}" /S'
    WriteRegDWORD HKLM "${CLE}" "NoModify" 1
    WriteRegDWORD HKLM "${CLE}" "NoRepair" 1
    ${GetSize} "$COMMONFILES64\VST3\Talve.vst3" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${CLE}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetRegView 64
    RMDir /r "$COMMONFILES64\VST3\Talve.vst3"
    ; Ces dossiers ne partent que vides : d'autres plug-ins, d'autres programmes de Belvane y restent.
    RMDir "$COMMONFILES64\VST3"
    Delete "$INSTDIR\${DESINSTALLEUR}"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."
    DeleteRegKey HKLM "${CLE}"
SectionEnd
