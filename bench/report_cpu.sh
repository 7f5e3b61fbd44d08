#!/usr/bin/env bash
# Processor time (user + system) of the report programs on every fixture,
# each against the bound a report program keeps on any section the input's
# rows allow: the larger of 1 s and 20 times its time on the plain section
# of the same kind (uniform_sand for the completed state, wave_goda for the
# construction stage), all measured in one session. The do-nothing batch
# program is timed beside them, so that a loaded machine shows in its time.
# Prints one line per fixture and program: the middle of five round medians
# of user + system seconds, the ratio to the plain section, the bound, and
# OVER where a program exceeds it (exit code 1 then).
#   bench/report_cpu.sh [runs]        (default 5 runs per program and round)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
source bench/rounds.sh
bench_prepare programs installed_data bench_do_nothing_batch
floors=$(cd "$build/bench" && pwd)
export WTN_ANSWER=no WTN_ZEVOVE_CHOICE=0 QT_QPA_PLATFORM=offscreen

# user + system seconds of each command given, one per line.
cpu_seconds() {
  middle_of_rounds "$work/run.csv" '$5 + $6' --warmup 1 --runs "$runs" "$@"
}

declare -A plain
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %-9s %9s %9s %9s\n' fixture program "cpu s" ratio bound
over=0
# The plain sections first: their times set the bounds.
for fixture in uniform_sand wave_goda detailed_section max_rows_section thin_ten_zones deep_multilayer knotted_area_numbers crowded_level_column; do
  [ -d "bench/fixtures/$fixture" ] || continue
  folder="$work/$fixture"
  mkdir -p "$folder"
  cp -r "$build/bin/." "$folder/"
  cp "bench/fixtures/$fixture/"* "$folder/"
  cd "$folder"
  if [ "$fixture" = wave_goda ]; then
    chain=(AUDSHEET TVNWAV TVNCAL SRGPRT TVNPRN)
    kind=wave
  else
    chain=(AUDSHEET TVNDAT TVNCAL SOLPRT TVNPRN)
    kind=soil
  fi
  timed=()
  for program in "${chain[@]}"; do
    [ -x "$program" ] || continue
    "./$program" >/dev/null 2>&1 || { echo "$fixture: $program failed" >&2; exit 1; }
    case "$program" in AUDSHEET | SOLPRT | SRGPRT | TVNPRN) timed+=("./$program") ;; esac
  done
  sync
  mapfile -t t < <(cpu_seconds "${timed[@]}" "$floors/bench_do_nothing_batch")
  for i in "${!timed[@]}"; do
    name=${timed[$i]#./}
    key="$kind $name"
    if [ "$fixture" = uniform_sand ] || [ "$fixture" = wave_goda ]; then
      plain[$key]=${t[$i]}
    fi
    base=${plain[$key]:-${plain[soil $name]:-0}}
    line=$(awk -v f="$fixture" -v n="$name" -v c="${t[$i]}" -v b="$base" 'BEGIN {
      bound = (20 * b > 1) ? 20 * b : 1
      ratio = (b > 0) ? sprintf("%.0fx", c / b) : "-"
      over = (c > bound) ? "  OVER" : ""
      printf "%-18s %-9s %9.3f %9s %9.2f%s", f, n, c, ratio, bound, over
    }')
    echo "$line"
    [[ "$line" == *OVER ]] && over=1
  done
  printf '%-18s %-9s %9.3f\n' "$fixture" "(floor)" "${t[${#timed[@]}]}"
  cd - >/dev/null
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$over"
