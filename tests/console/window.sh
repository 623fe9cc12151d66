# Usage: window.sh CONSOLE ROOT. Presses keys in the window, and compares what it shows with what it should.
set -eu
console=$1 root=$2
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    echo "never true: $*"; exit 1
}
Xvfb -displayfd 5 -screen 0 1024x768x24 5>"$root/display" 2>/dev/null &
server=$!
eventually test -s "$root/display"
export DISPLAY=":$(cat "$root/display")"

# The X libraries keep memory until the process ends.
ASAN_OPTIONS=detect_leaks=0 "$console" --root "$root" PROBE &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name VORENTIS)
xdotool mousemove 500 400 windowfocus --sync "$window"

grey_bytes() { xwd -silent -id "$window" | tr -cd '\252' | wc -c; }
shows_more_than() { [ "$(grey_bytes)" -gt "$1" ]; }
eventually shows_more_than 300
before=$(grey_bytes)
xdotool key a F1 F10 ctrl+F1 ctrl+F10 alt+F1 alt+F10 ctrl+Prior ctrl+Next Up Return Escape
eventually shows_more_than $((4 * before))

xdotool key w q
wait $running
[ "$(cat "$root/C/OZWL/KEYS")" = 'KEYS: 65-59-68-94-103-104-113-132-118-72 13 27' ] || { cat "$root/C/OZWL/KEYS"; exit 1; }

# So does a window that another program destroys, with one line to say so.
ASAN_OPTIONS=detect_leaks=0 "$console" --root "$root" PROBE 2>"$root/complaint" &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name VORENTIS)
xdotool windowfocus --sync "$window" key b
eventually grep -q STARTED "$root/C/OZWL/BUSY"
xdotool windowclose "$window"
status=0
wait $running || status=$?
[ $status = 3 ] && [ "$(cat "$root/C/OZWL/BUSY")" = DONE ] || { echo "status $status, $(cat "$root/C/OZWL/BUSY")"; exit 1; }
[ "$(cat "$root/complaint")" = 'vorentis: the window was closed by another program' ] || { cat "$root/complaint"; exit 1; }

# A lost display ends the program as a closed window does, and only then the console.
ASAN_OPTIONS=detect_leaks=0 "$console" --root "$root" PROBE 2>/dev/null &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name VORENTIS)
xdotool windowfocus --sync "$window" key b
eventually grep -q STARTED "$root/C/OZWL/BUSY"
kill "$server"
status=0
wait $running || status=$?
[ $status = 3 ] && [ "$(cat "$root/C/OZWL/BUSY")" = DONE ] || { echo "status $status, $(cat "$root/C/OZWL/BUSY")"; exit 1; }
