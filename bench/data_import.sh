# Time of the food data against writing the same files plainly: making a new
# workspace with its standards and USDA foods (from data/usda-sr26.foods),
# and a full import of the USDA SR26 tables into a workspace, each paired
# with build/bench/plain_files writing the files it leaves (for the import,
# those it changes) the plain safe way, with the same syncs: each file synced
# and its folder synced after the rename. The goal is a median wall ratio of
# at most 1.5 each. Without the USDA tables the import is skipped, and said
# so in the table.
#
#   bash bench/data_import.sh build/app/tov2 build/bench [SR26DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/figure.bash"
TOV2=$(realpath "$1")
BENCH=$(realpath "$2")
SR26=${3:-}
RUNS=${4:-7}
GOAL=1.5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The files each leaves, made once: the yardstick writes the same.
"$TOV2" --workspace "$dir/made" --list-data >/dev/null
"$BENCH/paired_runs" "new workspace with standards and 7000 foods / plain files" wall "$GOAL" "$RUNS" \
  "rm -rf $dir/ws" "$TOV2 --workspace $dir/ws --list-data" \
  "rm -rf $dir/plain" "$BENCH/plain_files $dir/made $dir/plain"

if [[ -n "$SR26" && -r "$SR26/ABBREV.txt" ]]; then
  # The workspace holds its standards and no foods before each import.
  bare() { rm -rf "$1" && { "$TOV2" --workspace "$1" --import-usda "$dir/none" >/dev/null 2>&1 || true; }; }
  bare "$dir/bare"
  cp -r "$dir/bare" "$dir/imported"
  "$TOV2" --workspace "$dir/imported" --import-usda "$SR26" >/dev/null 2>&1
  "$BENCH/paired_runs" "import of USDA SR26 (8463 foods read, 7000 stored) / plain files" wall "$GOAL" \
    "$RUNS" "rm -rf $dir/imp && cp -r $dir/bare $dir/imp" "$TOV2 --workspace $dir/imp --import-usda $SR26" \
    "rm -rf $dir/plain" "$BENCH/plain_files $dir/imported $dir/plain $dir/bare"
else
  echo "import of USDA SR26: skipped, no tables at '${SR26:-(none given)}'"
  figure "import of USDA SR26 / plain files" "<= $GOAL wall" "SKIPPED: no USDA SR26 tables" - "NOT MET"
fi
