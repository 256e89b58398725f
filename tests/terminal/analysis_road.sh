# One diet analysis the whole way round in a workspace as a user gets it
# (the USDA foods and the five standards): the master menu, the client's data
# from a diet record, two foods typed at the food list, every printout, the
# client printout, and out through the proceed options to the master menu.
# The printer file must hold each printout's title line. Each notice on the
# way is ended by a key.
source "$(dirname "$0")/pane.bash"

unset TOV2_TEST_SEED  # the seed workspace holds no foods or standards
start_tov2 --list-data
wait_exit 0
tm kill-server

mkdir -p "$WS/diets"
cat >"$WS/diets/jane" <<'RECORD'
client = JANE DOE
date = 12/24/26
data-for = day
age = 30
sex = female
height = 65 in
weight = 130 lb
activity = 2
standard = 2
RECORD
start_tov2
wait_for "the master menu" master_menu_shown
tm send-keys -t tov2 1 Enter
wait_for "the analysis options" pane_has "< DIET ANALYSIS OPTIONS >"
tm send-keys -t tov2 2 Enter
wait_for "the diet record name" pane_has "DIET RECORD NAME (RETURN TO GO BACK) ->"
tm send-keys -t tov2 jane Enter
wait_for "the food list" pane_has "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->"
row_has 2 "< FOOD LIST >  JANE DOE" || fail "the client of the record is not named"

# type_food CODE SERVINGS MEAL N: food N of the list typed at the food list.
type_food() {
  tm send-keys -t tov2 "$1" Enter
  wait_for "the servings of $1" pane_has "SERVINGS (OR GRAMS: 150 G) ->"
  tm send-keys -t tov2 "$2" Enter
  wait_for "the meal of $1" pane_has "MEAL CODE (B, L, D, S"
  tm send-keys -t tov2 "$3" Enter
  wait_for "food $4 in the list" pane_has "FOODS IN THE LIST: $4 OF 40"
}
# shipped_food DESCRIPTION: "CODE|NAME" of the shipped food of that USDA
# description, the sixth field of its line (a food's code is its line in the
# shipped food file).
shipped_food() {
  awk -F'|' -v d="$1" '/^food /{n++; if ($6 == d) {print n "|" $2; exit}}' \
    "$(dirname "$0")/../../data/usda-sr26.foods"
}
# Cereal for breakfast, chicken for dinner: their names show from disk 2.
IFS='|' read -r cereal cereal_name <<<"$(shipped_food "Cereals ready-to-eat, GENERAL MILLS, CHEERIOS")"
IFS='|' read -r chicken chicken_name <<<"$(shipped_food "Chicken, broilers or fryers, breast, meat only, cooked, roasted")"
((cereal <= 4000 && chicken <= 4000)) || fail "the cereal and the chicken are not on disk 2"
type_food "$cereal" 2 b 1
type_food "$chicken" 1.5 d 2
row_has 4 "$(printf '  1  %4d         2  B    %s' "$cereal" "$cereal_name")" || fail "line 1 of the list"
row_has 5 "$(printf '  2  %4d       1.5  D    %s' "$chicken" "$chicken_name")" || fail "line 2 of the list"
tm send-keys -t tov2 Enter
press_on 5 "< ANALYSIS DATA COMPLETE -- CONTINUING WITH THE PRINTOUTS >"

wait_for "the printout menu" pane_has "Select printouts for this analysis:"
# Keys reach the program in the order sent: six choices, then RETURN.
tm send-keys -t tov2 1 2 3 4 5 6 Enter
wait_for "the sequence modes" pane_has "Choose sequencing mode:"
tm send-keys -t tov2 1 Enter
wait_for "the sequence nutrients" pane_has "Press C to choose a nutrient."
tm send-keys -t tov2 c Enter
wait_for "the sequence modes again" pane_has "Choose sequencing mode:"
tm send-keys -t tov2 4 Enter
press_on 23 "** ANALYSIS SAVED AS exports/JANE-DOE-12-24-26.csv **"
press_on 23 "** PRINTED TO PRINTER.TXT **"

wait_for "the client printout messages" pane_has "<< CLIENT PRINTOUT MESSAGES >>"
tm send-keys -t tov2 1 Enter
press_on 23 "** PRINTED TO PRINTER.TXT **"
wait_for "the proceed options" pane_has "<< PROCEED OPTIONS >>"
tm send-keys -t tov2 8 Enter
press_on 2 "< EXITING >"
wait_for "the master menu again" master_menu_shown
tm send-keys -t tov2 4 Enter
wait_exit 0

printed=$(tr -d '\r' <"$WS/PRINTER.TXT")
for title in "SPREADSHEET PRINTOUT" "TABULAR PRINTOUT" "GRAPHIC PRINTOUT" \
  "LIST OF FOODS ANALYZED" "SEQUENCE PRINTOUT" "CLIENT PRINTOUT"; do
  rule="==< $title >"
  rule+=$(printf '%*s' $((79 - ${#rule})) '' | tr ' ' '=')
  grep -qxF "$rule" <<<"$printed" || fail "no title line for the $title"
done
grep -q "^CLIENT: JANE DOE  *DATE: 12/24/26$" <<<"$printed" || fail "the client printout names no client"
grep -q "^If you have diabetes, eat meals and snacks" <<<"$printed" ||
  fail "the chosen custom message is not printed"
echo "analysis road: ok"
