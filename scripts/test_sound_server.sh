# Sourced: starts a PulseAudio server private to this run, with a null sink "test_null" as its default sink,
# for what records the game's sound, and names it to everything the run starts through PULSE_SERVER. It lives
# in a runtime directory of its own: the user's sound server (found through XDG_RUNTIME_DIR or PULSE_SERVER)
# is never reached. test_sound_server_stop ends it and removes its directory; the caller traps it:
#     source scripts/test_sound_server.sh; trap test_sound_server_stop EXIT
# Without pulseaudio installed the run goes on with no server, and the sink tests skip themselves.
test_sound_dir=$(mktemp -d)
chmod 700 "$test_sound_dir"
mkdir -m 700 "$test_sound_dir/runtime" "$test_sound_dir/home"
export XDG_RUNTIME_DIR=$test_sound_dir/runtime
export PULSE_SERVER=unix:$test_sound_dir/native
export PULSE_COOKIE=$test_sound_dir/cookie
unset PULSE_SINK PULSE_SOURCE
test_sound_server_pid=""

test_sound_server_stop() {
    if [ -n "$test_sound_server_pid" ]; then
        kill "$test_sound_server_pid" 2>/dev/null || true
        wait "$test_sound_server_pid" 2>/dev/null || true
        test_sound_server_pid=""
    fi
    rm -rf "$test_sound_dir"
}

if command -v pulseaudio >/dev/null; then
    # Only the modules named here: no device detection, no D-Bus, no cookie or state in the user's home.
    # Shared memory off: the client library can abort on its shared ring buffer when many tests connect at once.
    env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY HOME="$test_sound_dir/home" \
        pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disable-shm=yes \
        --realtime=no --high-priority=no --log-target=stderr \
        --load="module-native-protocol-unix socket=$test_sound_dir/native auth-anonymous=1 auth-cookie-enabled=0" \
        --load="module-null-sink sink_name=test_null" 2>"$test_sound_dir/server.log" &
    test_sound_server_pid=$!
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink test_null 2>/dev/null || echo "The test sound server did not start." >&2
fi
