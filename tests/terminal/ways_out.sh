# However tov2 ends, the terminal is given back in its normal modes: stopped
# by any fatal signal it can catch, the real-time ones too (it then ends with
# the signal), or stopped by an error inside (here the keyboard input ending),
# with a message after the terminal is restored.
source "$(dirname "$0")/pane.bash"

for signal in INT TERM HUP QUIT SEGV ABRT PIPE USR1 STKFLT PWR IO RTMIN RTMIN+5 RTMAX; do
  start_tov2
  wait_for "the master menu" master_menu_shown
  wait_for "raw terminal modes while tov2 runs" tty_is_raw
  kill -s "$signal" "$TOV2_PID"
  wait_exit $((128 + $(kill -l "$signal")))
  check_tty_restored
  tm kill-server
done

start_tov2 '< /dev/null'
wait_exit 1
wait_for "the message of the stop" pane_has "** TOV2 STOPPED: the keyboard input has ended **"
check_tty_restored
echo "ways out: ok"
