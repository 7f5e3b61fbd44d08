#!/usr/bin/env bash
# Reads what a build prints (CMake and Ninja, Ninja's status lines as
# "[done/total] ...") on standard input, appends all of it to the log file
# named, and shows the user one Japanese line of how far the build is instead:
# on a terminal one line rewritten in place, elsewhere (a script, a log) a line
# at the start and at every further tenth of the steps.
#
# build-progress.sh LOG
set -uo pipefail
log=$1
exec 3>>"$log"
if [ -t 1 ]; then terminal=1; else terminal=0; fi
tenths=-1
total=0
# The last line may come without its line end.
while IFS= read -r line || [ -n "$line" ]; do
  printf '%s\n' "$line" >&3
  [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
  done_steps=${BASH_REMATCH[1]}
  total=${BASH_REMATCH[2]}
  [ "$total" -gt 0 ] || continue
  percent=$((done_steps * 100 / total))
  text="ビルドしています: ${done_steps}/${total} 段階（${percent}%）"
  if [ "$terminal" = 1 ]; then
    printf '\r\033[K%s' "$text"
  elif [ $((percent / 10)) -gt "$tenths" ]; then
    tenths=$((percent / 10))
    printf '%s\n' "$text"
  fi
done
if [ "$terminal" = 1 ] && [ "$total" -gt 0 ]; then printf '\n'; fi
exit 0
