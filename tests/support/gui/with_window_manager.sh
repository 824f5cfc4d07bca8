#!/bin/sh
# Runs a GUI test program under the small window manager openbox on the current (virtual) display,
# where stacking and focus behave as on a desktop; the window manager ends with the program.
# The program waits for the window manager itself (QK_FENSTERVERWALTER is set for it).
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
QK_FENSTERVERWALTER=1 "$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
