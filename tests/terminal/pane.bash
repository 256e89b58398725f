# Helpers for the terminal tests: a private tmux server whose one 80 x 25 pane
# runs the real tov2 from a small shell script, and polling of what the pane
# shows. Source it with the tov2 binary as $1.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8

command -v tmux >/dev/null || { echo "FAIL: the terminal tests need tmux" >&2; exit 1; }
TOV2=$(realpath "${1:?usage: $0 TOV2_BINARY}")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tov2-term-XXXXXX")
SOCKET="tov2-$(basename "$WORK")"
WS="$WORK/ws"

tm() { tmux -L "$SOCKET" -f "$WORK/tmux.conf" "$@"; }
cleanup() {
  tm kill-server 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# The pane as text, or with its colour codes (-e).
pane() { tm capture-pane -p -t tov2 "$@"; }
pane_row() { pane | sed -n "${1}p"; }
# LEN characters of row ROW from column COL (the capture cuts trailing blanks).
row_text() {
  local line
  line="$(pane_row "$1")$(printf '%80s' '')"
  printf '%s' "${line:$(($2 - 1)):$3}"
}

fail() {
  echo "FAIL: $*" >&2
  echo "--- pane ---" >&2
  pane >&2 2>/dev/null
  echo "------------" >&2
  exit 1
}

# wait_for WHAT COMMAND...: polls COMMAND until it succeeds, failing with WHAT
# after a deadline.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 10))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}

row_has() { [[ "$(pane_row "$1")" == *"$2"* ]]; }
row_lacks() { ! row_has "$@"; }
pane_has() { [[ "$(pane)" == *"$1"* ]]; }
row_text_is() { [[ "$(row_text "$1" "$2" "${#3}")" == "$3" ]]; }
file_exists() { [[ -s "$1" ]]; }

# press_on ROW TEXT [KEY]: waits for the timed notice TEXT on ROW and ends it
# with a key, as a user who has read it does, then waits for it to go; KEY is
# F12 unless told, a key no screen takes (should the notice end by itself
# before the key comes, the key goes to the next screen unseen). Leaves in
# NOTICE_WENT_IN the seconds from the key to the notice gone.
press_on() {
  wait_for "the notice \"$2\" on row $1" row_has "$1" "$2"
  local pressed=$EPOCHREALTIME
  tm send-keys -t tov2 "${3:-F12}"
  wait_for "the notice \"$2\" to end" row_lacks "$1" "$2"
  NOTICE_WENT_IN=$(awk -v a="$pressed" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
}

# The pane as its cells, one row a line: each cell as CHAR/FG/BG, a blank as
# /BG (its foreground cannot be seen), where FG and BG are the SGR codes that
# set the colours (30-37, 90-97, 38;5;N ...; 39 and 49 for the defaults).
# Colour codes carry on from line to line in the capture. Blanks at the end
# of a row are left out: the capture cuts them, and the colours of those
# never written to are not in it.
pane_cells() {
  local sgr=$'^\e\\[([0-9;]*)m' fg=39 bg=49 line code i
  while IFS= read -r line; do
    local cells=()
    while [[ -n "$line" ]]; do
      if [[ "$line" =~ $sgr ]]; then
        line=${line:${#BASH_REMATCH[0]}}
        local codes=(${BASH_REMATCH[1]//;/ })
        ((${#codes[@]})) || codes=(0)
        for ((i = 0; i < ${#codes[@]}; i++)); do
          code=${codes[i]}
          if ((code == 0)); then
            fg=39 bg=49
          elif ((code == 38 || code == 48)); then
            local value="$code;${codes[i + 1]:-};${codes[i + 2]:-}"
            if ((code == 38)); then fg=$value; else bg=$value; fi
            i=$((i + 2))
          elif ((code >= 30 && code <= 39 || code >= 90 && code <= 97)); then
            fg=$code
          elif ((code >= 40 && code <= 49 || code >= 100 && code <= 107)); then
            bg=$code
          fi
        done
      else
        local ch=${line:0:1}
        line=${line:1}
        if [[ "$ch" == " " ]]; then cells+=("/$bg"); else cells+=("$ch/$fg/$bg"); fi
      fi
    done
    while ((${#cells[@]})) && [[ "${cells[-1]}" == /* ]]; do unset 'cells[-1]'; done
    echo "${cells[*]}"
  done < <(pane -e)
}
# The background code of the cell at ROW, COL.
cell_bg() {
  pane_cells | sed -n "${1}p" | awk -v col="$2" '{ n = split($col, part, "/"); print part[n] }'
}
bg_is() { [[ "$(cell_bg "$1" "$2")" == "$3" ]]; }

# Starts tov2 in a fresh workspace, with any further arguments. The pane keeps
# what tov2 left on it after it ends (no alternate screen; ALT_SCREEN=on gives
# the alternate screen most terminals have, so the shell's own screen comes
# back at the end), and the script records its exit status and the terminal
# modes the shell got back.
start_tov2() {
  # The tests' seed workspace (no foods, no standards) when ctest names it, so
  # that the scripts meet the screens they were written for; without it tov2
  # makes a user's full workspace.
  if [[ -n ${TOV2_TEST_SEED:-} && ! -e $WS ]]; then cp -r "$TOV2_TEST_SEED" "$WS"; fi
  cat >"$WORK/tmux.conf" <<CONF
set -g status off
set -g alternate-screen ${ALT_SCREEN:-off}
set -g history-limit 0
CONF
  cat >"$WORK/run.sh" <<RUN
bash -c 'echo \$\$ > "\$0"; exec "\$@"' "$WORK/pid" "$TOV2" --workspace "$WS" $*
echo \$? > "$WORK/rc.tmp"
stty -a > "$WORK/stty"
mv "$WORK/rc.tmp" "$WORK/rc"
exec sleep 600
RUN
  rm -f "$WORK/rc" "$WORK/pid" "$WORK/stty"
  tm new-session -d -s tov2 -x 80 -y 25 \
    "env TERM=xterm-256color LANG=C.UTF-8 bash '$WORK/run.sh'" ||
    fail "tmux did not start"
  [[ "$(tm display -p -t tov2 '#{pane_width}x#{pane_height}')" == 80x25 ]] ||
    fail "the pane is not 80 x 25"
  wait_for "the pid of tov2" file_exists "$WORK/pid"
  TOV2_PID=$(cat "$WORK/pid")
  PANE_TTY=$(tm display -p -t tov2 '#{pane_tty}')
}

# A diet record of a client with no foods, diets/roe.diet of the workspace:
# "--diet roe" starts at its empty food list.
write_roe_record() {
  mkdir -p "$WS/diets"
  cat >"$WS/diets/roe.diet" <<'RECORD'
client = JOHN ROE
data-for = meal
age = 52
sex = male
height = 180 cm
weight = 82 kg
activity = 3
standard = 5
RECORD
}

master_menu_shown() { row_text_is 14 31 " 4 - EXIT TOV2     "; }

# Checks the banner box of the master menu, rows 3-6 from column 25.
check_banner() {
  local rule="════════════════════════════"
  row_text_is 3 25 "╔${rule}╗" || fail "row 3 is not the top of the banner box"
  row_text_is 4 25 "║         Tovalis 2          ║" || fail "row 4 is not the banner line"
  row_text_is 5 25 "║       Master Options       ║" || fail "row 5 is not the caption line"
  row_text_is 6 25 "╚${rule}╝" || fail "row 6 is not the bottom of the banner box"
}

# The terminal modes in use: raw while tov2 runs, cooked again afterwards.
has_mode() { grep -Eq "(^|[ ;])$1( |;|\$)" <<<"$2"; }
tty_is_raw() {
  local modes
  modes=$(stty -a -F "$PANE_TTY")
  has_mode -icanon "$modes" && has_mode -echo "$modes"
}
check_tty_restored() {
  local modes mode
  modes=$(cat "$WORK/stty")
  for mode in icanon echo icrnl opost isig; do
    has_mode "$mode" "$modes" || fail "$mode is off after tov2 ended: $modes"
  done
}

# Waits for tov2 to end; checks its exit status.
wait_exit() {
  wait_for "tov2 to end" file_exists "$WORK/rc"
  [[ "$(cat "$WORK/rc")" == "$1" ]] || fail "tov2 ended with status $(cat "$WORK/rc"), not $1"
}
