#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test, when any is missing.
# Runs apt-get as root (directly, or through sudo when that is available).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev designer-qt6 libqt6opengl6-dev
  fonts-dejavu-core fonts-liberation2
  libbenchmark-dev
  libxcb1-dev libxcb-xkb-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils python3 python3-xlib python3-pil time
  at-spi2-core python3-pyatspi dbus dbus-x11
  valgrind
  sway qt6-wayland grim wtype wayvnc
  python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-pyqtbuild
  # Python programs' own tools: uic (pyuic6 and PyQt6.uic) and the type checker.
  pyqt6-dev-tools python3-mypy
  # The package test: readelf and nm, the Debian packages' shared-library dependencies
  # (cpack runs file and dpkg-shlibdeps), and Debian's own checker of the packages.
  binutils file dpkg-dev lintian
  # The library's ABI, compared with the baseline kept in package/abi.
  abigail-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these Debian packages are missing and I am not root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null || echo "setup: apt-get update failed; trying the cached package lists" >&2
# A fresh machine may be running its own apt (unattended upgrades): wait for it, not fail.
"${as_root[@]}" apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
