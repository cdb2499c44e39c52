#!/usr/bin/env bash
# Prints the size of each executable once it is stripped, and fails when one is too large.
set -euo pipefail

MAX_BYTES=15000000

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT

for executable in "$@"; do
    strip -o "$stripped" "$executable"
    bytes=$(stat --format=%s "$stripped")
    echo "$(basename "$executable")_bytes=$bytes"
    if ((bytes > MAX_BYTES)); then
        echo "$executable is larger than $MAX_BYTES bytes" >&2
        exit 1
    fi
done
