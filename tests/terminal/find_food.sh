# The find screen of the food list as a user meets it in a workspace with the
# USDA foods: F, four letters, the second food of the list, 150 g; the food
# list then holds that food with the servings the grams make.
source "$(dirname "$0")/pane.bash"

unset TOV2_TEST_SEED  # the seed workspace holds no foods
start_tov2 --list-data
wait_exit 0
tm kill-server

# --find lists the foods of the words, one a line; exit status 1 for none.
found=$("$TOV2" --workspace "$WS" --find CHEDD chee) || fail "--find found no cheddar"
[[ "$(head -1 <<<"$found")" =~ ^\ *[0-9]+\ +CHEESE\ CHEDDAR\ +1\ OZ\ +28\.35\ G\ +DAIRY\ FOODS\ +Cheese,\ cheddar$ ]] ||
  fail "the first food of --find: $(head -1 <<<"$found")"
"$TOV2" --workspace "$WS" --find chee zebra >/dev/null && fail "--find of a word of no food did not end with 1"

# The drive bay of the command line counts for --find and --list-data too
# (they read the program disk in drive A:): a disk the workspace lacks is
# refused; with drive A: empty the changer puts TOV2 DISK 1 in, and with the
# changer off they say which disk to insert.
out=$("$TOV2" --workspace "$WS" --insert A:=NODISK --find chee 2>&1) && fail "--insert of no disk was taken"
[[ "$out" == *"the workspace has no disk NODISK"* ]] || fail "--insert of no disk: $out"
"$TOV2" --workspace "$WS" --eject A: --list-data >/dev/null || fail "the changer did not put DISK1 in"
grep -q "^disk-changer" "$WS/settings" || fail "no disk-changer line in the settings"
sed -i 's/^disk-changer.*/disk-changer = off/' "$WS/settings"
out=$("$TOV2" --workspace "$WS" --eject A: --find chee 2>&1) && fail "--find ran without TOV2 DISK 1"
[[ "$out" == *"drive A: holds no TOV2 DISK 1 (it is empty): put it in with --insert A:=DISK1"* ]] ||
  fail "--find without TOV2 DISK 1: $out"
"$TOV2" --workspace "$WS" --insert A:=DISK1 --find chee >/dev/null || fail "--insert A:=DISK1 with --find"
sed -i 's/^disk-changer.*/disk-changer = auto/' "$WS/settings"

write_roe_record

# --diet finds the record by its name in the diets folder, without ".diet".
start_tov2 --diet roe
wait_for "the food list" pane_has "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->"
row_has 24 "F FIND" || fail "the command bar does not name F"
tm send-keys -t tov2 f Enter
wait_for "the find screen" pane_has "< FIND A FOOD >"
tm send-keys -t tov2 c h e d
wait_for "the foods of the letters" row_has 3 "FIND -> ched"
wait_for "the found list" row_has 20 "FOUND: 1 OF"
second=$(pane_row 6)
code=$(awk '{ print $1 }' <<<"$second")
[[ "$second" == *CHEDDAR* ]] || fail "the second food found is no cheddar: $second"
tm send-keys -t tov2 Down
wait_for "the cursor on the second food" row_has 20 "FOUND: 2 OF"
# The weight of the serving: shown after it, or the serving itself a weight
# ("1 OZ").
status=$(pane_row 20)
grams=$(sed -n 's/.* = \([0-9.]*\) G$/\1/p' <<<"$status")
[[ -n "$grams" ]] || grams=$(sed -n 's/.*SERVING \([0-9.]*\) OZ$/\1/p' <<<"$status" | awk 'NF { print $1 * 28.35 }')
[[ -n "$grams" ]] || grams=$(sed -n 's/.*SERVING \([0-9.]*\) G$/\1/p' <<<"$status")
[[ -n "$grams" ]] || fail "the serving weight of food $code is not shown"
[[ -n "$(pane_row 21)" ]] || fail "no description of food $code"
tm send-keys -t tov2 Enter
wait_for "the servings of food $code" pane_has "SERVINGS (OR GRAMS: 150 G) ->"
tm send-keys -t tov2 "150 g" Enter
wait_for "the meal of food $code" pane_has "MEAL CODE (B, L, D, S OR RETURN FOR NONE) ->"
servings=$(awk -v g="$grams" 'BEGIN { s = sprintf("%.4g", 150 / g); sub(/^0\./, ".", s); print s }')
row_has 20 "150 G = $servings SERVINGS" || fail "the grams are not shown as $servings servings"
tm send-keys -t tov2 l Enter
wait_for "the food in the list" pane_has "FOODS IN THE LIST: 1 OF 40"
line=$(pane_row 4)
[[ "$line" =~ ^\ +1\ +$code\ +$servings\ +L\ +.*CHEDDAR.*\ 150\ G$ ]] || fail "line 1 of the list: $line"
echo "PASS"
