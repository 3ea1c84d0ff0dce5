#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the fuzz targets need
# (mold: the linker; clang with libclang-rt-14-dev: libFuzzer and the sanitizer runtimes).
set -euo pipefail
packages=(
  g++ cmake ninja-build mold
  libboost1.81-dev libboost-json1.81-dev libssl-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev
  clang libclang-rt-14-dev
)
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"
