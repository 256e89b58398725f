# Leaving TOV2 on a terminal with an alternate screen: the shell's own screen
# comes back and still says that TOV2 has ended, with nothing of the menu.
source "$(dirname "$0")/pane.bash"

ALT_SCREEN=on start_tov2
wait_for "the master menu" master_menu_shown
tm send-keys -t tov2 4 Enter
wait_exit 0
pane_has "TOV2 TERMINATED" || fail "the shell's screen does not say TOV2 TERMINATED"
pane_has "Master Options" && fail "the menu is still on the shell's screen"
pane_has "EXIT TOV2" && fail "the menu is still on the shell's screen"
check_tty_restored
echo "leaving: ok"
