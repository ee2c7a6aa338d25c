#!/bin/sh
# SPDX-License-Identifier: MIT
# Remakes the README's screenshots (docs/images/*.png) from the scripts beside this
# file: each runs in a window on a virtual display, in a data folder of its own.
#   docs/screenshots/make.sh [GAME]    GAME defaults to build/release/shroomguard
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game=${1:-$root/build/release/shroomguard}
out=$root/docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME [SAVE]: runs NAME.sgs, after importing the save SAVE if given.
shot() {
    mkdir -p "$work/$1"
    if [ -n "${2:-}" ]; then "$game" save import "$here/$2" --data-dir "$work/$1" >/dev/null; fi
    # Frames need not wait for the display's refresh: the script's clock is virtual.
    SDL_RENDER_VSYNC=0 xvfb-run -a "$game" --screenshot "$out/$1.png" --script "$here/$1.sgs" \
        --data-dir "$work/$1" --frames 1
    echo "docs/images/$1.png"
}

shot main
shot levels levels-save.json
shot battle
shot message
shot settings
shot cursor
shot focus
shot result-win
shot result-lost
shot highlight
shot introduction introduction-save.json
