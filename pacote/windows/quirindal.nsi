; SPDX-FileCopyrightText: 2026 The Quirindal developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer (tools/instalador_windows.sh builds it with makensis): the player's
; own install, with no administrator rights, into %LOCALAPPDATA%\Programs\Quirindal; a
; Start-menu shortcut; an entry in Settings > Apps; an uninstaller that takes back exactly
; what was put. Silent with /S, as package managers run it.
;
; Defines given by the script:
;   VERSAO   the project's version, 1.3.0
;   ORIGEM   the folder holding the files to install (the zip's Quirindal/)
;   LISTAS   the folder holding arquivos.nsh and remocao.nsh, made from ORIGEM
;   ICONE    the game's .ico
;   SAIDA    the installer to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define CHAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quirindal"
!define DESINSTALADOR "desinstalar.exe"

Name "Quirindal"
OutFile "${SAIDA}"
BrandingText "Quirindal ${VERSAO}"
InstallDir "$LOCALAPPDATA\Programs\Quirindal"
; A new version goes where the last one is.
InstallDirRegKey HKCU "${CHAVE}" "InstallLocation"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quirindal.exe"

!insertmacro MUI_PAGE_LICENSE "${ORIGEM}/Licencas/GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Debian's nsis package's own Brazilian Portuguese texts, for every page.
!insertmacro MUI_LANGUAGE "PortugueseBR"

VIProductVersion "${VERSAO}.0"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductName" "Quirindal"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileDescription" "Instalador do Quirindal"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "CompanyName" "The Quirindal developers"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "LegalCopyright" "2026 The Quirindal developers. GPL-3.0-or-later"

Section
  SetShellVarContext current

  ; An install already there, of any version, is taken away first by its own uninstaller,
  ; so no file the new one lacks stays behind. _?= keeps it in place and makes us wait.
  ReadRegStr $0 HKCU "${CHAVE}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${DESINSTALADOR}"
    ExecWait '"$0\${DESINSTALADOR}" /S _?=$0'
    Delete "$0\${DESINSTALADOR}"
    RMDir "$0"
  ${EndIf}

  !include "${LISTAS}/arquivos.nsh"

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  ; Its "Start in" is $OUTDIR, the game's folder, though the game finds its files anyway.
  CreateShortcut "$SMPROGRAMS\Quirindal.lnk" "$INSTDIR\quirindal.exe" "" \
    "$INSTDIR\quirindal.exe" 0 SW_SHOWNORMAL "" "Quirindal, jogo de cartas"

  WriteRegStr HKCU "${CHAVE}" "DisplayName" "Quirindal"
  WriteRegStr HKCU "${CHAVE}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKCU "${CHAVE}" "Publisher" "The Quirindal developers"
  WriteRegStr HKCU "${CHAVE}" "DisplayIcon" "$INSTDIR\quirindal.exe,0"
  WriteRegStr HKCU "${CHAVE}" "UninstallString" '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKCU "${CHAVE}" "QuietUninstallString" '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegStr HKCU "${CHAVE}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${CHAVE}" "NoModify" 1
  WriteRegDWORD HKCU "${CHAVE}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${CHAVE}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only what the installer put, by name: a folder chosen by hand may hold other things.
  !include "${LISTAS}/remocao.nsh"
  Delete "$INSTDIR\${DESINSTALADOR}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quirindal.lnk"
  DeleteRegKey HKCU "${CHAVE}"
  RMDir "$LOCALAPPDATA\Programs"
  ; This runs from NSIS's copy of the uninstaller in %TEMP%, which asks for it to go at the
  ; next start of Windows, its folder before itself; ask for the folder again after.
  ${If} $EXEDIR != $INSTDIR
    RMDir /REBOOTOK "$EXEDIR"
  ${EndIf}
SectionEnd
