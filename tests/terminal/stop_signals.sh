# tov2 stopped by SIGINT, SIGTERM or SIGHUP gives the terminal back in its
# normal modes and ends with the signal.
source "$(dirname "$0")/pane.bash"

for signal in INT TERM HUP; do
  start_tov2
  wait_for "the master menu" master_menu_shown
  wait_for "raw terminal modes while tov2 runs" tty_is_raw
  kill -s "$signal" "$TOV2_PID"
  wait_exit $((128 + $(kill -l "$signal")))
  check_tty_restored
  tm kill-server
done
echo "stop signals: ok"
