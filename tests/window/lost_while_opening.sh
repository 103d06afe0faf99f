#!/usr/bin/env bash
# The display lost at any moment of a program's start: while its window
# still opens on a thread of its own and the program draws its menu, and
# after. Whenever it goes, the program ends at once with a failure status
# and one line of its own that says so, and nothing else: no report of a
# fault from a clean-up running beside the drawing.
#
# A go-between display (xcut) passes the program's connections on to a
# virtual X server and cuts them all at a chosen moment after the first
# one came, as a server that dies does; a cut that comes before the
# program reached the display at all leaves it one that cannot be opened.
set -euo pipefail
program="$1"   # path to a program
xcut="$2"      # path to velmaris-xcut
rounds="${3:-2}"
source "$(dirname "$0")/xserver.sh"
start_xserver
server=${DISPLAY#:}
letter=$(basename "$program")
letter=${letter##*-}
title="Velmaris-${letter^^}"

lost=0
unopened=0
for round in $(seq "$rounds"); do
  for ms in 0 1 2 3 4 6 8 10 13 16 20 25 30 40 50 65 80 100 130 160 200 250 300 400; do
    "$xcut" "$server" "$ms" >"$xserver_dir/cut" &
    cut_pid=$!
    n=
    for _ in $(seq 100); do
      read -r n <"$xserver_dir/cut" && break
      sleep 0.05
    done
    [[ "$n" =~ ^[0-9]+$ ]] || fail "the go-between display did not start"
    status=0
    # SDL takes a TERM for a quit: a start that hangs is killed.
    DISPLAY=":$n" timeout -k 5 20 "$program" 2>"$xserver_dir/stderr" || status=$?
    wait "$cut_pid" || true
    errors=$(program_errors)
    [ "$status" -eq 1 ] || { echo "$errors"; fail "round $round, cut after $ms ms: status $status"; }
    case "$errors" in
      "$title: the display \":$n\" was lost") lost=$((lost + 1)) ;;
      "$title: cannot open the display \":$n\"") unopened=$((unopened + 1)) ;;
      *) echo "$errors"; fail "round $round, cut after $ms ms: not one line of its own" ;;
    esac
  done
done
echo "display lost $lost times, gone before it was reached $unopened times"
[ "$lost" -gt 0 ] || fail "the cuts never came while the program had the display"
