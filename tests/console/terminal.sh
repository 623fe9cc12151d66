# Usage: terminal.sh CONSOLE ROOT. Drives the probe program in a tmux terminal.
set -eu
console=$1 root=$2
terminal() { tmux -u -f /dev/null -S "$root/tmux" "$@"; }
trap 'terminal kill-server' EXIT

shows() {
    for _ in $(seq 300); do
        terminal capture-pane -pJ | grep -qF -- "$1" && return
        sleep 0.1
    done
    echo "never saw: $1"; terminal capture-pane -p; exit 1
}

terminal new-session -d -x 80 -y 24 env SHELL=/bin/sh PS1='$ ' sh
start="before=\$(stty -g); '$console' --root '$root' --terminal PROBE; echo status \$? \$([ \$before = \$(stty -g) ] && echo restored)"
terminal send-keys "$start" Enter
shows 'too small'

terminal resize-window -x 80 -y 25
terminal send-keys "clear; $start" Enter
shows 'KEYS:.'
terminal resize-window -x 40 -y 20
shows 'needs 80 x 25'
terminal resize-window -x 80 -y 25
shows 'KEYS:.'
terminal send-keys a F1 F10 C-F1 C-F10 M-F1 M-F10 C-PPage C-NPage Up KP8 KP1 Enter Escape
shows 'KEYS: 65-59-68-94-103-104-113-132-118-72-72-79 13 27.'

terminal send-keys s
shows 'Type exit to return'
terminal send-keys 'pwd; read -r line; exit' Enter
shows '/C/DATA'
terminal send-keys Enter
shows '13 27 1.'

pkill -TERM -f "^$console --root $root"
shows 'status 3 restored'
