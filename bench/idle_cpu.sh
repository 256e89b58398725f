# Idle cost of tov2: starts it at the master menu in an 80 x 25 tmux pane,
# leaves it alone for 5 seconds and reports the CPU time it used meanwhile
# (user + system, from /proc). The goal is under 0.05 s in those 5 s.
#
#   bash bench/idle_cpu.sh build/app/tov2
source "$(dirname "$0")/../tests/terminal/pane.bash"
source "$(dirname "$0")/figure.bash"

IDLE_SECONDS=5
GOAL=0.05

# CPU ticks (user + system) of a process; the fields after the command name.
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat")
  stat=${stat##*) }
  read -r -a field <<<"$stat"
  echo $((field[11] + field[12]))
}
# Nanoseconds on the CPU, where the kernel keeps scheduler statistics.
cpu_ns() { [[ -r /proc/$1/schedstat ]] && read -r ns _ <"/proc/$1/schedstat" && echo "$ns"; }

start_tov2
wait_for "the master menu" master_menu_shown
sleep 0.5  # let start-up settle
ticks0=$(cpu_ticks "$TOV2_PID")
ns0=$(cpu_ns "$TOV2_PID")
sleep "$IDLE_SECONDS"
ticks1=$(cpu_ticks "$TOV2_PID")
ns1=$(cpu_ns "$TOV2_PID")
tm send-keys -t tov2 4 Enter
wait_exit 0

hz=$(getconf CLK_TCK)
seconds=$(awk -v t=$((ticks1 - ticks0)) -v hz="$hz" 'BEGIN { printf "%.3f", t / hz }')
echo "idle CPU: ${seconds} s in ${IDLE_SECONDS} s at the master menu"
if [[ -n "$ns0" && -n "$ns1" ]]; then
  awk -v ns=$((ns1 - ns0)) 'BEGIN { printf "  scheduler count: %.4f s\n", ns / 1e9 }'
fi
met="NOT MET"
awk -v s="$seconds" -v g="$GOAL" 'BEGIN { exit !(s < g) }' && met=met
figure "idle tov2 at the master menu (one ${IDLE_SECONDS} s period)" "< ${GOAL} s CPU" \
  "${seconds} s CPU in ${IDLE_SECONDS} s wall" - "$met"
