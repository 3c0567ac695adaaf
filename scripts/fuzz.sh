#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, ASan, UBSan), writes their seeds
# and runs each target for SECONDS (default 30), with one worker per two cores the machine
# has (at most 8; one runs in-process). Exits non-zero when a target finds a fault. Prints
# the inputs per second of each target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
build=build/fuzz
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work"
"$build/fuzz/fuzz_make_seeds" "$work/seeds"
cores="$(nproc 2>/dev/null || echo 1)"
workers=$((cores / 2))
((workers > 8)) && workers=8
status=0
for target in fuzz_graph_file fuzz_older_rect fuzz_older_polar fuzz_older_hpolar fuzz_page_pass; do
  corpus="$work/corpus/$target"
  mkdir -p "$corpus" "$work/artifacts/$target"
  parallel=()
  ((workers > 1)) && parallel=(-fork="$workers" -ignore_crashes=0)
  # The page pass draws every document at four zooms: a drawing that runs for seconds is a
  # hang to report.
  timeout=()
  [[ "$target" == fuzz_page_pass ]] && timeout=(-timeout=10)
  echo "== $target: ${seconds}s, ${workers} worker(s)"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
      "${parallel[@]}" "${timeout[@]}" -artifact_prefix="$work/artifacts/$target/" \
      -print_final_stats=1 "$corpus" "$work/seeds/$target" > "$work/$target.log" 2>&1 \
      || compgen -G "$work/artifacts/$target/*" > /dev/null; then
    echo "!! $target found a fault; see $work/$target.log and $work/artifacts/$target/"
    tail -n 40 "$work/$target.log"
    status=1
  else
    # Inputs run over the time run, from the last progress line (fork mode keeps no totals).
    runs="$(grep -Eo '^#[0-9]+' "$work/$target.log" | tail -n 1 | tr -d '#')"
    echo "   ${runs:-0} inputs, $(( ${runs:-0} / seconds )) per second"
  fi
done
exit "$status"
