#!/bin/sh
# Started by the desktop, after asking the user, when this medium is inserted: plays the menu.
cd "$(dirname "$0")" || exit 1
if [ -x ./Brisvan ]; then
    exec ./Brisvan "$@"
fi
# A medium that keeps no execute bits (a stick mounted with showexec, a disc without Rock Ridge):
# the dynamic loader the player names starts it.
exec /lib64/ld-linux-x86-64.so.2 ./Brisvan "$@"
