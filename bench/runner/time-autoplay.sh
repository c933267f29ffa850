#!/bin/bash
# How many times faster than real time the headless game runs with the bot playing, beside the
# same game left alone (one airplane, no purchases) as the baseline of the same machine.
# Usage: bench/runner/time-autoplay.sh FLYWAYS [SECONDS]   (build FLYWAYS in Release; a day of play unless told)
#
# The game saves (and syncs to disk) after every purchase; on a disk the bot's wall time is mostly
# that wait. The data folders go on a memory file system when there is one (/dev/shm), and CPU time
# (user + system) is reported beside wall time: the speed goal is the game's own, on one core.
set -eu
flyways=${1:?usage: time-autoplay.sh path/to/flyways [seconds]}
seconds=${2:-86400}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    work=$(mktemp -d /dev/shm/flyways-autoplay.XXXXXX)
    where="/dev/shm (memory)"
else
    work=$(mktemp -d)
    where="$(dirname "$work") (disk: wall time includes the saves' waits)"
fi
trap 'rm -rf "$work"' EXIT

# Runs the command with its standard output to $1, and leaves "wall user sys" in $work/timing.
timed() {
    local out=$1
    shift
    local TIMEFORMAT='%R %U %S'
    { time "$@" >"$out" 2>&3; } 3>&2 2>"$work/timing"
}

timed /dev/null sh -c "printf 'advance %s\n' $seconds | \"$flyways\" --headless --data-dir \"$work/idle\" --script -"
idle=$(cat "$work/timing")
timed "$work/report.txt" "$flyways" --headless --data-dir "$work/bot" --autoplay "$seconds"
bot=$(cat "$work/timing")

airplanes=$(sed -n 's/^airplanes bought: \([0-9]*\).*/\1/p' "$work/report.txt")
printf 'game time %s s; data folders on %s\n' "$seconds" "$where"
awk -v s="$seconds" -v idle="$idle" -v bot="$bot" -v planes="$airplanes" 'BEGIN {
    split(idle, i, " "); split(bot, b, " ")
    icpu = i[2] + i[3]; bcpu = b[2] + b[3]
    printf "idle game: %.2f s CPU (%.2f user, %.2f sys), %.0fx real time; %.2f s wall, %.0fx\n", icpu, i[2], i[3], s / icpu, i[1], s / i[1]
    printf "bot play:  %.2f s CPU (%.2f user, %.2f sys), %.0fx real time; %.2f s wall, %.0fx (%s airplanes bought), %.2fx the idle game'"'"'s CPU\n", bcpu, b[2], b[3], s / bcpu, b[1], s / b[1], planes, bcpu / icpu
    printf "goal (bot play at least 1500x real time on one core, by CPU time): %s\n", (s / bcpu >= 1500) ? "met" : "missed"
}'
