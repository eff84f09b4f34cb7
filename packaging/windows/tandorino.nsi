; Tandorino's setup program for Windows, in Italian. It copies the program's folder as the
; Windows build installs it (every file named in the list ELENCO, made from that folder), makes
; the Start menu's entries, registers the program among the installed ones, and writes an
; uninstaller that removes exactly the files it installed: a folder the teacher chose keeps
; whatever else it holds.
;
;   makensis -DVERSIONE=1.0.0 -DICONA=<icon.ico> -DELENCO=<file list> \
;            -DUSCITA=<setup.exe> tandorino.nsi
;
; The setup runs for all users (in "Programmi") when it may, for the current user otherwise;
; /AllUsers and /CurrentUser choose, /S is silent and /D=<folder> sets the folder.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NOME "Tandorino"
!define EDITORE "Quessaro"
!define CHIAVE_DISINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tandorino"

Name "${NOME}"
OutFile "${USCITA}"
BrandingText "${NOME} ${VERSIONE}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHIAVE_DISINSTALLA}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHIAVE_DISINSTALLA}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "Per installare ${NOME} servono i diritti di amministratore."
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "Per installare ${NOME} servono almeno i diritti di Power User."
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Questo utente non può installare ${NOME} per tutti gli utenti del computer."
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tandorino.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

!include "${ELENCO}"

VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"

Var CartellaScelta

Function .onInit
    ; /D= has set $INSTDIR before this runs; the install mode would put its own folder there.
    StrCpy $CartellaScelta $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $CartellaScelta != ""
        StrCpy $INSTDIR $CartellaScelta
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Tandorino"
    SetOutPath "$INSTDIR"
    !insertmacro Installa
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The Start menu: the program, and the three ways the classroom starts it.
    CreateDirectory "$SMPROGRAMS\${NOME}"
    CreateShortcut "$SMPROGRAMS\${NOME}\Tandorino.lnk" "$INSTDIR\tandorino.exe" "" \
        "$INSTDIR\tandorino.exe" 0 SW_SHOWNORMAL "" "Gli insiemi equipotenti"
    CreateShortcut "$SMPROGRAMS\${NOME}\Tandorino a schermo intero.lnk" "$INSTDIR\tandorino.exe" \
        "--schermo-intero" "$INSTDIR\tandorino.exe" 0 SW_SHOWNORMAL "" \
        "Per la lavagna interattiva: tutto lo schermo, tutto più grande"
    CreateShortcut "$SMPROGRAMS\${NOME}\Tandorino con voce.lnk" "$INSTDIR\tandorino.exe" \
        "--voce" "$INSTDIR\tandorino.exe" 0 SW_SHOWNORMAL "" "Le scritte lette ad alta voce"
    CreateShortcut "$SMPROGRAMS\${NOME}\Tandorino con sensore.lnk" "$INSTDIR\tandorino.exe" \
        "--scansione 1" "$INSTDIR\tandorino.exe" 0 SW_SHOWNORMAL "" \
        "Per giocare con un sensore: Spazio, Invio o un clic sceglie il pulsante evidenziato"

    ; Among the installed programs, for all users or for this one as installed.
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayName" "${NOME}"
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayVersion" "${VERSIONE}"
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "Publisher" "${EDITORE}"
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "DisplayIcon" "$INSTDIR\tandorino.exe"
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${CHIAVE_DISINSTALLA}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${CHIAVE_DISINSTALLA}" "NoModify" 1
    WriteRegDWORD SHCTX "${CHIAVE_DISINSTALLA}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${CHIAVE_DISINSTALLA}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NOME}\Tandorino.lnk"
    Delete "$SMPROGRAMS\${NOME}\Tandorino a schermo intero.lnk"
    Delete "$SMPROGRAMS\${NOME}\Tandorino con voce.lnk"
    Delete "$SMPROGRAMS\${NOME}\Tandorino con sensore.lnk"
    RMDir "$SMPROGRAMS\${NOME}"

    ; The files it installed, then the folders they were in, if nothing else is left there.
    !insertmacro Rimuovi
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey SHCTX "${CHIAVE_DISINSTALLA}"
SectionEnd
