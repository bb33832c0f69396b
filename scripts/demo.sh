#!/usr/bin/env bash
# Demo monitors for ./run.sh --demo.
#
# Writes two monitor images with vexa-monitor-gen into a cache folder (once; they are kept
# and reused) and fills the named array with the options that start Vexa Browser with them
# attached and with a data directory of its own, so the demo never touches your records:
#   - "Vexa Plus" (model 3), serial DEMO3PLUS: persons, every kind of check over two weeks,
#     voice notes, overnight oximetry and a three-hour Holter recording;
#   - "Cardilo" (model 5), serial DEMO5CARD: HeartCheck records with their ECGs.
# Remove the cache folder (printed below) to start the demo afresh.
vexa_demo_args() {
    local -n out=$1
    local build="${VEXA_BUILD_DIR:-build}"
    local gen="$build/tools/vexa-monitor-gen"
    local cache="${XDG_CACHE_HOME:-$HOME/.cache}/vexa-browser-demo"
    local images="$cache/monitors"

    if [ ! -x "$gen" ]; then
        echo "demo: $gen is missing; build first" >&2
        return 1
    fi
    mkdir -p "$images"
    vexa_demo_image "$gen" "$images/plus" --model 3 --sn DEMO3PLUS --days 14 \
        --records-per-day 6 --holter-minutes 180 --seed 3 || return 1
    vexa_demo_image "$gen" "$images/cardilo" --model 5 --sn DEMO5CARD --days 10 \
        --records-per-day 3 --seed 5 || return 1

    echo "demo: monitors in $images, demo data directory $cache/data" >&2
    out=(--data-dir "$cache/data" --simulate "$images/plus" --simulate "$images/cardilo")
}

# vexa_demo_image GEN DIR ARGS...: writes the image DIR unless a complete one is there.
vexa_demo_image() {
    local gen=$1 dir=$2
    shift 2
    [ -f "$dir/dev.dat" ] && return 0
    rm -rf "$dir.tmp"
    "$gen" "$dir.tmp" "$@" >/dev/null || return 1
    rm -rf "$dir"
    mv "$dir.tmp" "$dir"
}
