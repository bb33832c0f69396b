#!/usr/bin/env bash
# Demo monitor images for ./run.sh --demo (filled in by the acquisition work).
vexa_demo_args() {
    local -n out=$1
    out=()
}
