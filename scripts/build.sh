#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). The full data module is built when the
# corpora folder exists (../shared/data beside the checkout, or $TAVROLEX_CORPORA).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
corpora=${TAVROLEX_CORPORA:-}
if [[ -z $corpora && -d $root/../shared/data ]]; then corpora=$(cd "$root/../shared/data" && pwd); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVROLEX_CORPORA="$corpora" "$@"
cmake --build "$build" -j"$(nproc)"
