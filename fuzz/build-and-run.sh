#!/usr/bin/env bash
# Builds every fuzz target (each folder of fuzz/ but common/: libFuzzer with AddressSanitizer
# and UBSan, Boost.JSON compiled in from source so its parser runs instrumented too) into
# build/fuzz/<target>/ and runs them side by side, each for the seconds given.
#   fuzz/build-and-run.sh [seconds=60] [target...]
# Exits non-zero when a target crashes, a sanitizer reports, an exception escapes or an input
# hangs; the input that did it is left as build/fuzz/<target>/crash-* (or timeout-*, oom-*).
#
# A target is its folder's .cpp files and, for each header they include from the tree, the .cpp
# beside it, followed through that file's own includes: a new source file needs no edit here.
# A target that picks a parser by its first input byte (fuzz/common/ParserTable.h) is seeded,
# per parser, from its folder's seeds/<parser>/ and from the dev server's fixture of the
# parser's name (tools/devserver/fixtures/<name>.json, or every file of the folder of that
# name), each with the parser's byte in front; any other target from its seeds/ as they are.
# The seeds in the tree are only read; each corpus grows in build/fuzz/<target>/corpus.
#
# Without clang++ a developer's machine skips the run; under CI (CI set) that is a failure.
set -euo pipefail

seconds="${1:-60}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/fuzz"

if ! command -v clang++ >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then
    echo "clang++ not found: the fuzz targets cannot be built (tools/install-deps.sh installs it)" >&2
    exit 1
  fi
  echo "clang++ not found: skipping the fuzz run"
  exit 0
fi

jobs="${FUZZ_JOBS:-$(nproc)}"  # compile jobs
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/fuzz/*/; do
    name=$(basename "$dir")
    [ "$name" = common ] || targets+=("$name")
  done
fi

compiler=(clang++)
if command -v ccache >/dev/null 2>&1; then compiler=(ccache clang++); fi
# Line tables only (-g1): the reports still name file and line, and the build stays short.
flags=(-std=c++20 -O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -I"$root")

# The tree's .cpp files a set of sources needs: the .cpp beside every header they include,
# followed through the includes of each file found.
sources_of() {
  local -A seen=()
  local queue=("$@") file header
  local found=()
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    [[ "$file" == *.cpp ]] && found+=("$file")
    while read -r header; do
      [ -f "$root/$header" ] || continue
      queue+=("$header")
      [ -f "$root/${header%.h}.cpp" ] && queue+=("${header%.h}.cpp")
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$root/$file")
  done
  printf '%s\n' "${found[@]}"
}

# Every object is compiled once for all targets, in parallel; ccache skips the unchanged ones.
mkdir -p "$out/obj"
declare -A target_sources
all_sources=(fuzz/common/BoostJsonSource.cpp)
for target in "${targets[@]}"; do
  [ -d "$root/fuzz/$target" ] || { echo "no fuzz target $target" >&2; exit 2; }
  own=()
  for file in "$root/fuzz/$target"/*.cpp; do own+=("${file#"$root"/}"); done
  target_sources[$target]=$(cd "$root" && sources_of "${own[@]}" | sort -u)
  mapfile -t -O "${#all_sources[@]}" all_sources <<<"${target_sources[$target]}"
done
mapfile -t all_sources < <(printf '%s\n' "${all_sources[@]}" | sort -u)
echo "compiling ${#all_sources[@]} sources for ${targets[*]}"
printf '%s\n' "${all_sources[@]}" | (cd "$root" && xargs -P "$jobs" -I{} sh -c '
  object="$0/obj/$(echo "{}" | tr / _).o"
  "$@" -fsanitize=fuzzer-no-link -c "{}" -o "$object" || { echo "failed to compile {}" >&2; exit 255; }
' "$out" "${compiler[@]}" "${flags[@]}")

objects_of() {
  local file
  for file in fuzz/common/BoostJsonSource.cpp $1; do echo "$out/obj/$(echo "$file" | tr / _).o"; done
}

# The seeds of a parser table target, each with its parser's byte in front.
seed_table() {
  local target=$1 binary=$2 seeds=$3 byte name fixture file
  while read -r byte name; do
    fixture="$root/tools/devserver/fixtures/${name%%.*}"
    for file in "$root/fuzz/$target/seeds/$name"/* "$fixture.json" "$fixture"/*.json; do
      [ -f "$file" ] || continue
      { printf "\\$(printf '%03o' "$byte")"; cat "$file"; } >"$seeds/$name-$(basename "$file")"
    done
  done < <(QV_FUZZ_LIST_PARSERS=1 "$binary")
}

pids=()
for target in "${targets[@]}"; do
  dir="$out/$target"
  binary="$dir/${target}_fuzz"
  mkdir -p "$dir/corpus"
  mapfile -t objects < <(objects_of "${target_sources[$target]}")
  echo "linking $binary"
  "${compiler[@]}" "${flags[@]}" -fsanitize=fuzzer "${objects[@]}" -o "$binary"

  seeds="$dir/seeds"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  if grep -q ListParsersWhenAsked "$root/fuzz/$target"/*.cpp; then
    seed_table "$target" "$binary" "$seeds"
  elif [ -d "$root/fuzz/$target/seeds" ]; then
    cp "$root/fuzz/$target/seeds"/* "$seeds/"
  fi
  dict=()
  for file in "$root/fuzz/$target"/*.dict; do [ -f "$file" ] && dict=(-dict="$file"); done

  echo "fuzzing $target for ${seconds}s ($(ls "$seeds" | wc -l) seeds, log $dir/fuzz.log)"
  "$binary" "$dir/corpus" "$seeds" "${dict[@]}" -max_len=16384 -timeout=10 -max_total_time="$seconds" \
    -artifact_prefix="$dir/" -print_final_stats=1 >"$dir/fuzz.log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    grep -E '^(#[0-9]+.*DONE|Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec)' \
      "$out/$target/fuzz.log" | sed "s/^/$target: /"
  else
    failed=1
    echo "== $target found a fault; the end of its log:" >&2
    tail -n 60 "$out/$target/fuzz.log" >&2
  fi
done
exit "$failed"
