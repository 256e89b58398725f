# The nutrient addition as a user meets its end: after S the completion
# message must stand long enough to be read before the utility menu replaces
# it (at least half a second of the pane showing it), a resize of the
# terminal meanwhile neither ending it nor leaving it blank.
source "$(dirname "$0")/pane.bash"

now() { date +%s%N; }

start_tov2 ANALYTE
wait_for "the name entry" pane_has "Enter the name of the new nutrient"
tm send-keys -t tov2 "Vitamin K" Enter
wait_for "the name question" pane_has "Re-enter name? (Y/N) ->"
tm send-keys -t tov2 N Enter
wait_for "the unit menu" pane_has "Select unit of measure:"
tm send-keys -t tov2 3 Enter
wait_for "the short name entry" pane_has "Enter the short name of the nutrient"
tm send-keys -t tov2 vitk Enter
wait_for "the short name question" pane_has "Re-enter short name? (Y/N) ->"
tm send-keys -t tov2 N Enter
wait_for "the confirmation" pane_has "S to store new name"
tm send-keys -t tov2 s

wait_for "the completion message" row_has 5 "** NUTRIENT ADDITION COMPLETE **"
shown=$(now)
row_has 8 "< EXITING >" || fail "no exiting notice under the completion message"
tm resize-window -t tov2 -x 90 -y 30
wait_for "the message drawn again after the resize" row_has 5 "** NUTRIENT ADDITION COMPLETE **"
wait_for "the utility menu" row_has 3 "< UTILITY OPTIONS >"
gone=$(now)
held_ms=$(((gone - shown) / 1000000))
((held_ms >= 500)) || fail "the completion message stood only $held_ms ms"
grep -q "^VITAMIN K" "$WS/disks/DISK1/NUTRIENT" || fail "the nutrient was not stored"
echo "analyte: completion message held $held_ms ms: ok"
