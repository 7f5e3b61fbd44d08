#!/usr/bin/env bash
# By hand, not a test: kills the viewer's PDF export at random moments and
# checks that the target always holds a whole PDF, the earlier one byte for
# byte or the new one complete, and that no temporary file is left but after
# a kill.
#
#   scripts/pdf-export-kills.sh [FOLDER [KILLS]]
#
# FOLDER holds a report (the program folder after a run; default program/)
# and VIEWKSO; KILLS is how many exports are killed (default 20).
set -euo pipefail
folder=$(cd "${1:-$(dirname "$0")/../program}" && pwd)
kills=${2:-20}
viewer="$folder/VIEWKSO"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target="$work/report.pdf"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
chmod 0700 "$work"

# The earlier PDF: a whole export, marked so that it differs from the next.
# A new export differs from timed.pdf only in its time stamp, not in size.
(cd "$folder" && "$viewer" --pdf "$target")
printf '%% earlier export\n' >>"$target"
cp "$target" "$work/earlier.pdf"
start=$(date +%s%N)
(cd "$folder" && "$viewer" --pdf "$work/timed.pdf")
export_ms=$((($(date +%s%N) - start) / 1000000))
echo "One export takes about $export_ms ms; killing $kills exports within that time."

earlier=0 new=0 bad=0
for ((i = 1; i <= kills; i++)); do
  cp "$work/earlier.pdf" "$target"
  (cd "$folder" && exec "$viewer" --pdf "$target") &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % (export_ms + 1) % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$target.tmp~"
  if cmp -s "$target" "$work/earlier.pdf"; then
    earlier=$((earlier + 1))
  elif [ "$(stat -c %s "$target")" = "$(stat -c %s "$work/timed.pdf")" ] &&
    [ "$(tail -c 6 "$target" | tr -d '\n')" = "%%EOF" ] && pdfinfo "$target" >/dev/null 2>&1; then
    new=$((new + 1))
  else
    bad=$((bad + 1))
    echo "kill $i: $(stat -c %s "$target" 2>/dev/null || echo no) bytes, neither the earlier PDF nor a whole new one"
  fi
done
echo "$kills kills: $earlier left the earlier PDF, $new the new one whole, $bad a cut or missing file."
[ "$bad" -eq 0 ]
