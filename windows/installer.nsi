; The Windows installer: for the one user who runs it, without administrator rights, into
; their own programs folder; a Start-menu entry in their language, an uninstaller listed
; under Apps. /S installs (and the uninstaller's /S removes) without a question.
; makensis -DVERSION=2.17 -DSTAGED=<folder with kwendo.exe and the texts> -DICON=<kwendo.ico> -DOUTFILE=<setup.exe>
Unicode true
; The 64-bit stub: the program is 64-bit anyway, and the 32-bit one would need a 32-bit Wine
; for the tests.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Kwendo"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Kwendo"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include FileFunc.nsh
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kwendo"

; German first: the installer speaks it where Windows speaks none of the five.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Spanish.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Italian.nlf"
; The Start-menu entry, as the Linux menu names the game.
LangString ENTRY ${LANG_GERMAN} "Kwendo – Zahlen finden"
LangString ENTRY ${LANG_ENGLISH} "Kwendo – Finding numbers"
LangString ENTRY ${LANG_FRENCH} "Kwendo – Trouver les nombres"
LangString ENTRY ${LANG_SPANISH} "Kwendo – Encontrar números"
LangString ENTRY ${LANG_ITALIAN} "Kwendo – Trovare i numeri"
; The recorder's entry: an adult gives the game their own voice.
LangString RECORDER ${LANG_GERMAN} "Kwendo – Eigene Stimme aufnehmen"
LangString RECORDER ${LANG_ENGLISH} "Kwendo – Record your own voice"
LangString RECORDER ${LANG_FRENCH} "Kwendo – Enregistrer sa propre voix"
LangString RECORDER ${LANG_SPANISH} "Kwendo – Grabar tu propia voz"
LangString RECORDER ${LANG_ITALIAN} "Kwendo – Registrare la propria voce"
; What an adult recorded is theirs: the uninstaller leaves it and says so.
LangString KEEPS ${LANG_GERMAN} "Kwendo wird entfernt. Aufgenommene Stimmen bleiben in $APPDATA\Kwendo: sie gehören Ihnen."
LangString KEEPS ${LANG_ENGLISH} "Kwendo will be removed. Recorded voices stay in $APPDATA\Kwendo: they are yours."
LangString KEEPS ${LANG_FRENCH} "Kwendo va être supprimé. Les voix enregistrées restent dans $APPDATA\Kwendo : elles vous appartiennent."
LangString KEEPS ${LANG_SPANISH} "Se quitará Kwendo. Las voces grabadas se quedan en $APPDATA\Kwendo: son suyas."
LangString KEEPS ${LANG_ITALIAN} "Kwendo verrà rimosso. Le voci registrate restano in $APPDATA\Kwendo: sono vostre."
LangString ABOUT ${LANG_GERMAN} "Finde die gesprochene Zahl: ein Spiel mit den Zahlen 0 bis 15 für Vorschulkinder"
LangString ABOUT ${LANG_ENGLISH} "Find the spoken number: a game of the numbers 0 to 15 for preschool children"
LangString ABOUT ${LANG_FRENCH} "Trouve le nombre que tu entends : un jeu avec les nombres de 0 à 15 pour l'école maternelle"
LangString ABOUT ${LANG_SPANISH} "Busca el número que oyes: un juego con los números del 0 al 15 para niños de preescolar"
LangString ABOUT ${LANG_ITALIAN} "Trova il numero che senti: un gioco con i numeri da 0 a 15 per la scuola dell'infanzia"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Kwendo"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Kwendo ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GPL-3.0-or-later"

Page directory
Page instfiles
UninstallText "$(KEEPS)"
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${STAGED}\kwendo.exe"
  File "${STAGED}\README.txt"
  File "${STAGED}\LICENSE.txt"
  File "${STAGED}\COPYRIGHT.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\$(ENTRY).lnk" "$INSTDIR\kwendo.exe" "" "$INSTDIR\kwendo.exe" 0 SW_SHOWNORMAL "" "$(ABOUT)"
  CreateShortcut "$SMPROGRAMS\$(RECORDER).lnk" "$INSTDIR\kwendo.exe" "--record-voice" "$INSTDIR\kwendo.exe" 0 SW_SHOWNORMAL "" "$(RECORDER)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kwendo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kwendo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Kwendo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; The entry's name in the language of the install, for the uninstaller to find it by.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "StartMenuEntry" "$SMPROGRAMS\$(ENTRY).lnk"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "RecorderEntry" "$SMPROGRAMS\$(RECORDER).lnk"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "StartMenuEntry"
  StrCmp $0 "" +2
  Delete "$0"
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "RecorderEntry"
  StrCmp $0 "" +2
  Delete "$0"
  Delete "$INSTDIR\kwendo.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\COPYRIGHT.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; $APPDATA\Kwendo, the recorded voices, is the user's and stays.
  ; The folders the install may have been the first to make, where nothing else is in them.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
