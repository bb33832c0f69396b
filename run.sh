#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts Vexa Browser.
#   ./run.sh            start the program (monitors on USB)
#   ./run.sh --demo     start it with two simulated monitors attached
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vexa_install_deps
vexa_build build

args=()
if [ "${1:-}" = "--demo" ]; then
    shift
    source scripts/demo.sh
    vexa_demo_args args
fi
exec build/src/vexa-browser "${args[@]}" "$@"
