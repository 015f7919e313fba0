#!/usr/bin/env bash
# Builds the editor, with everything installing needs (navarune-cli, the compressed manual
# pages), and starts it. Arguments are passed to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target navarune_installable
exec build/src/app/navarune "$@"
