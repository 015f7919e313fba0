#!/usr/bin/env bash
# Builds the editor and runs every test.
#   scripts/test.sh              release build with warnings, whole suite
#   scripts/test.sh --sanitize   the same suite built with AddressSanitizer + UndefinedBehaviorSanitizer
#   scripts/test.sh --release    the same suite built as packagers build it (Release: -O3), in
#                                build-release
# The plain run also runs the libFuzzer targets of tests/fuzz briefly, in a clang build of their
# own (build-fuzz); the step is skipped, saying so, when clang or its libFuzzer runtime is missing.
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs and the tests run at once (CTEST_PARALLEL_LEVEL
# the tests alone); without it every core is used.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
build=build
build_type=RelWithDebInfo
fuzz=ON
# The benchmark programs are no part of the suite: the plain build keeps building them (so that
# they keep compiling), the other two leave them out.
bench=ON
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON; build=build-asan; build_type=Debug; fuzz=OFF; bench=OFF ;;
    --release) build=build-release; build_type=Release; fuzz=OFF; bench=OFF ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$build_type -DNAVARUNE_SANITIZE=$sanitize \
  -DNAVARUNE_BENCH=$bench
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# A short run of each fuzz target from seeds made by tests/fuzz/make_fuzz_seeds; a longer run is
# described in the README ("Fuzzing").
run_fuzz_targets() {
  fuzz_cxx=$(command -v clang++ || command -v clang++-14 || true)
  fuzz_runtime=""
  [ -n "$fuzz_cxx" ] && fuzz_runtime="$("$fuzz_cxx" -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a"
  if [ -z "$fuzz_cxx" ] || [ ! -f "$fuzz_runtime" ]; then
    echo "fuzz: skipped (clang++ with its libFuzzer runtime is not installed; scripts/install-deps.sh installs clang and libclang-rt-14-dev)"
    return 0
  fi
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$fuzz_cxx" \
    -DNAVARUNE_FUZZ=ON -DNAVARUNE_BENCH=OFF -DNAVARUNE_PCH=OFF > /dev/null
  cmake --build build-fuzz --target navarune_fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  fuzz_work=build-fuzz/fuzz-work
  rm -rf "$fuzz_work"
  build-fuzz/tests/fuzz/make_fuzz_seeds "$fuzz_work/seeds-save" "$fuzz_work/seeds-json" "$fuzz_work/json.dict"
  run_fuzz() {  # target runs extra-options...
    local target=$1 runs=$2; shift 2
    mkdir -p "$fuzz_work/$target"
    if ! build-fuzz/tests/fuzz/"$target" -runs="$runs" -seed=1 -print_final_stats=1 \
           -artifact_prefix="$fuzz_work/$target-" "$@" "$fuzz_work/$target" > "$fuzz_work/$target.log" 2>&1; then
      tail -n 40 "$fuzz_work/$target.log"
      echo "fuzz: $target FAILED; the input is kept as $fuzz_work/$target-crash-* (see $fuzz_work/$target.log)" >&2
      exit 1
    fi
    echo "fuzz: $target passed $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz_work/$target.log" | grep -o '[0-9]*$') runs"
  }
  run_fuzz fuzz_save_image 20000 "$fuzz_work/seeds-save"
  # Inputs may grow past navarune-cli's 4 MiB refusal (MaximumWriteInputSize in
  # src/cli/WriteInput.h), so that the refusal is fuzzed too.
  run_fuzz fuzz_cli_write_input 200000 -max_len=$((4 * 1024 * 1024 + 4096)) \
    -dict="$fuzz_work/json.dict" "$fuzz_work/seeds-json"
}

# The fuzz targets first, so that the suite's summary is the last thing printed. They carry the
# sanitizers themselves, so the sanitizer and Release runs do not repeat them.
[ "$fuzz" = ON ] && run_fuzz_targets
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
