#!/usr/bin/env bash
# Builds the JSON codecs fuzz target (libFuzzer with AddressSanitizer and UBSan, Boost.JSON
# compiled in from source) into build/fuzz/json_codecs and runs it.
#   fuzz/build-and-run.sh [seconds=60]
# Exits non-zero when the target crashes or a sanitizer reports; skips when clang++ is absent.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="$root/fuzz/json_codecs"
out="$root/build/fuzz/json_codecs"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: skipping the JSON codecs fuzz run"
  exit 0
fi

mkdir -p "$out/corpus"
echo "building $out/json_codecs_fuzz"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$target"/*.cpp "$root"/platform/json/*.cpp "$root"/platform/json/detail/*.cpp \
  -o "$out/json_codecs_fuzz"

echo "fuzzing for ${seconds}s"
# The corpus grows in build/; the seeds in the source tree are only read.
"$out/json_codecs_fuzz" "$out/corpus" "$target/seeds" \
  -dict="$target/json.dict" -max_len=4096 -max_total_time="$seconds" \
  -artifact_prefix="$out/" -print_final_stats=1
