#!/usr/bin/env bash
# Measures the optimised program under a window manager. Run ./test.sh first: it builds all of this.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --on-display ] || exec xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" bench/run.sh --on-display

home=$(mktemp -d)
trap 'kill $(jobs -p); rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home LC_ALL=C.UTF-8
openbox >/dev/null 2>&1 &
sleep 1

# Prints the milliseconds until a program's window is on screen, and its memory in MiB once it is idle.
start_once() {
    local began=${EPOCHREALTIME/./} pid
    "$1" &
    pid=$!
    until [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$pid" ]; do :; done
    echo -n "$(((${EPOCHREALTIME/./} - began) / 1000)) "
    sleep 0.3
    awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$pid/status"
    kill "$pid" && wait "$pid" 2>/dev/null || true
    sleep 0.1
}
median() { cut -d' ' -f"$1" "$2" | sort -n | sed -n 8p; }

for _ in $(seq 15); do
    start_once build/bare_form >>"$home/bare"
    start_once build/brimvex >>"$home/ours"
done
echo "start to step 1: $(median 1 "$home/ours") ms, a bare form $(median 1 "$home/bare") ms"
echo "memory then: $(median 2 "$home/ours") MiB, a bare form $(median 2 "$home/bare") MiB"

build/brimvex_bench
