#!/usr/bin/env bash
# Fails when a source includes from a layer above its own, or includes SDL outside src/platform/sdl.
# The argument, if any, is another src/ to check.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

# From the bottom up. A layer may include from itself and from those before it.
GAME_LAYERS=(platform/base platform/runtime platform/display platform/ui engine torvane)
# The hosts stand on the platform alone, and only a main may choose one.
HOST_LAYERS=(platform/base platform/runtime platform/display platform/sdl platform/headless)

INCLUDE='^\s*#\s*include\s*'
status=0

refuse() {
    local reason=$1 lines=$2
    [[ -z $lines ]] && return
    printf '%s:\n%s\n' "$reason" "$lines" >&2
    status=1
}

check_stack() {
    local layer allowed=""
    for layer in "$@"; do
        allowed+="${allowed:+|}$layer"
        [[ -d $layer ]] || continue
        refuse "$layer may include only from ${allowed//|/, }" \
            "$(grep -rnP "$INCLUDE(\"|<(?=(platform|engine|torvane|main)/))(?!($allowed)/(?!.*\.\./))" "$layer" || true)"
    done
}

check_stack "${GAME_LAYERS[@]}"
check_stack "${HOST_LAYERS[@]}"
refuse "Only platform/sdl may include SDL" "$(grep -rnP "${INCLUDE}[<\"]SDL" . | grep -v '^\./platform/sdl/' || true)"
exit $status
