#!/usr/bin/env bash
# A thousand battles in one simulator process: resident memory at the end
# within 10 % of what it was after the first ten.
set -euo pipefail
sim=$1
out=$("$sim" --battle 10,11/41 --battles 1000 --seed 1 --memory-after 10)
after_first=$(sed -n 's/^resident memory after 10 battles: \([0-9]*\) kB$/\1/p' <<<"$out")
at_end=$(sed -n 's/^resident memory after 1000 battles: \([0-9]*\) kB$/\1/p' <<<"$out")
echo "resident memory: ${after_first} kB after 10 battles, ${at_end} kB after 1000"
((after_first > 0 && at_end * 10 <= after_first * 11))
