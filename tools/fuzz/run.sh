#!/usr/bin/env bash
# Fuzzes one kind of data, starting from the game's own files. Inputs that fail are kept in build-fuzz/found/.
# Usage: run.sh scene|animation|localisation [SECONDS], from the top of the checkout.
set -eu
source tools/setup.sh
install_missing <packages.txt
build fuzz build-fuzz fuzzers

declare -A seeds=([scene]=data/prefabs [animation]=data/animations [localisation]=tools/fuzz/texts)
mkdir -p "build-fuzz/corpus/$1" build-fuzz/found
exec nice "build-fuzz/tools/fuzz/fuzz-$1" -fork=1 -ignore_crashes=1 -max_total_time="${2:-600}" -max_len=4096 \
    -timeout=20 -artifact_prefix="build-fuzz/found/$1-" "build-fuzz/corpus/$1" "${seeds[$1]}"
