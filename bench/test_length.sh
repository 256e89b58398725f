# The length of the whole test suite against its slowest test: ctest on
# JOBS processors (15 unless told), its total wall time and the slowest
# test's. The goal is a total within 1.3 times the slowest test: the suite
# is as long as its longest test, not as the sum of the rest.
#
#   bash bench/test_length.sh build [JOBS]
set -euo pipefail
source "$(dirname "$0")/figure.bash"
BUILD=$1
JOBS=${2:-15}
GOAL=1.3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$BUILD" && ctest -j "$JOBS" >"$log" 2>&1) || { tail -20 "$log"; exit 1; }
total=$(sed -nE 's/^Total Test time \(real\) = +([0-9.]+) sec$/\1/p' "$log")
read -r slowest name < <(sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" |
  sort -g -r | head -1)
echo "ctest -j $JOBS: $total s in all; the slowest test $name, $slowest s"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -g -r | head -5 |
  sed 's/^/  /'
ratio=$(awk -v t="$total" -v s="$slowest" 'BEGIN { printf "%.2f", t / s }')
met="NOT MET"
awk -v r="$ratio" -v g="$GOAL" 'BEGIN { exit !(r <= g) }' && met=met
figure "make test on $JOBS processors / its slowest test" "<= $GOAL" \
  "$ratio ($total s, slowest $slowest s: $name)" - "$met"
