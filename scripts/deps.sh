#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need,
# asking apt only for what is missing. The screens are laid out for the
# metrics of "Times New Roman", "Arial" and "Courier New"; fonts-liberation2
# has faces of the same metrics, which fontconfig puts in their place.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the window manager, heard and asked through the X server
  libxcb1-dev
  libsqlite3-dev
  # metafile pictures: libwmf, which draws their text with the URW fonts; its
  # link line names expat and libjpeg, whose development files it does not pull in
  libwmf-dev libexpat1-dev libjpeg-dev fonts-urw-base35
  # the picture decoder helper's system call filter
  libseccomp-dev
  libsdl2-mixer-dev fluidsynth timgm6mb-soundfont
  fontconfig fonts-liberation2
  googletest libgtest-dev libgmock-dev libbenchmark-dev
)
# --tests: also what the tests need. --caller CMD: the command the user ran
# (play.sh, test.sh), named when the user has to come back after installing.
tests=false
caller="$0"
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=true ;;
    --caller) if [ $# -gt 1 ]; then caller="$2"; shift; fi ;;
  esac
  shift
done
# The tests draw windows offscreen (no X server); update-mime-database lets
# the file-association test check the MIME package with the real tool, and
# gio (libglib2.0-bin) opens a game file as the desktop's file managers do;
# update-desktop-database (desktop-file-utils) rebuilds the cache that the
# README's uninstall lines rebuild; locales has the sources from which a test
# builds a locale whose decimal point is not a single '.'. The windows'
# stacking and where the keys go under a real window manager are tested on an
# X server of the test's own (xvfb) with openbox, icewm, xfwm4 (which brings
# its settings service, xfconf, and dbus), metacity and fluxbox, and with
# none, clicked with xdotool, asked what a task bar asks with wmctrl and read
# with xprop (x11-utils);
# dbus-launch (dbus-x11), which a desktop has and which the bus library starts
# for a display without a session bus, lets a test check that those tests
# start none.
if [ "$tests" = true ] || [ "${CI:-}" = "true" ]; then
  packages+=(shared-mime-info libglib2.0-bin desktop-file-utils locales xvfb openbox icewm xfwm4 metacity fluxbox
    xdotool wmctrl x11-utils dbus-x11)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  # Without a sudo that lets us in, say what to install instead of failing
  # half-way with sudo's own error.
  if ! command -v sudo >/dev/null 2>&1 || ! sudo -v; then
    {
      echo "These Debian packages are missing: ${missing[*]}"
      echo "Installing them needs root, and sudo is not available to this user. Run as root:"
      # A fresh system has empty or stale package lists, so the update comes first.
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      echo "then run $caller again."
    } >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
