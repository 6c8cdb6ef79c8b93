#!/usr/bin/env bash
# Builds the parsers' fuzz targets with clang, AddressSanitizer and UBSan into build-fuzz/ and runs each
# for a bounded number of inputs, starting from its seeds in fuzz/corpus/<target>/. Exits non-zero on
# any finding; the crashing input is left in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Inputs per target; the quick text parsers get more.
runs=${TW_FUZZ_RUNS:-20000}
build=build-fuzz
# target:max_len:seeds:runs (setup images are 264 or 272 bytes; the text files fit in 4 KiB)
targets=(setup:300:setup:$runs datafiles:4096:datafiles:$runs open:300:setup:$runs
    settings:4096:settings:$((runs * 5)) numbers:4096:numbers:$((runs * 10)) share:1024:share:$runs)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTW_FUZZ=ON -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
names=("${targets[@]%%:*}")
cmake --build "$build" -j"$(nproc)" --target "${names[@]/#/fuzz_}"

run() {
    local name max_len seeds count
    IFS=: read -r name max_len seeds count <<<"$1"
    local work="$build/work/$name" findings="$build/findings/$name"
    rm -rf "$findings"
    mkdir -p "$work" "$findings"
    # New inputs go to the work corpus; the committed seeds stay as they are.
    if "$build/fuzz/fuzz_$name" -runs="$count" -max_len="$max_len" -artifact_prefix="$findings/" \
        -print_final_stats=0 "$work" "fuzz/corpus/$seeds" >"$build/fuzz-$name.log" 2>&1; then
        echo "fuzz_$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/fuzz-$name.log")"
    else
        echo "fuzz_$name: FINDING, see $build/fuzz-$name.log and $findings/" >&2
        tail -n 30 "$build/fuzz-$name.log" >&2
        return 1
    fi
}

# Two lanes side by side, each led by one of the two slow targets; every target runs in one of them.
status=0
(run "${targets[0]}" && run "${targets[3]}" && run "${targets[5]}") &
lane=$!
(run "${targets[1]}" && run "${targets[2]}" && run "${targets[4]}") || status=1
wait "$lane" || status=1
exit "$status"
