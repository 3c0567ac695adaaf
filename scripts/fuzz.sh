#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, ASan, UBSan), writes their seeds
# and runs each target for SECONDS (default 30). Exits non-zero when a target finds a crash.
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
# The data reader's seeds: the test fixtures behind four choice bytes (columns 1 and 2,
# automatic start, no repeat).
mkdir -p "$work/seeds/fuzz_data_file"
for fixture in tests/data/fixtures/*; do
  { printf '\x00\x01\x80\x00'; cat "$fixture"; } > "$work/seeds/fuzz_data_file/$(basename "$fixture")"
done
status=0
for target in fuzz_graph_file fuzz_older_rect fuzz_older_polar fuzz_older_hpolar \
    fuzz_setup_script fuzz_szdd fuzz_setup_paths fuzz_registry_hive fuzz_data_file; do
  corpus="$work/corpus/$target"
  mkdir -p "$corpus" "$work/artifacts/$target"
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
      -artifact_prefix="$work/artifacts/$target/" -print_final_stats=1 \
      "$corpus" "$work/seeds/$target" > "$work/$target.log" 2>&1; then
    echo "!! $target found a fault; see $work/$target.log and $work/artifacts/$target/"
    tail -n 40 "$work/$target.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$work/$target.log" || true
  fi
done
exit "$status"
