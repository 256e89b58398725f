# Printing from the real tov2. With printer = command, a command that fails
# shows the print error screen with the first line of its error output, and
# nothing the command writes reaches the screen; RETURN prints the job whole.
# With printer = pdf the same test print becomes a PDF in printouts/. The
# notices after the print end at once on a key, which they take: the Q that
# ends the test print's notice does not leave the message options.
source "$(dirname "$0")/pane.bash"

# REMARKS: test print of message 30, then out through the utility menu and
# the master menu.
test_print() {
  wait_for "the start screen" row_has 8 "Press RETURN to begin editing"
  tm send-keys -t tov2 Enter
  wait_for "the message menu" row_has 22 "Enter the number of the message"
  tm send-keys -t tov2 30 Enter
  wait_for "the line entry" row_has 13 "Enter message  30"
  tm send-keys -t tov2 "Test line, printed" Enter Enter
  wait_for "the message options" row_has 15 "Press P to test print"
  tm send-keys -t tov2 p
}
# The notice of where the job went, then the test print's own, ended by Q.
press_on_notices() {
  press_on 23 "$1"
  press_on 22 "** TEST PRINT **" q
  # Unread, the notice stays a second.
  awk -v s="$NOTICE_WENT_IN" 'BEGIN { exit !(s < 0.6) }' ||
    fail "the test print's notice took $NOTICE_WENT_IN s to end on a key"
}
leave() {
  wait_for "the message options again" row_has 15 "Press P to test print"
  sleep 0.1
  row_has 15 "Press P to test print" || fail "the key that ended the notice was passed on"
  tm send-keys -t tov2 q
  wait_for "the message menu" row_has 22 "Enter the number of the message"
  tm send-keys -t tov2 q Enter
  press_on 1 "< EXITING >"
  wait_for "the utility menu" pane_has "RETURN TO MASTER OPTIONS"
  tm send-keys -t tov2 5 Enter
  wait_for "the master menu" master_menu_shown
  tm send-keys -t tov2 4 Enter
  wait_exit 0
}

mkdir -p "$WS"
OUT="$WORK/printed"
cat >"$WS/settings" <<SETTINGS
printer = command
printer-command = echo noise; if [ -e "$WORK/tried" ]; then cat > "$OUT"; else touch "$WORK/tried"; echo "lp: printer not ready" >&2; exit 1; fi
printer-timeout = 5
SETTINGS
start_tov2 REMARKS
test_print
wait_for "the print error screen" row_has 5 "** ERROR DURING PRINT **"
row_has 6 "Printer fault" || fail "the cause is not a printer fault"
row_has 11 "   lp: printer not ready" || fail "the command's error line is not shown"
pane_has "noise" && fail "the command's output reached the screen"
tm send-keys -t tov2 Enter
press_on_notices "** HANDED TO THE PRINTER COMMAND"
wait_for "the job to be printed" file_exists "$OUT"
[[ "$(cat "$OUT")" == $'Test line, printed\r' ]] || fail "printed: $(cat -A "$OUT")"
leave

tm kill-server
cat >"$WS/settings" <<SETTINGS
printer = pdf
SETTINGS
start_tov2 REMARKS
test_print
press_on_notices "** SAVED AS "
pdf_made() { compgen -G "$WS/printouts/*.pdf" >/dev/null; }
wait_for "the PDF" pdf_made
leave
pdf=$(compgen -G "$WS/printouts/*.pdf")
[[ "$(pdftotext -layout "$pdf" - | head -1)" == "Test line, printed" ]] ||
  fail "the PDF holds: $(pdftotext -layout "$pdf" -)"
echo "printing: ok"
