# Time of the food data: making a new workspace with its standards and USDA
# foods (from data/usda-sr26.foods), and a full import of the USDA SR26
# tables into a workspace (when the tables are there). Each is run 5 times;
# the figures are the median wall time (and CPU time: user and system) and
# the spread. The goal is under 1 s each.
#
#   bash bench/data_import.sh build/app/tov2 [SR26DIR]
set -euo pipefail
source "$(dirname "$0")/figure.bash"
TOV2=$1
SR26=${2:-}
GOAL=1.0
RUNS=5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# timed WHAT PREPARE COMMAND...: RUNS runs of the command, each made afresh by
# PREPARE; prints the figure of their wall times.
timed() {
  local what=$1 prepare=$2 walls=() cpus=() t
  shift 2
  for ((i = 0; i < RUNS; i++)); do
    eval "$prepare"
    t=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>&1; } 2>&1)
    read -r wall user sys <<<"$t"
    walls+=("$wall")
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')")
  done
  read -r median low high < <(median_spread "${walls[@]}")
  read -r cpu _ < <(median_spread "${cpus[@]}")
  echo "$what: median $median s wall, $cpu s CPU"
  local met="NOT MET"
  awk -v t="$median" -v g="$GOAL" 'BEGIN { exit !(t < g) }' && met=met
  figure "$what ($RUNS runs)" "< $GOAL s wall" "$median s wall, $cpu s CPU" "$low-$high s wall" "$met"
}

timed "new workspace with standards and 7000 foods" 'rm -rf "$dir/ws"' \
  "$TOV2" --workspace "$dir/ws" --list-data

if [[ -n "$SR26" && -r "$SR26/ABBREV.txt" ]]; then
  # The workspace exists (with standards, no foods) before each import.
  timed "import of USDA SR26 (8463 foods read, 7000 stored)" \
    'rm -rf "$dir/imp" && { "$TOV2" --workspace "$dir/imp" --import-usda "$dir/none" >/dev/null 2>&1 || true; }' \
    "$TOV2" --workspace "$dir/imp" --import-usda "$SR26"
fi
