#!/usr/bin/env bash
# Sets up, builds and plays Torvane: `./run.sh` for the paid edition, `./run.sh free` for the free one.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

case "$*" in
"") game=torvane ;;
free) game=torvane_free ;;
*)
    echo "usage: ./run.sh [free]" >&2
    exit 2
    ;;
esac

install_packages build
build release "$game"
exec "build/release/bin/$game"
