#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, ASan, UBSan), writes their seeds
# and runs each target for SECONDS (default 30), with one worker per two cores the machine
# has (1 to 8). Exits non-zero when a target finds a fault. Prints the inputs per second of
# each target.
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
cores="$(nproc 2>/dev/null || echo 1)"
workers=$((cores / 2))
((workers < 1)) && workers=1
((workers > 8)) && workers=8
status=0
for target in fuzz_graph_file fuzz_older_rect fuzz_older_polar fuzz_older_hpolar fuzz_page_pass \
    fuzz_setup_script fuzz_szdd fuzz_setup_paths fuzz_registry_hive fuzz_data_file fuzz_unsetup; do
  corpus="$work/corpus/$target"
  logs="$work/logs/$target"
  artifacts="$work/artifacts/$target"
  # A target without seed files starts from an empty corpus.
  mkdir -p "$corpus" "$logs" "$artifacts" "$work/seeds/$target"
  # The page pass draws every document at four zooms: a drawing that runs for seconds is a
  # hang to report.
  timeout=()
  [[ "$target" == fuzz_page_pass ]] && timeout=(-timeout=10)
  echo "== $target: ${seconds}s, ${workers} worker(s)"
  # Independent workers sharing the corpus. Each worker is a process of its own that writes
  # its stats into fuzz-N.log in the current folder; none runs in-process. The parent prints
  # each worker's log again into run.log when the worker ends, so the counts are read from the
  # fuzz-N.log files alone.
  (cd "$logs" && "$OLDPWD/$build/fuzz/$target" -jobs="$workers" -workers="$workers" \
      -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 "${timeout[@]}" \
      -artifact_prefix="$OLDPWD/$artifacts/" -print_final_stats=1 \
      "$OLDPWD/$corpus" "$OLDPWD/$work/seeds/$target" > run.log 2>&1) || true
  if compgen -G "$artifacts/*" > /dev/null || grep -qs -E '==ERROR|deadly signal' "$logs"/*.log; then
    echo "!! $target found a fault; see $logs/ and $artifacts/"
    tail -n 40 "$logs"/*.log
    status=1
  else
    runs="$(shopt -s nullglob; cat /dev/null "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' \
      | awk '{ n += $1 } END { print n + 0 }')"
    echo "   ${runs} inputs, $((runs / seconds)) per second ($((runs / seconds / workers)) per worker)"
    # A target that never ran has tested nothing: that is a failure too.
    if ((runs == 0)); then
      echo "!! $target ran no input; see $logs/"
      tail -n 20 "$logs"/run.log
      status=1
    fi
  fi
done
exit "$status"
