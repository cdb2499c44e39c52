#!/usr/bin/env bash
# Bakes art/ and audio/ into assets/. Never needed to build or play; `./bake.sh --help` lists the options.
set -euo pipefail
cd "$(dirname "$0")"

PYTHONPATH=tools exec /usr/bin/python3 -m bake "$@"
