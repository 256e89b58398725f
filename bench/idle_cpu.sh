# Idle cost of tov2: starts it at the master menu in an 80 x 25 tmux pane,
# leaves it alone for 5 seconds and reports what it did meanwhile: its CPU
# time in milliseconds (the scheduler's count in nanoseconds, every thread)
# and how often it woke up (the times it was put on a CPU). Goals: under
# 50 ms of CPU in the 5 s, and 0 wake-ups a second.
#
#   bash bench/idle_cpu.sh build/app/tov2
source "$(dirname "$0")/../tests/terminal/pane.bash"
source "$(dirname "$0")/figure.bash"

IDLE_SECONDS=5
GOAL_MS=50

# "NANOSECONDS RUNS" of every thread of a process: time on a CPU and the
# times it was put on one, from the scheduler statistics.
cpu_and_runs() {
  local ns runs total_ns=0 total_runs=0 task
  for task in /proc/"$1"/task/*; do
    read -r ns _ runs <"$task/schedstat" || continue
    total_ns=$((total_ns + ns)) total_runs=$((total_runs + runs))
  done
  echo "$total_ns $total_runs"
}

[[ -r /proc/self/schedstat ]] || { echo "the kernel keeps no scheduler statistics" >&2; exit 1; }
start_tov2
wait_for "the master menu" master_menu_shown
sleep 0.5  # let start-up settle
read -r ns0 runs0 < <(cpu_and_runs "$TOV2_PID")
sleep "$IDLE_SECONDS"
read -r ns1 runs1 < <(cpu_and_runs "$TOV2_PID")
tm send-keys -t tov2 4 Enter
wait_exit 0

ms=$(awk -v ns=$((ns1 - ns0)) 'BEGIN { printf "%.3f", ns / 1e6 }')
per_second=$(awk -v n=$((runs1 - runs0)) -v s="$IDLE_SECONDS" 'BEGIN { printf "%.1f", n / s }')
echo "idle at the master menu for ${IDLE_SECONDS} s: ${ms} ms CPU, $((runs1 - runs0)) wake-ups (${per_second} a second)"
met="NOT MET"
awk -v ms="$ms" -v g="$GOAL_MS" 'BEGIN { exit !(ms < g) }' && met=met
figure "idle tov2 at the master menu: CPU (one ${IDLE_SECONDS} s period)" "< ${GOAL_MS} ms CPU" \
  "${ms} ms CPU in ${IDLE_SECONDS} s wall" - "$met"
met="NOT MET"
((runs1 == runs0)) && met=met
figure "idle tov2 at the master menu: wake-ups (one ${IDLE_SECONDS} s period)" "0 a second" \
  "${per_second} a second ($((runs1 - runs0)) in ${IDLE_SECONDS} s)" - "$met"
