#!/usr/bin/env bash
# CPU time of TVNCAL's transfer-matrix methods on a deep multi-layer section:
# eight contrasting sea-side layers, a 41 m embedded length cut into 0.1 m
# elements, both cases, and the 16 steel sections as candidates, every one
# failing so each is computed. Builds the optimised programs, makes one
# program folder per method from bench/fixtures/deep_multilayer, runs TVNDAT
# once in each, then times TVNCAL with methods 4, 2 and, as the floor, 1 side
# by side, and prints the user + system CPU time of each method (the middle
# of five rounds), its ratio to method 1, its peak memory and the
# instructions it executes (valgrind --tool=callgrind, when installed). Method
# 4 runs twice: at the fixture's division pitch of 0.1 m and at the installed
# 0.5 m ("4@0.5"), from which it halves the elements as far as its accuracy
# needs.
#   bench/tvncal_matrix.sh [runs]        (default 20 runs per method and round)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
source bench/rounds.sh
bench_prepare TVNDAT TVNCAL installed_data
export WTN_ANSWER=no

# Method and division pitch (customisation line 12) of each folder; the
# floor, method 1, comes last.
methods=(4 4@0.5 2 1)
commands=()
for method in "${methods[@]}"; do
  folder="$work/method$method"
  mkdir -p "$folder"
  cp -r "$build/bin/." "$folder/"
  cp bench/fixtures/deep_multilayer/* "$folder/"
  # swdat item 2 is the embedment method.
  sed -i "s/^swdat,\([^,]*\),[0-9],/swdat,\1,${method%@*},/" "$folder/CAL_FILE.DAT"
  if [[ $method == *@* ]]; then
    sed -i "12s/^[^\r]*/${method#*@}/" "$folder/TVNCSTM.DAT"
  fi
  (cd "$folder" && ./TVNDAT >/dev/null 2>&1)
  commands+=("env -C $folder ./TVNCAL")
done
# The copies go to the disk before the timings, not during them.
sync

# User + system CPU seconds of each method: the middle of five round means.
# A run that stops (exit 1) is timed too and marked in the table.
mapfile -t cpu < <(middle_of_rounds "$work/run.csv" '$5 + $6' --warmup 2 --runs "$runs" -i \
  "${commands[@]}")

# Instructions of one run (millions), or - without valgrind.
instructions() {
  if ! command -v valgrind >/dev/null; then
    echo -
    return
  fi
  env -C "$1" valgrind --tool=callgrind --callgrind-out-file=/dev/null ./TVNCAL 2>&1 |
    awk '/Collected :/ { printf "%.1f", $NF / 1e6 }'
}

floor=$((${#methods[@]} - 1))
printf '%-8s %12s %10s %12s %14s  %s\n' method "CPU ms" "/ method 1" "peak KiB" \
  "M instructions" end
for i in "${!methods[@]}"; do
  folder="$work/method${methods[$i]}"
  end=done
  /usr/bin/time -f "%M" -o "$work/peak.txt" env -C "$folder" ./TVNCAL >/dev/null \
    2>"$work/stderr.txt" || end="stops: $(tail -n 1 "$work/stderr.txt")"
  awk -v m="${methods[$i]}" -v c="${cpu[$i]}" -v f="${cpu[$floor]}" \
    -v p="$(tail -n 1 "$work/peak.txt")" -v n="$(instructions "$folder")" -v e="$end" \
    'BEGIN { printf "%-8s %12.1f %10.2f %12d %14s  %s\n", m, c * 1000, c / f, p, n, e }'
done
