#!/usr/bin/env bash
# Works the real program under a window manager, from its start to a written report and out through
# the exit window. Needs an X display of its own: desktop_test.sh PROGRAM OTHER_APPLICATION
set -euo pipefail
program=$1
other_application=$2

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb CUPS_SERVER=/nonexistent
# On some machines Mesa's driver leaves a table behind when it is unloaded. Only a full stack trace
# reaches from there to the web engine that loaded it, whose leaks the leak check passes over.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0
mkdir -p "$XDG_CONFIG_HOME/brimvex"
printf '[site]\ntips_text=Goodbye\n[report]\nfolder=%s\n' "$home/report" >"$XDG_CONFIG_HOME/brimvex/brimvex.ini"

front_window() { xdotool getactivewindow getwindowname 2>/dev/null || true; }

eventually() {
    for _ in $(seq 600); do
        if "$@"; then return; fi
        sleep 0.1
    done
    echo "Gave up waiting for: $*. In front is: $(front_window)" >&2
    exit 1
}

is_in_front() { [[ $(front_window) == *"$1"* ]]; }
await() { eventually is_in_front "$1"; }
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click --repeat "${3:-1}" --delay 40 1; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

openbox --startup "touch $home/managed" >/dev/null 2>&1 &
eventually test -e "$home/managed"
"$program" &
pid=$!

await 电源系统规格
click 60 105 # 85V~265V
click 180 332 # the first output's voltage
xdotool key 1 2 Return 2 Return
await 第二步
xdotool key shift+Tab Return
await 确定最大占空比
xdotool key Return
await 适用规格
click 100 47 2 # the first IC, of 132 kHz
await 确定最大占空比

# A typed duty must outlast a look at another application.
xdotool key Tab 0 period 4
"$other_application" &
await "bare form"
xdotool key alt+F4
await 确定最大占空比
xdotool key Tab Tab Return

await 初级感量
xdotool key shift+Tab Return
await 合适的磁芯
click 60 222 # cores for the area product
click 600 "$(($(xdotool getactivewindow getwindowgeometry --shell | sed -n 's/HEIGHT=//p') - 25))" # Next
await 每个输出的匝数
xdotool key shift+Tab Return
await 绕组参数

# 91 V × 0.4 / 0.6 + 375 V, and (91 V × 0.4)² / (2 × 30 W × 132 kHz × 0.4)
eventually test -e "$home/report/design.html"
for figure in TOP243P ' 435.7 ' ' 418 uH'; do
    LC_ALL=C grep -qF "$figure" "$home/report/design.html" || { echo "The report lacks '$figure'" >&2 && exit 1; }
done

xdotool key alt+F4
await Goodbye
question=$(xdotool getactivewindow)
xdotool key alt+y
is_exit_window() { is_in_front Goodbye && [ "$(xdotool getactivewindow)" != "$question" ]; }
eventually is_exit_window
xdotool key alt+F4
eventually has_ended "$pid"
wait "$pid"
