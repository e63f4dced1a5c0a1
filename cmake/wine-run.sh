#!/usr/bin/env bash
# Runs a Windows program of a cross build here, under Wine: the emulator CMake puts before the
# build's own programs (cmake/CrossEmulator.cmake), and what the Windows tests run programs with.
# usage: wine-run.sh DLL_DIRS|--bare PROGRAM.exe [ARGUMENTS...]
#        wine-run.sh --stop   ends every program of the prefix and its server: Wine's desktop
#                             keeps the display of the first program it served, so a test that
#                             brings a display of its own starts with a server of its own
# - Wine runs in the project's own prefix, made by scripts/setup-windows.sh beside its Qt
#   ($DUOFLIP_WINDOWS_CACHE/wine), quietly. The program finds DLLs in DLL_DIRS (folders
#   separated by colons: Qt's bin folder, ...) and mingw-w64's run-time libraries (libstdc++,
#   libgcc, winpthread) where the cross compiler keeps them; with --bare, only beside itself
#   and in Windows' own folders, as on a machine where nothing is installed.
# - Wine hands no QT_* variable of this environment to a Windows program; those set here are
#   set inside, by a batch file that then runs the program, so CTest's ENVIRONMENT works as on
#   Linux (QT_QPA_PLATFORM, QT_QPA_FONTDIR, ...). Arguments are quoted there, and a % in one
#   is doubled, so that cmd passes each as it is. Unix paths in arguments and variables mean
#   the same files to the program: Wine's drive Z: is /, and the current drive is Z:.
# - The program gets DUOFLIP_WINE_TIMEOUT seconds (600 unless set): a program waiting on a
#   display that is not there would otherwise never end.
# Exits with the program's status.
set -euo pipefail
dll_dirs=${1:-}
shift || true
[ $# -ge 1 ] || [ "$dll_dirs" = "--stop" ] || { echo "usage: $0 DLL_DIRS|--bare PROGRAM [ARGUMENTS...]" >&2; exit 2; }

windows_path() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

cache=${DUOFLIP_WINDOWS_CACHE:-$HOME/.cache/duoflip-windows}
export WINEPREFIX=${DUOFLIP_WINEPREFIX:-$cache/wine}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ "$dll_dirs" = "--stop" ]; then
  wineserver -k 2>/dev/null || true
  exec wineserver -w
fi
WINEPATH=""
if [ "$dll_dirs" != "--bare" ]; then
  IFS=: read -ra search <<<"$dll_dirs"
  for dll in libstdc++-6.dll libwinpthread-1.dll; do
    found=$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)
    [ "$found" != "$dll" ] && search+=("$(dirname "$found")")
  done
  for dir in "${search[@]}"; do WINEPATH+="$(windows_path "$dir");"; done
fi
export WINEPATH
# A program under Wine has no console, so Qt would send its messages (and Qt Test its log) to
# the debugger's output; they go to stderr and stdout as on Linux.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
qt_variables=$(compgen -e | grep '^QT_')
batch=$(mktemp --suffix=.bat)
trap 'rm -f "$batch"' EXIT
{
  printf '@echo off\r\n'
  for name in $qt_variables; do
    value=${!name}
    printf 'set "%s=%s"\r\n' "$name" "${value//%/%%}"
  done
  line="\"$(windows_path "$1")\""
  shift
  for argument in "$@"; do line+=" \"${argument//%/%%}\""; done
  printf '%s\r\nexit /b %%ERRORLEVEL%%\r\n' "$line"
} >"$batch"
set -- cmd /c "$(windows_path "$batch")"
status=0
timeout -k 10 "${DUOFLIP_WINE_TIMEOUT:-600}" wine "$@" || status=$?
exit $status
