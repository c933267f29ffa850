#!/bin/sh
# How many times faster than real time the headless game runs with the bot playing, beside the
# same game left alone (one airplane, no purchases) as the baseline of the same machine.
# Usage: bench/runner/time-autoplay.sh FLYWAYS [SECONDS]   (build FLYWAYS in Release; a day of play unless told)
set -eu
flyways=${1:?usage: time-autoplay.sh path/to/flyways [seconds]}
seconds=${2:-86400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }

start=$(now)
printf 'advance %s\n' "$seconds" | "$flyways" --headless --data-dir "$work/idle" --script - >/dev/null
idle=$(awk "BEGIN { print $(now) - $start }")

start=$(now)
"$flyways" --headless --data-dir "$work/bot" --autoplay "$seconds" >"$work/report.txt"
bot=$(awk "BEGIN { print $(now) - $start }")

airplanes=$(sed -n 's/^airplanes bought: \([0-9]*\).*/\1/p' "$work/report.txt")
printf 'game time %s s\n' "$seconds"
awk -v s="$seconds" -v idle="$idle" -v bot="$bot" -v planes="$airplanes" 'BEGIN {
    printf "idle game: %.2f s wall, %.0fx real time\n", idle, s / idle
    printf "bot play:  %.2f s wall, %.0fx real time (%s airplanes bought), %.2fx the idle game'"'"'s time\n", bot, s / bot, planes, bot / idle
    printf "goal (bot play at least 1500x real time on one core): %s\n", (s / bot >= 1500) ? "met" : "missed"
}'
