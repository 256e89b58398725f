# `tov2 --diet RECORD --print 1,2,3,4` of a 40-food diet record (seeded codes
# from both data disks) in a new workspace, against build/bench/plain_diet_print
# doing the same reads, sums and writes plainly (as many bytes printed and
# exported), paired as whole processes. The goal is a median CPU ratio of at
# most 2.
#
#   bash bench/diet_print.sh build/app/tov2 build/bench [RUNS]
set -euo pipefail
TOV2=$(realpath "$1")
BENCH=$(realpath "$2")
RUNS=${3:-21}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
ws=$dir/ws
"$TOV2" --workspace "$ws" --list-data >/dev/null
mkdir -p "$ws/diets" "$ws/exports"
{
  printf '%s\n' "client = BENCH CLIENT" "date = 12/24/26" "data-for = day" "age = 30" \
    "sex = female" "height = 65 in" "weight = 130 lb" "activity = 2" "standard = 2"
  RANDOM=40
  for ((i = 0; i < 40; i++)); do
    printf 'food = %d %d L\n' $(((RANDOM * 32768 + RANDOM) % 7000 + 1)) $((i % 3 + 1))
  done
} >"$ws/diets/forty"
# One run first, for the bytes the yardstick is to write.
"$TOV2" --workspace "$ws" --diet forty --print 1,2,3,4 >/dev/null
printed=$(stat -c %s "$ws/PRINTER.TXT")
csv=$(stat -c %s "$ws"/exports/BENCH-CLIENT-*.csv)
echo "--print 1,2,3,4 of 40 foods: $printed bytes printed, a CSV of $csv bytes"
"$BENCH/paired_runs" "--diet --print of 40 foods / the same reads, sums and writes plainly" cpu 2 \
  "$RUNS" "" "$TOV2 --workspace $ws --diet forty --print 1,2,3,4" \
  "" "$BENCH/plain_diet_print $ws forty $printed $csv"
