# The food name update as a user meets it: the arrows move through the
# category menu, a food is added to a category's list with typed lines and
# the list is stored.
source "$(dirname "$0")/pane.bash"

start_tov2 FOODCAT
wait_for "the category menu" pane_has "Q-Return to Editor"
row_has 23 "C - add or change name of spare food categories" || fail "no spare names bar"
# Up from category 1 wraps round to 32; five more reach 27.
tm send-keys -t tov2 Up Up Up Up Up Up Enter
wait_for "the list of VEGETABLES" row_has 1 "Category name:  VEGETABLES"
tm send-keys -t tov2 a
wait_for "the add screen" pane_has "Enter the name of the food to add:"
tm send-keys -t tov2 "kohlrabi, raw" Enter
wait_for "the serving size question" pane_has "Enter the serving size of the food to add:"
row_has 5 "Food name:         KOHLRABI, RAW" || fail "the name is not shown in upper case"
tm send-keys -t tov2 "1 cup" Enter
wait_for "the code question" pane_has "Enter the food code number of the food to add:"
tm send-keys -t tov2 4321 Enter
wait_for "the store choice" pane_has "Press Y to store the information you have entered."
tm send-keys -t tov2 y
wait_for "the new food in the list" row_has 3 "KOHLRABI, RAW"
tm send-keys -t tov2 q
wait_for "the store question" pane_has "Do you wish to store this category as edited?"
tm send-keys -t tov2 y
wait_for "the category menu again" pane_has "Q-Return to Editor"
grep -q "KOHLRABI, RAW" "$WS/disks/DISK1/VEGES" || fail "the food was not stored"
grep -q " 4321 " "$WS/disks/DISK1/VEGES" || fail "the code was not stored"
echo "foodcat: a food added through the terminal: ok"
