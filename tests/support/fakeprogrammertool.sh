#!/bin/sh
# Stand-in for a firmware programmer tool (installed as bin/avrdude/avrdude and
# bin/bullycpp/bullycpp under a test's tool root). Set by the test through the environment:
#   FAKE_TOOL_RECORD  file that receives the tool's name, its working directory, then its
#                     arguments, one a line
#   FAKE_TOOL_TENTHS  tenths of a second to run before ending (default 0)
#   FAKE_TOOL_EXIT    exit code, or "crash" to end on a signal (default 0)
name=$(basename "$0")
if [ -n "$FAKE_TOOL_RECORD" ]; then
    { printf '%s\n' "$name"; pwd; for argument in "$@"; do printf '%s\n' "$argument"; done; } > "$FAKE_TOOL_RECORD"
fi
printf '%s: Device signature ok\n' "$name"
printf '%s: writing flash' "$name" >&2
tenths=${FAKE_TOOL_TENTHS:-0}
while [ "$tenths" -gt 0 ]; do
    sleep 0.1
    tenths=$((tenths - 1))
done
case "${FAKE_TOOL_EXIT:-0}" in
    crash) kill -KILL $$ ;;
    *) exit "${FAKE_TOOL_EXIT:-0}" ;;
esac
