#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game with its data folders and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

install_packages
# The same tree, build type and options as the test command, so whichever
# runs second builds only what the first did not. The program's target
# brings along what it needs to run (its data folders, the quiz, the scores'
# files and the tools that make them); the test programs, the benchmarks and
# the long-run monkey are left to the test command.
configure_tree "$ROOT/build" "$BUILD_TYPE"
cmake --build "$ROOT/build" -j "$JOBS" --target zolmera

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start the game with  xvfb-run -a -s '-screen 0 1280x1024x24' $ROOT/build/zolmera"
    exit 0
fi
exec "$ROOT/build/zolmera"
