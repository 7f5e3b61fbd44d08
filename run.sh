#!/usr/bin/env bash
# Builds the optimised programs, installs them with the data files into the
# program folder (program/ beside this script, or WTN_PROGRAM_FOLDER) and starts
# the front end there. The install keeps what the user changed in that folder:
# the customisation, the user's pile catalogues and the template project.
#
# A warm start does only what something changed calls for: the package check
# runs again when the package list or its script changed (a stamp in the
# build folder), CMake's configure only when the build folder is not set up
# for this source folder as a Release build (Ninja's build step configures
# again by itself when a CMake file changed).
set -euo pipefail
cd -P "$(dirname "$0")"
build=${WTN_RUN_BUILD_DIR:-build-release}
program=${WTN_PROGRAM_FOLDER:-$PWD/program}
./scripts/install-deps.sh "$build/.packages-checked"
# Work trees of one repository share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# What CMake, the compiler and the install print goes to the build log; the
# user reads a line of progress, and the log's path when a step fails.
mkdir -p "$build"
log=$(cd "$build" && pwd)/build.log
: >"$log"
failed() {
  {
    echo "$1"
    echo "ビルドの記録: $log"
    if grep -q '^FAILED: ' "$log"; then
      echo "最初のエラー(記録から):"
      grep -m 1 -A 20 '^FAILED: ' "$log"
    else
      echo "記録の終わり:"
      tail -n 20 "$log"
    fi
  } >&2
  exit 1
}
if [ ! -f "$build/build.ninja" ]; then
  echo "初めてのビルドです。プログラムをビルドしてから起動します(数分から十数分かかります)。"
fi
cache="$build/CMakeCache.txt"
if [ ! -f "$build/build.ninja" ] || [ ! -f "$cache" ] ||
  [ "$(grep -cxF -e "CMAKE_BUILD_TYPE:STRING=Release" \
    -e "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$cache")" != 2 ]; then
  echo "ビルドの準備をしています(CMake)。"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >>"$log" 2>&1 ||
    failed "ビルドの準備(CMake)に失敗しました。"
fi
# Only what the user runs: the programs (the tests and fuzz harnesses are
# ./test.sh's business). Ninja's status lines in a fixed form, whatever the
# user's NINJA_STATUS, for the progress line.
NINJA_STATUS='[%f/%t] ' cmake --build "$build" --parallel "$(nproc)" --target programs 2>&1 |
  ./scripts/build-progress.sh "$log" || failed "ビルドに失敗しました。"
cmake --install "$build" --prefix "$program" >>"$log" 2>&1 ||
  failed "プログラムフォルダ $program へのインストールに失敗しました。"
if [ ! -x "$program/WTN_WIN" ]; then
  echo "フロントエンド(WTN_WIN)はまだビルドされていません。$program にあるプログラム:"
  find "$program" -maxdepth 1 -type f -executable -printf '  %f\n' | sort
  exit 0
fi
# Qt wants a private runtime folder; without one it warns and makes a new one
# in /tmp on every start. One fixed folder in the build folder, readable by
# the user alone, serves every start and leaves nothing behind elsewhere.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  case "$build" in
    /*) XDG_RUNTIME_DIR="$build/runtime" ;;
    *) XDG_RUNTIME_DIR="$PWD/$build/runtime" ;;
  esac
  [ -d "$XDG_RUNTIME_DIR" ] || mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat <<MSG
画面(ディスプレイ)が見つかりません。フロントエンドは仮想の画面(xvfb-run)で
開きますが、そこでは誰にも見えません。ウィンドウを見て操作するには、この実行を
終わらせてから、画面のある所で ./run.sh を起動してください。デスクトップの
セッションの中か、X サーバーのあるマシンから ssh -X (または ssh -Y) で入った
中です(ウィンドウはそのマシンに表示されます)。
この実行は Ctrl+C で終わります。
プログラムとデータ: $program
MSG
  # xvfb-run keeps the display's key in a folder of /tmp that it removes only
  # when it ends by itself, not when Ctrl+C ends it. The key file here is this
  # script's, removed however the run ends.
  auth=$(mktemp "$XDG_RUNTIME_DIR/Xauthority.XXXXXX" 2>/dev/null || mktemp -t wtn-xauth.XXXXXX)
  trap 'rm -f "$auth"' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  xvfb-run -a -f "$auth" "$program/WTN_WIN" "$@"
  exit
fi
exec "$program/WTN_WIN" "$@"
