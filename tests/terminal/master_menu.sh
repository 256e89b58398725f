# The master menu in a real terminal: the banner box in box-drawing
# characters, the highlight moved by SPACE, the message of a small terminal,
# and "4" RETURN ending the system with the terminal given back intact.
source "$(dirname "$0")/pane.bash"

start_tov2
wait_for "the master menu" master_menu_shown
check_banner
row_text_is 1 2 "TOV2 Version 4.0" || fail "no product tag in the title bar"
bg_is 1 2 47 || fail "the title bar is not black on light grey"
bg_is 24 40 47 || fail "the band of row 24 is not black on light grey"
wait_for "raw terminal modes while tov2 runs" tty_is_raw

# Item 1 highlighted (black on light grey), then SPACE moves it to item 2.
bg_is 8 31 47 || fail "item 1 is not highlighted at the start"
bg_is 10 31 47 && fail "item 2 is highlighted at the start"
tm send-keys -t tov2 Space
wait_for "item 2 highlighted after SPACE" bg_is 10 31 47
bg_is 8 31 47 && fail "item 1 is still highlighted after SPACE"

# Keys of no meaning here change nothing; keys typed at once all count.
tm send-keys -t tov2 Up F5 x 0 9 Home
tm send-keys -t tov2 -l '3    '
wait_for "item 3 highlighted after 3 and four SPACEs" bg_is 12 31 47
for row in 8 10 14; do
  bg_is $row 31 47 && fail "item on row $row is highlighted too"
done

# Too small a terminal shows a message instead of the screen, and keys typed
# then are dropped (the user cannot see what they would do). The screen is
# drawn whole again when there is room.
message_on_row() { row_has "$1" "Please enlarge the terminal to 80 x 25"; }
tm resize-window -t tov2 -x 60 -y 20
wait_for "the message to enlarge the terminal" message_on_row 11
tm send-keys -t tov2 1
tm resize-window -t tov2 -x 70 -y 24
wait_for "the message in the middle of the new size" message_on_row 13
tm resize-window -t tov2 -x 80 -y 25
wait_for "the master menu after the resize" master_menu_shown
check_banner
bg_is 12 31 47 || fail "a key typed while the terminal was too small moved the highlight"

# A storm of keys that mean nothing here (letters, signs, characters outside
# the screen's set, broken escape sequences) breaks nothing: the H after it
# still shows the help screen, and RETURN the menu with item 1 highlighted.
# (A broken sequence takes the next letter as its end, as a terminal would.)
tm send-keys -t tov2 -H 1b 5b 39 39 7e 1b 5b 31 3b 35 1b 4f 00 1b 5b 32 31 3b
tm send-keys -t tov2 -l 'abcdefgijklmnoprstuvwxyz!@#$%^&*()_+-=[]{};:,./<>?`~é€😀☺'
tm send-keys -t tov2 -l 'h'
wait_for "the help screen after the storm" row_has 23 "< Press RETURN to continue >"
tm send-keys -t tov2 -l 'xyz'
tm send-keys -t tov2 Enter
wait_for "item 1 highlighted after the help screen" bg_is 8 31 47
check_banner

# So do resizes in quick succession.
for size in 40x10 120x40 79x25 80x24 200x60 80x25; do
  tm resize-window -t tov2 -x "${size%x*}" -y "${size#*x}"
done
wait_for "the master menu after the resizes" master_menu_shown
check_banner
bg_is 8 31 47 || fail "item 1 is not highlighted after the resizes"
for row in 10 12 14; do
  bg_is $row 31 47 && fail "item on row $row is highlighted after the resizes"
done

tm send-keys -t tov2 4 Enter
wait_exit 0
# With no alternate screen the last screen stays, moved up a row by the
# farewell printed below it on the shell's side.
row_text_is 9 32 "TOV2 TERMINATED" || fail "no TOV2 TERMINATED at row 10, column 32"
for row in 2 7 13 23; do
  [[ -z "$(pane_row $row | tr -d ' ')" ]] || fail "row $((row + 1)) was not cleared at the end"
done
row_text_is 24 1 "TOV2 TERMINATED" || fail "no TOV2 TERMINATED below the last screen"
check_tty_restored
echo "master menu: ok"
