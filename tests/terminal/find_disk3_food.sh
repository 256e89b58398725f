# A food of TOV2 DISK 3 picked on the find screen while DISK 2 is in the data
# drive: the food list shows its name and serving, and no disk is asked for.
source "$(dirname "$0")/pane.bash"

unset TOV2_TEST_SEED  # the seed workspace holds no foods
start_tov2 --list-data
wait_exit 0
tm kill-server

# The first food of disk 3 (codes 4001 to 8000) that a word brings into the
# first screen of the find list, and its place there (the same order as
# --find gives).
for word in raw cooked beef fish cheese; do
  place=$("$TOV2" --workspace "$WS" --find "$word" | head -14 |
    awk '$1 > 4000 { print NR - 1; exit }')
  [[ -n "$place" ]] && break
done
[[ -n "$place" ]] || fail "no food of disk 3 on the first screen of a search"
line=$("$TOV2" --workspace "$WS" --find "$word" | sed -n "$((place + 1))p")
code=$(awk '{ print $1 }' <<<"$line")
name=$(cut -c7-39 <<<"$line" | sed 's/ *$//')
serving=$(cut -c42-53 <<<"$line" | sed 's/ *$//')

write_roe_record
start_tov2 --diet roe
wait_for "the food list" pane_has "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->"
tm send-keys -t tov2 f Enter
wait_for "the find screen" pane_has "< FIND A FOOD >"
tm send-keys -t tov2 -l "$word"
wait_for "the foods of \"$word\"" row_has 3 "FIND -> $word"
for ((k = 0; k < place; k++)); do tm send-keys -t tov2 Down; done
wait_for "the cursor on food $code" row_has 20 "FOUND: $((place + 1)) OF"
[[ "$(pane_row $((5 + place)))" == *"$code  $name"* ]] || fail "food $code is not under the cursor"
tm send-keys -t tov2 Enter
wait_for "the servings of food $code" pane_has "SERVINGS (OR GRAMS: 150 G) ->"
tm send-keys -t tov2 1 Enter
wait_for "the meal of food $code" pane_has "MEAL CODE (B, L, D, S OR RETURN FOR NONE) ->"
tm send-keys -t tov2 Enter
wait_for "the food in the list" pane_has "FOODS IN THE LIST: 1 OF 40"
list=$(pane_row 4)
[[ "$list" =~ ^\ +1\ +$code\ +1\ +\ +"$name"\ +"$serving" ]] || fail "line 1 of the list: $list"
[[ "$list" != *"ON TOV2 DISK"* ]] || fail "the list names the disk instead of the food: $list"
echo "PASS"
