# Time of the food data: making a new workspace with its standards and USDA
# foods (from data/usda-sr26.foods), and a full import of the USDA SR26
# tables into a workspace (when the tables are there). Each is run 3 times;
# the best wall-clock time is reported. The goal is under 1 s each.
#
#   bash bench/data_import.sh build/app/tov2 [SR26DIR]
set -euo pipefail
TOV2=$1
SR26=${2:-}
GOAL=1.0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

best() {  # best of 3 wall-clock seconds of a command, made afresh by $1
  local prepare=$1 b=""
  shift
  for _ in 1 2 3; do
    eval "$prepare"
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s.%N)
    b=$(echo "$t0 $t1 ${b:-999}" | awk '{t = $2 - $1; print (t < $3) ? t : $3}')
  done
  echo "$b"
}

failed=0
creation=$(best 'rm -rf "$dir/ws"' "$TOV2" --workspace "$dir/ws" --list-data)
printf 'new workspace with standards and 7000 foods: %.3f s (goal < %s s)\n' "$creation" "$GOAL"
awk -v t="$creation" -v g="$GOAL" 'BEGIN { exit !(t < g) }' || failed=1

if [[ -n "$SR26" && -r "$SR26/ABBREV.txt" ]]; then
  # The workspace exists (with standards, no foods) before each import.
  import=$(best 'rm -rf "$dir/imp" && "$TOV2" --workspace "$dir/imp" --import-usda "$dir/none" >/dev/null 2>&1 || true' \
    "$TOV2" --workspace "$dir/imp" --import-usda "$SR26")
  printf 'import of USDA SR26 (8463 foods read, 7000 stored): %.3f s (goal < %s s)\n' "$import" "$GOAL"
  awk -v t="$import" -v g="$GOAL" 'BEGIN { exit !(t < g) }' || failed=1
fi
exit "$failed"
