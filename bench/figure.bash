# The figure line of the closing table of `make bench` (see bench/figure.h),
# for the benchmarks written in bash:
#
#   figure WHAT GOAL MEDIAN SPREAD MET      # MET: met, "NOT MET" or -
figure() { printf 'figure\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5"; }

# median_spread VALUES...: "median low high" of the numbers.
median_spread() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'
}
