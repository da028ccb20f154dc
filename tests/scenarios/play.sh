#!/usr/bin/env bash
# Usage: play.sh DRIVER SCENARIO, from the top of the checkout.
# A scenario is a driver script. A first line "# --options" gives the driver's options, and lines
# "#> text" are, in order, all that it must print.
set -euo pipefail
driver=$1 scenario=$2

printed=$(sed -n '1s/^# *\(--.*\)/\1/p' "$scenario" | xargs "$driver" script "$scenario")
diff --label expected --label printed -u <(echo "$(sed -n 's/^#> \?//p' "$scenario")") <(echo "$printed")
