#!/bin/sh
# Started by the desktop, after asking the user, when this medium is inserted: plays the menu.
cd "$(dirname "$0")" || exit 1
exec ./Brisvan "$@"
