#!/usr/bin/env bash
# Every registered type must be in a listed scene, or run by a test stage through the real engine.
# Usage: every_type_runs.sh BUILD-FOLDER, from the top of the checkout.
set -u
staged=$(mktemp -d)
trap 'rm -rf "$staged"' EXIT

# The driver's own tests play listed scenes, which the listing counts already. Four programs at a time.
export CALVORINTH_STAGED_TYPES=$staged
printf '%s\n' "$1"/tests/*-tests | grep -v '/drive-tests$' |
    xargs -P 4 -I{} sh -c '{} >/dev/null 2>&1 || { echo "FAILED: {}"; exit 255; }' || exit 1
unset CALVORINTH_STAGED_TYPES

listing=$("$1/calvorinth-drive" components --staged "$staged") || exit 1
idle=$(awk -F'\t' '$2 == 0 && $3 == "-" { print $1 }' <<<"$listing")
echo "$(wc -l <<<"$listing") types; in no listed scene and run by no stage: $(grep -c . <<<"$idle")"
[[ -z $idle ]] && exit 0
echo "$idle"
exit 1
