#!/usr/bin/env bash
# Writes the table of what each scene draws, one fingerprint per scene of
# every lesson of the five programs, from the walk of scripts/scene-logs.sh:
# tests/programs/scene-prints.txt. A scene's fingerprint covers every drawing
# call, with its colour, place and size, from the key that enters the scene
# to the scene menu drawn again after it, and the keys the walk gave it; the
# main menu a lesson starts from, its goal screen and the way back to the main
# menu are scenes of their own. Run it after changing what a scene draws;
# with --check it changes nothing and fails, naming each scene that draws
# otherwise than the table says.
#
#   scripts/scene-prints.sh [--check] [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
build="${1:-$root/build}"
table="$root/tests/programs/scene-prints.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! "$root/scripts/scene-logs.sh" "$work/logs" "$build"; then
    echo "no fingerprints taken: the walk did not go through" >&2
    exit 1
fi

# Byte-wise, so that the table is the same in every locale.
export LC_ALL=C
mkdir "$work/scenes"
# Splits each log into its scenes, a file each, and lists them in walk order:
# program, lesson, scene, file. The calls after a key line were drawn after
# that key; those before a lesson's first key (its run's start) belong to the
# main menu it starts from, and a lesson's closing note to its last scene.
for p in a b c d e; do
    awk -v p="$p" -v dir="$work/scenes" '
        function open_scene(lesson, place) {
            if (out != "") close(out)
            out = sprintf("%s/%s.%04d", dir, p, ++n)
            printf "velmaris-%s\t%s\t%s\t%s\n", p, lesson, place, out
        }
        function put(line) {
            if (out == "") held[++nheld] = line
            else print line > out
        }
        /^> lesson [0-9]+ (at the main menu|goal|back to the main menu|scene [^ ]+( again)?) key [0-9]+ \(/ {
            lesson = $2 " " $3
            place = $0
            sub(/^> lesson [0-9]+ /, "", place)
            sub(/ key [0-9]+ \(.*$/, "", place)
            if (lesson != cur_lesson || place != cur_place) {
                open_scene(lesson, place)
                cur_lesson = lesson
                cur_place = place
                for (i = 1; i <= nheld; ++i) print held[i] > out
                nheld = 0
            }
            print > out
            next
        }
        { put($0) }
        /^> / {
            if (out != "") close(out)
            out = ""
            cur_lesson = ""
        }
        END {
            if (nheld > 0) {
                open_scene("end", "after the last lesson")
                for (i = 1; i <= nheld; ++i) print held[i] > out
            }
        }' "$work/logs/$p.log"
done >"$work/index"

cut -f4 "$work/index" | xargs -d '\n' sha1sum >"$work/sums"
# One line per scene: program, lesson, scene (padded to a column), fingerprint.
awk -F'\t' '
    NR == FNR { sum[$2] = $1; next }
    {
        place = $3
        chars = place
        gsub(/[\200-\277]/, "", chars)
        printf "%s  %s  %s%*s  %s\n", $1, $2, place, 24 - length(chars), "", sum[$4]
    }' <(sed 's/  /\t/' "$work/sums") "$work/index" >"$work/prints"

header() {
    echo "# What each scene draws, as a fingerprint of its drawing calls in a walk"
    echo "# through every scene at 10:20:30 (scripts/scene-logs.sh). Written by"
    echo "# scripts/scene-prints.sh; Tools.ScenePrintsAsRecorded holds the programs to it."
}

if ((!check)); then
    { header; cat "$work/prints"; } >"$table"
    exit 0
fi

[ -f "$table" ] || { echo "no tests/programs/scene-prints.txt: run scripts/scene-prints.sh" >&2; exit 1; }
# The scene is all but the last field; compared in walk order, then what the
# table has and the walk no longer reaches.
if ! awk '
    function key(line) { sub(/ +[0-9a-f]+$/, "", line); return line }
    function last(line) { sub(/^.* /, "", line); return line }
    NR == FNR {
        if ($0 ~ /^#/) next
        k = key($0); old[k] = last($0); order[++n] = k
        next
    }
    {
        k = key($0); seen[k] = 1
        if (!(k in old)) { print "  " k "  is new: not in the table"; bad = 1 }
        else if (old[k] != last($0)) { print "  " k "  draws otherwise"; bad = 1 }
    }
    END {
        for (i = 1; i <= n; ++i)
            if (!(order[i] in seen)) { print "  " order[i] "  is no longer walked"; bad = 1 }
        exit bad
    }' "$table" "$work/prints" >"$work/report"; then
    {
        echo "What these scenes draw is not as tests/programs/scene-prints.txt records:"
        cat "$work/report"
        echo "To see the difference, record the drawing on the code before the change and after:"
        echo "  scripts/scene-logs.sh /tmp/before BUILD_DIR   # on the code before the change"
        echo "  scripts/scene-logs.sh /tmp/after BUILD_DIR    # after"
        echo "  diff -r /tmp/before /tmp/after"
        echo "(a line beginning with '>' names the key given, its lesson and scene; the calls"
        echo "before it were drawn after the key of the '>' line above them)."
        echo "If the change is meant, renew the table: scripts/scene-prints.sh [BUILD_DIR]"
    } >&2
    exit 1
fi
