#!/usr/bin/env bash
# Installs what the build, the tests and the demo need from Debian's
# packages (the window's SDL2 and the X tools of its test among them), where
# it is missing, and generates the German UTF-8 locale that
# the tests of the C-locale file formats run under.  With --fuzz also AFL++
# (for scripts/fuzz.sh).
set -euo pipefail
fuzz=0
[ "${1:-}" = --fuzz ] && fuzz=1
need=()
command -v g++ >/dev/null || need+=(g++)
command -v cmake >/dev/null || need+=(cmake)
command -v pkg-config >/dev/null || need+=(pkg-config)
[ -f /usr/include/png.h ] || need+=(libpng-dev)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/cairo/cairo-pdf.h ] || need+=(libcairo2-dev)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || need+=(fonts-dejavu-core)
command -v pdftotext >/dev/null || need+=(poppler-utils)
command -v make >/dev/null || need+=(make)
# The format check names its formatter's version: the tree is laid out by 19.
command -v clang-format-19 >/dev/null || need+=(clang-format-19)
# The window of the interactive program, and its test under an X server of
# its own: xdotool drives it, xwd dumps it, a small X client closes it.
[ -f /usr/include/SDL2/SDL.h ] || need+=(libsdl2-dev)
[ -f /usr/include/X11/Xlib.h ] || need+=(libx11-dev)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xwd >/dev/null || need+=(x11-apps)
[ -f /usr/share/i18n/locales/de_DE ] && command -v localedef >/dev/null || need+=(locales)
if [ $fuzz = 1 ]; then
  command -v afl-g++-fast >/dev/null || need+=(afl++)
  # The GCC plugin mode needs the plugin headers of the installed compiler.
  gcc_major=$(gcc -dumpversion | cut -d. -f1)
  [ -d "/usr/lib/gcc/x86_64-linux-gnu/$gcc_major/plugin/include" ] || need+=("gcc-$gcc_major-plugin-dev")
fi
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  if [ -f /etc/locale.gen ] && ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  fi
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
