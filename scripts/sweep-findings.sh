#!/usr/bin/env bash
# Runs the random-section sweep over fresh seeds with each of the three
# demanding profiles (detailed, deep, row-limit) through the whole chain and
# the viewer's lint, and writes a summary of what it found: per profile the
# seeds run, reported and warned about; the warnings by program, figure and
# kind of fault; and the first warnings of each seed. Not part of CI (the
# seeds change from run to run); a seed that finds a fault is worth keeping
# among the tests' seeds.
#   scripts/sweep-findings.sh [COUNT [FIRST_SEED [OUTPUT.md]]]
# COUNT seeds per profile (default 20), starting at FIRST_SEED (default: one
# taken from the clock, so that each run tries sections nobody tuned to);
# OUTPUT.md defaults to sweep-findings.md in the current folder. The raw
# sweep output of each profile is kept beside it (OUTPUT.PROFILE.txt).
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
count=${1:-20}
first=${2:-$(($(date +%s) % 900000 + 100000))}
out=${3:-$here/sweep-findings.md}
case "$out" in /*) ;; *) out="$here/$out" ;; esac
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${WTN_RUN_BUILD_DIR:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 3 --target random_sections_sweep >/dev/null
sweep=$(find "$build" -name random_sections_sweep -type f -perm -u+x | head -1)
export QT_QPA_PLATFORM=offscreen

for profile in detailed deep row-limit; do
  echo "sweep --$profile $first $count" >&2
  "$sweep" "--$profile" "$first" "$count" >"${out%.md}.$profile.txt" || true
done
python3 scripts/sweep_findings.py "$first" "$count" "${out%.md}" >"$out"
echo "written: $out" >&2
