# The data disk initialization reached as a user reaches it: master menu item
# 3, utility menu item 4; the blank disk swapped into drive A: with the drive
# bay on F10 at the insert prompt, the initialization, the return refused while
# the new data disk is in the drive, the program disk swapped back, and the
# way back through the utility menu to the end of the system.
source "$(dirname "$0")/pane.bash"
FIXTURES="$(dirname "$0")/../../volprep/fixtures"

# The prompts are the subject here: the disk changer is off, as on floppies.
mkdir -p "$WS"
echo "disk-changer = off" >"$WS/settings"
start_tov2
wait_for "the master menu" master_menu_shown
tm send-keys -t tov2 3 Enter
wait_for "the utility menu" row_has 3 "< UTILITY OPTIONS >"
row_text_is 1 64 "Utility Options" || fail "no utility menu title"
tm send-keys -t tov2 4 Enter
wait_for "the initialization menu" row_has 5 "Choose initialization option:"
row_text_is 1 46 "Data Disk Initialization Utility" || fail "no VOLPREP title"
row_text_is 7 2 " 1 - Initialize TOV2 DISK 2    " || fail "item 1 is missing"
bg_is 7 2 47 || fail "item 1 is not highlighted"

# Item 1: the insert prompt; the blank disk goes into drive A: by the bay.
tm send-keys -t tov2 Enter
wait_for "the insert prompt" row_has 7 "INSERT A FORMATTED BLANK DISK"
row_has 4 "< INITIALIZE DISK 2 >" || fail "no heading on the insert prompt"
tm send-keys -t tov2 F10
wait_for "the drive bay" row_has 5 "DRIVE BAY"
row_has 7 "DRIVE A:   DISK1" || fail "drive A: does not show DISK1"
row_has 11 " BLANK" || fail "BLANK is not the first disk of the list"
tm send-keys -t tov2 a
wait_for "BLANK in drive A:" row_has 7 "DRIVE A:   BLANK"
tm send-keys -t tov2 Escape
wait_for "the insert prompt back" row_has 8 "IN THE PLACE OF TOV2 DISK 1"
row_has 10 "(Q TO ABORT)" || fail "the insert prompt is not whole after the drive bay"
# A lower-case q is not the abort key.
tm send-keys -t tov2 q
sleep 0.2
row_has 7 "INSERT A FORMATTED BLANK DISK" || fail "q left the insert prompt"

tm send-keys -t tov2 Enter
wait_for "CONFILE on the new disk" file_exists "$WS/disks/BLANK/CONFILE"
wait_for "the menu after the initialization" row_has 5 "Choose initialization option:"
cmp -s "$WS/disks/BLANK/CONFILE" "$FIXTURES/CONFILE" || fail "CONFILE differs from the fixture"
for n in $(seq 41 80); do
  cmp -s "$WS/disks/BLANK/FILE$n.DAT" "$FIXTURES/FILE57.DAT" || fail "FILE$n.DAT differs"
done
[[ $(ls "$WS/disks/BLANK" | wc -l) == 41 ]] || fail "the new disk holds other files: $(ls "$WS/disks/BLANK")"

# Item 2 with the new data disk still in the drive asks for the program disk.
tm send-keys -t tov2 2 Enter
wait_for "the request for the program disk" row_has 10 "** INSERT TOV2 DISK 1 **"
tm send-keys -t tov2 Enter
sleep 0.2
row_has 10 "** INSERT TOV2 DISK 1 **" || fail "left VOLPREP without the program disk"
row_has 12 "**  AND PRESS RETURN  **" || fail "the request is not whole"
tm send-keys -t tov2 F10
wait_for "the drive bay" row_has 5 "DRIVE BAY"
tm send-keys -t tov2 Down a
wait_for "DISK1 in drive A:" row_has 7 "DRIVE A:   DISK1"
tm send-keys -t tov2 Escape
wait_for "the request back" row_has 11 "**  IN PROGRAM DRIVE  **"
tm send-keys -t tov2 Enter
press_on 1 "< EXITING >"
wait_for "the utility menu again" row_has 3 "< UTILITY OPTIONS >"

tm send-keys -t tov2 5 Enter
wait_for "the master menu again" master_menu_shown
tm send-keys -t tov2 4 Enter
wait_exit 0
grep -qx "A: DISK1" "$WS/drives" || fail "drives file: $(cat "$WS/drives")"
check_tty_restored
echo "volprep: ok"
