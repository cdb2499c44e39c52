#!/usr/bin/env bash
# Bakes art/ and audio/ into assets/. Never needed to build or play; `./bake.sh --help` lists the options.
# `./bake.sh sheet FIGHTER` only draws that fighter's contact sheets.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages bake
if [[ ${1:-} == sheet ]]; then
    PYTHONPATH=tools exec /usr/bin/python3 -m bake.characters "${@:2}"
fi
PYTHONPATH=tools exec /usr/bin/python3 -m bake "$@"
