#!/usr/bin/env bash
# Builds the editor and starts it. Arguments are passed to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel --target navarune
exec build/src/app/navarune "$@"
