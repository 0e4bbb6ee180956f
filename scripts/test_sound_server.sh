# Sourced: starts a private PulseAudio server with a null sink "test_null", the default sink, for what
# records the game's sound. XDG_RUNTIME_DIR chooses the server; a fresh one is made when none is set.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
# Shared memory off: the client library can abort on its shared ring buffer when many tests connect at once.
pulseaudio --check 2>/dev/null || pulseaudio -D --exit-idle-time=-1 --disable-shm=yes 2>/dev/null || true
if pactl info >/dev/null 2>&1; then
    pactl list short sinks | grep -q test_null || pactl load-module module-null-sink sink_name=test_null >/dev/null
    pactl set-default-sink test_null
fi
