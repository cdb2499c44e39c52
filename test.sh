#!/usr/bin/env bash
# Sets up, builds and tests Torvane. It needs no display and no sound device. Arguments go to ctest: `./test.sh -R Timer`.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages build
build release
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
