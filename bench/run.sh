# `make bench`: runs every benchmark given (one command line each), shows what
# each prints, and ends with the table of their figures, one line each: what
# was measured, the goal, the median, the spread and whether the goal was met.
# A missed goal is a line of the table, never an early end. The exit status
# is 0 unless a benchmark could not run to its end (it crashed or stopped
# with a status other than 0); that benchmark has a line of its own.
#
#   bash bench/run.sh "build/bench/food_printout" "bash bench/idle_cpu.sh build/app/tov2" ...
set -u
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
failed=0
for command in "$@"; do
  echo "== $command"
  # The figure lines go to the table, the rest to the screen as it comes.
  bash -c "$command" | while IFS= read -r line; do
    if [[ $line == figure$'\t'* ]]; then printf '%s\n' "${line#figure$'\t'}" >>"$figures"; else printf '%s\n' "$line"; fi
  done
  status=${PIPESTATUS[0]}
  if ((status != 0)); then
    printf '%s\t-\t-\t-\tDID NOT RUN (status %d)\n' "$command" "$status" >>"$figures"
    failed=1
  fi
done
echo
{
  printf 'FIGURE\tGOAL\tMEDIAN\tSPREAD\tGOAL MET\n'
  cat "$figures"
} | awk -F'\t' '{ for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) }
  n[NR] = NF } END { for (r = 1; r <= NR; r++) { line = ""
    for (i = 1; i <= n[r]; i++) line = line sprintf(i < n[r] ? "%-" w[i] "s  " : "%s", cell[r, i])
    print line } }'
exit "$failed"
