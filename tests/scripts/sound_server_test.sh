#!/usr/bin/env bash
# The tests' sound set-up (scripts/test_sound_server.sh) beside a user's own PulseAudio server, as on a
# desktop: sourced, then stopped, it leaves that server's default sink and modules as they were, and no server
# of its own behind. Usage: sound_server_test.sh SOURCE_DIR
set -euo pipefail
setup=$1/scripts/test_sound_server.sh
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed"; exit 77; }

# The "desktop": a server on a runtime directory of its own, speakers as its default sink.
desk=$(mktemp -d)
chmod 700 "$desk"
mkdir -m 700 "$desk/runtime" "$desk/home"
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY HOME="$desk/home" XDG_RUNTIME_DIR="$desk/runtime" \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --realtime=no --high-priority=no \
    --load="module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0" \
    --load="module-null-sink sink_name=speakers" --load="module-null-sink sink_name=headphones" \
    2>"$desk/server.log" &
desk_pid=$!
trap 'kill "$desk_pid" 2>/dev/null; wait "$desk_pid" 2>/dev/null; rm -rf "$desk"' EXIT

desk_server=unix:$desk/runtime/pulse/native
desk_pactl() { PULSE_SERVER=$desk_server pactl "$@"; }
for _ in $(seq 100); do desk_pactl info >/dev/null 2>&1 && break; sleep 0.1; done
desk_pactl set-default-sink speakers
desk_state() { desk_pactl info | grep "Default Sink"; desk_pactl list short modules; }
before=$(desk_state)

failures=0
fail() { echo "FAIL ($1): $2"; failures=$((failures + 1)); }

# How a desktop points its programs at its server: the runtime directory alone, or PULSE_SERVER as well.
for desktop in "XDG_RUNTIME_DIR=$desk/runtime" "XDG_RUNTIME_DIR=$desk/runtime PULSE_SERVER=$desk_server"; do
    # In a subshell, as a test run: set up, check the run's own server, tear down.
    run=$(env -u PULSE_SERVER $desktop bash -c '
        source "$1"
        echo "server=$test_sound_server_pid dir=$test_sound_dir"
        pactl info | grep "Default Sink"
        test_sound_server_stop' _ "$setup" 2>&1) || fail "$desktop" "the set-up failed: $run"
    pid=$(sed -n 's/^server=\([0-9]*\) .*/\1/p' <<<"$run")
    dir=$(sed -n 's/.* dir=//p' <<<"$run")
    grep -q "Default Sink: test_null" <<<"$run" || fail "$desktop" "the run had no test_null sink: $run"
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null || fail "$desktop" "the run's server $pid is still running"
    [ -n "$dir" ] && [ ! -e "$dir" ] || fail "$desktop" "the run's directory $dir is left behind"
    after=$(desk_state)
    [ "$after" = "$before" ] || fail "$desktop" "the desktop's server changed from
$before
to
$after"
done
[ "$failures" -eq 0 ] && echo "The desktop's server was left alone."
exit "$((failures > 0))"
