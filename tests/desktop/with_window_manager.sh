#!/usr/bin/env bash
# Runs a test program on a private X server of the given size with the openbox window manager, then stops
# both, also when the program fails or this script is killed.
#   with_window_manager.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# The server takes the first free display from DUNVARA_TEST_DISPLAY_FIRST (70) on, ten numbers at most.
set -euo pipefail
# Each process it starts dies with it even when it is killed outright (setpriv's parent-death signal).
size=$1
shift

work=$(mktemp -d)
chmod 700 "$work"
server=""
manager=""
stop() {
    local status=$?
    if [ "$status" -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
        done
    fi
    for pid in $manager $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

first=${DUNVARA_TEST_DISPLAY_FIRST:-70}
display=""
for ((number = first; number < first + 10; ++number)); do
    mkfifo "$work/ready"
    # Xvfb writes the display number into the pipe once it takes connections, and exits if it is taken.
    setpriv --pdeathsig KILL Xvfb ":$number" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp \
        3>"$work/ready" 2>"$work/xvfb.log" &
    server=$!
    read -r -t 60 display <"$work/ready" || true
    rm -f "$work/ready"
    [ -n "$display" ] && break
    wait "$server" 2>/dev/null || true
    server=""
done
if [ -z "$display" ]; then
    echo "No X server could start on :$first to :$((first + 9))" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

# openbox keeps its settings and caches in the run's own directory, never the user's.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
DISPLAY=":$display" setpriv --pdeathsig KILL openbox --sm-disable 2>"$work/openbox.log" &
manager=$!

# The program waits for the window manager itself; it checks that it runs on this display. It reaches no
# session bus: never the user's, and libdbus's search for one when none is named leaks under ASan.
status=0
DISPLAY=":$display" DUNVARA_TEST_DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" setpriv --pdeathsig KILL "$@" || status=$?
exit "$status"
