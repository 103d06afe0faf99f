#!/usr/bin/env bash
# Every wait waits: the walk through every scene of every lesson of the five
# programs draws exactly the same with keys given late (each only after the
# program has polled and found none, as a pupil's key comes) as with keys
# ready at every poll. A wait that polls once instead of looping until a key
# comes (a step wait, a key prompt, a menu, a scene list, a number entry, a
# drill's gate) passes with ready keys but runs on without a key when it is
# late, and its walk then draws something else.
#
#   late_keys.sh BUILD_DIR DIR
#
# The walks are scripts/scene-logs.sh's, into DIR/ready/ and DIR/late/. On a
# difference the program is named with the first differing line, the note
# of the last key before it (its lesson, scene and key) and the lines that
# follow in each log.
#
# No loop of the programs polls for a key on purpose without waiting for one
# (an animation that looks for a key between its frames would): no part of
# any walk is excused from the comparison.
set -uo pipefail
build="${1:?usage: late_keys.sh BUILD_DIR DIR}"
out="${2:?usage: late_keys.sh BUILD_DIR DIR}"
logs="$(dirname "$0")/../../scripts/scene-logs.sh"
status=0
# A walk that does not go through is named by scene-logs.sh.
"$logs" "$out/ready" "$build" || status=1
"$logs" "$out/late" "$build" --late-keys || status=1

# first_difference READY LATE: "LINE<tab>NOTE" for the first line at which
# the two logs differ, NOTE being the last key note before it; nothing when
# they are the same.
first_difference() {
    awk -v late="$2" '
        {
            if ((getline other < late) <= 0) { line = NR; exit }
            if ($0 != other) { line = NR; exit }
            if ($0 ~ /^> /) note = $0
        }
        END {
            if (!line && (getline other < late) > 0) line = NR + 1
            if (line) printf "%d\t%s\n", line, note == "" ? "(before the first key)" : note
        }' "$1"
}

# show FILE LINE: up to 6 lines of FILE from LINE on, and the next key note
# after them (the key that part of the walk was waiting for).
show() {
    local lines
    lines="$(sed -n "$2,$(($2 + 5))p" "$1")"
    if [ -z "$lines" ]; then
        echo "    (the log ends here)"
        return
    fi
    sed 's/^/    /' <<<"$lines"
    awk -v from="$(($2 + 6))" 'NR >= from && /^> / { print "    ...\n    " $0; exit }' "$1"
}

for p in a b c d e; do
    ready="$out/ready/$p.log" late="$out/late/$p.log"
    diff="$(first_difference "$ready" "$late")"
    [ -z "$diff" ] && continue
    status=1
    line="${diff%%$'\t'*}"
    echo "velmaris-$p: the walk draws otherwise when keys come late, from line $line"
    note="${diff#*$'\t'}"
    echo "  the last key before it: ${note#> }"
    echo "  with keys ready ($ready):"
    show "$ready" "$line"
    echo "  with keys late ($late):"
    show "$late" "$line"
done
[ $status -eq 0 ] && echo "the walks of a, b, c, d and e draw the same with keys late as ready"
exit $status
