#!/bin/sh
# Runs one test on an X display of its own, with Qt's xcb platform, as the program runs: the
# X server's font and resolution settings, not the offscreen platform's. Xvfb listens on a
# local socket only, so this works in a network namespace with loopback alone. Exit code 77
# (skipped) where Xvfb is not installed.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
    echo "xvfb-run or Xvfb is not installed (scripts/install-deps installs them): skipped"
    exit 77
fi
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1600x1000x24" "$@"
