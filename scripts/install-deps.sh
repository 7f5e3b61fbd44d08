#!/usr/bin/env bash
# Installs, with apt-get, every Debian package of scripts/debian-packages.txt
# that is not installed yet. Safe to run again: installs nothing when all are there.
#
# install-deps.sh [STAMP]: with a stamp file, the check is skipped while the
# stamp is newer than the package list and this script (no package wanted
# since), and the stamp is touched after a check that found every package.
set -euo pipefail
# The script's folder without starting a process: the warm check stays cheap.
case "$0" in
  */*) here=${0%/*} ;;
  *) here=. ;;
esac
list="$here/debian-packages.txt"
stamp=${1:-}
if [ -n "$stamp" ] && [ "$stamp" -nt "$list" ] && [ "$stamp" -nt "$here/install-deps.sh" ]; then
  exit 0
fi
missing=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < "$list"
if [ ${#missing[@]} -gt 0 ]; then
  echo "パッケージをインストールします: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "足りないパッケージのインストールには root の権限が要ります。root で実行するか、次のパッケージをインストールしてください: ${missing[*]}" >&2
    exit 1
  fi
  # What apt-get prints goes to a log beside the stamp (the build folder);
  # the user reads its path, and its end when the installation fails.
  if [ -n "$stamp" ]; then
    mkdir -p "$(dirname "$stamp")"
    apt_log=$(cd "$(dirname "$stamp")" && pwd)/packages.log
    echo "インストールの記録: $apt_log"
  else
    apt_log=/dev/stdout
  fi
  if ! {
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  } >>"$apt_log" 2>&1; then
    echo "パッケージのインストールに失敗しました。記録: $apt_log" >&2
    [ "$apt_log" = /dev/stdout ] || tail -n 20 "$apt_log" >&2
    exit 1
  fi
fi
if [ -n "$stamp" ]; then
  mkdir -p "$(dirname "$stamp")"
  touch "$stamp"
fi
