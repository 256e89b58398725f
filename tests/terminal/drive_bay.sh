# The drive bay on F10 over the master menu: eject B:, insert BLANK into B:,
# leave; the menu is left exactly as it was, and the workspace remembers the
# change.
source "$(dirname "$0")/pane.bash"

start_tov2
wait_for "the master menu" master_menu_shown
before=$(pane_cells)

tm send-keys -t tov2 F10
wait_for "the drive bay" row_has 5 "DRIVE BAY"
row_has 7 "DRIVE A:   DISK1" || fail "drive A: does not show DISK1"
row_has 8 "DRIVE B:   DISK2" || fail "drive B: does not show DISK2"
row_text_is 3 25 "╔" || fail "the menu around the drive bay is gone"

tm send-keys -t tov2 e
wait_for "the eject question" row_has 18 "EJECT WHICH DRIVE?"
tm send-keys -t tov2 b
wait_for "drive B: empty" row_has 8 "DRIVE B:   (EMPTY)"
# BLANK is the first disk of the list and chosen when the bay opens.
row_has 11 " BLANK" || fail "BLANK is not the first disk of the list"
tm send-keys -t tov2 b
wait_for "BLANK in drive B:" row_has 8 "DRIVE B:   BLANK"

tm send-keys -t tov2 Escape
wait_for "the drive bay to close" master_menu_shown
same_as_before() { [[ "$(pane_cells)" == "$before" ]]; }
wait_for "the master menu as it was" same_as_before
check_banner

tm send-keys -t tov2 4 Enter
wait_exit 0
grep -qx "A: DISK1" "$WS/drives" || fail "drives file: $(cat "$WS/drives")"
grep -qx "B: BLANK" "$WS/drives" || fail "drives file: $(cat "$WS/drives")"
check_tty_restored
echo "drive bay: ok"
