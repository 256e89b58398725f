# The data base editor reached as a user reaches it: master menu item 2, the
# Editing Options, a food typed on the editing screen and stored as food 1 of
# the fresh data disk 2, the next food offered as food 2 and left unstored,
# and option 6 back to the master menu.
source "$(dirname "$0")/pane.bash"

start_tov2
wait_for "the master menu" master_menu_shown
tm send-keys -t tov2 2 Enter
wait_for "the Editing Options" row_has 5 "< Select Editing Option >"
row_text_is 1 2 "TOV2 Data Base File Editor" || fail "no editor title"
row_text_is 8 26 " 1 - Add food data          " || fail "item 1 is missing"

tm send-keys -t tov2 Enter
wait_for "the editing screen" row_has 2 "FOOD CODE NUMBER - 1"
row_text_is 1 50 "< ADD FOOD DATA >" || fail "no option title"
row_has 7 "CALORIES." || fail "no nutrient 1 on row 7"
tm send-keys -t tov2 "GREEN PEAS" Enter "1/2 CUP" Enter ".3" Enter "67" Enter
wait_for "the calories redrawn" row_has 7 "CALORIES.    67"
tm send-keys -t tov2 q Enter
wait_for "the store prompt" row_has 24 "Press RETURN to store data, or Q to abort editing."
tm send-keys -t tov2 Enter
wait_for "the add-another prompt" row_has 5 "Press RETURN to add another food."
[[ "$(head -c 10 "$WS/disks/DISK2/FILE1.DAT")" == "GREEN PEAS" ]] || fail "food 1 not stored"
[[ "$(head -c 16 "$WS/disks/DISK2/CONFILE" | tr -d '\r\n ')" == "10" ]] || fail "CONFILE record 1 changed"
[[ "$(dd if="$WS/disks/DISK2/CONFILE" bs=16 skip=1 count=1 2>/dev/null | head -c 3)" == " 1 " ]] ||
  fail "the count of FILE1 is not 1"
tm send-keys -t tov2 Enter
wait_for "the next food" row_has 2 "FOOD CODE NUMBER - 2"
tm send-keys -t tov2 q Enter q
wait_for "the Editing Options again" row_has 5 "< Select Editing Option >"
tm send-keys -t tov2 6 Enter
wait_for "the master menu again" master_menu_shown
