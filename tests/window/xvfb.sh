# Sourced by the real-window tests: an X server of their own, the game in it, its
# window, screenshots and pixels. Everything it starts ends with the test.
WINDOW_TESTS=${WINDOW_TESTS:-$(cd "$(dirname "$0")" && pwd)}
WORK=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0
# The game speaks the locale's language: German here, whatever the machine's locale.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
CAPTION="Fimbo findet Zahlen mit Kwendo"
WINDOW_COLOUR="192,220,192"

# Where a failing test leaves what it saw: ctest gives each heavy test a folder of its own
# under build/test/evidence (KWENDO_EVIDENCE); by hand, one under /tmp named for the script.
export KWENDO_EVIDENCE="${KWENDO_EVIDENCE:-/tmp/kwendo-evidence/$(basename "$0" .sh)}"
EVIDENCE=$KWENDO_EVIDENCE
rm -rf "$EVIDENCE"

# keep_evidence [REASON]: the screen as it stands, the last picture the test looked at
# ($LAST_SHOT, if it names one), what the test last saw ($WORK/last-state), and what the game,
# the X server, the window manager and the compositor said; then one line that says where.
keep_evidence() {
    [ -z "${EVIDENCE_KEPT:-}" ] || return 0  # kept once, at the first failure
    EVIDENCE_KEPT=yes
    mkdir -p "$EVIDENCE"
    [ -n "${1:-}" ] && echo "$1" >"$EVIDENCE/reason.txt"
    [ -n "${DISPLAY:-}" ] && timeout 20 import -window root "$EVIDENCE/screen.png" 2>/dev/null || true
    [ -n "${LAST_SHOT:-}" ] && [ -f "$LAST_SHOT" ] && convert "$LAST_SHOT" "$EVIDENCE/last-shot.png" 2>/dev/null || true
    # Every process on the machine, with its processor time: what the test's own were doing,
    # and what ran beside them.
    ps -eo pid,ppid,stat,etime,time,pcpu,args --sort=-pcpu >"$EVIDENCE/processes.txt" 2>/dev/null || true
    for file in last-state game.log err xvfb.log wm.log weston.log; do
        [ -s "$WORK/$file" ] && cp "$WORK/$file" "$EVIDENCE/$file.txt"
    done
    echo "evidence: $EVIDENCE"
}

# cleanup STATUS: the test's end, whatever its way out; a failure leaves its evidence first.
cleanup() {
    [ "${1:-0}" = 0 ] || keep_evidence "exit status $1"
    for pid in "${GAME_PID:-}" "${WM_PID:-}" "${WESTON_PID:-}" "${XVFB_PID:-}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap 'cleanup $?' EXIT

fail() {
    echo "$*"
    keep_evidence "$*"
    exit 1
}

# seen TEXT: what the test saw last, kept as evidence should it wait in vain.
seen() { echo "$*" >"$WORK/last-state"; }

now_ms() { date +%s%3N; }

# wait_for SECONDS WHAT CHECK [ARGS]: CHECK again and again until it holds, for SECONDS on
# the clock however long each look takes on a busy machine; else the test ends saying WHAT
# did not happen and what CHECK saw last (seen).
wait_for() {
    wait_seconds=$1 wait_what=$2
    shift 2
    wait_until=$(($(now_ms) + wait_seconds * 1000))
    : >"$WORK/last-state"
    until "$@"; do
        [ "$(now_ms)" -lt "$wait_until" ] ||
            fail "$wait_what did not happen within $wait_seconds s; last seen: $(cat "$WORK/last-state")"
        sleep 0.1
    done
}

# game_state: whether the game still runs, and the last of what it said.
game_state() {
    if [ -n "${GAME_PID:-}" ] && running "$GAME_PID"; then echo "the game runs"; else echo "the game has ended"; fi
    for said in "$WORK/game.log" "$WORK/err"; do [ ! -s "$said" ] || echo "it said: $(tail -3 "$said")"; done
}

# start_x WIDTHxHEIGHT [Xvfb options]: a server on a display number it finds free itself.
start_x() {
    size="$1"
    shift
    # A server before this one told its number in the same file: gone before this one starts,
    # lest its number be read while the new server's shell has just emptied it.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for 30 "the X server telling its display number" x_told
    export DISPLAY=":$(cat "$WORK/display")"
}
x_told() {
    [ -s "$WORK/display" ] && return
    running "$XVFB_PID" || fail "the X server ended at its start: $(cat "$WORK/xvfb.log")"
    seen "no display number yet; the X server said: $(tail -3 "$WORK/xvfb.log")"
    return 1
}

# A window manager, for what only a desktop does: full screen. A busy machine (the Wine
# tests beside it) can keep openbox from its first answer for several seconds, and has seen it
# find no display on a server that had just told its number: it is started again then, three
# times at most. (One that ended stays a zombie until waited for.)
running() { ps -o stat= -p "$1" 2>/dev/null | grep -qv Z; }
start_wm() {
    for try in 1 2 3; do
        openbox >"$WORK/wm.log" 2>&1 &
        WM_PID=$!
        wait_for 30 "the window manager's first answer" wm_answered
        running "$WM_PID" && return
        wait "$WM_PID" 2>/dev/null || true
        echo "openbox ended at its start ($(cat "$WORK/wm.log")); again"
    done
    fail "no window manager: $(cat "$WORK/wm.log"); the X server: $(cat "$WORK/xvfb.log" 2>/dev/null)"
}
# wm_answered: openbox has told the root window it manages it, or has ended.
wm_answered() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return
    seen "no window manager on the root window yet; openbox said: $(tail -3 "$WORK/wm.log")"
    ! running "$WM_PID"
}

# start_game PROGRAM [options]: sets GAME_PID, and WINDOW once the first frame is on show.
start_game() {
    program="$1"
    shift
    "$program" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    wait_for_window
}

# wait_for_window: sets WINDOW once the game's first frame is on show (the window colour in
# its top-left corner, which lies left of "Fertig" whatever the scale); the window may take
# WINDOW_WAIT_SECONDS (30 unless set).
wait_for_window() {
    wait_for "${WINDOW_WAIT_SECONDS:-30}" "the game's window" game_window
    wait_for 30 "the game's first frame" first_frame
}
game_window() {
    WINDOW=$(xdotool search --name "$CAPTION" 2>/dev/null | head -1 || true)
    seen "no window named \"$CAPTION\"; $(game_state)"
    [ -n "$WINDOW" ]
}
first_frame() {
    shot "$WORK/first.png" 2>/dev/null || true
    LAST_SHOT="$WORK/first.png"
    corner=$(pixel "$WORK/first.png" 0 0 2>/dev/null || true)
    seen "the window's top-left pixel: ${corner:-none}, not the window colour; $(game_state)"
    [ "$corner" = "$WINDOW_COLOUR" ]
}

# weston_listens: the compositor (WESTON_PID) has made its socket "kwendo" in the test's
# runtime folder.
weston_listens() {
    [ -S "$XDG_RUNTIME_DIR/kwendo" ] && return
    running "$WESTON_PID" || fail "the compositor ended at its start: $(cat "$WORK/weston.log")"
    seen "no socket yet; weston said: $(tail -3 "$WORK/weston.log")"
    return 1
}

window_size() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    echo "${WIDTH}x${HEIGHT}"
}

# wait_for_size WIDTHxHEIGHT: the window takes that size.
wait_for_size() { wait_for 20 "the window taking the size $1" window_sized "$1"; }
window_sized() {
    size=$(window_size)
    seen "the window is $size"
    [ "$size" = "$1" ]
}

# screenshot WINDOW FILE: a window, or the whole screen (root). A window that is gone leaves
# import waiting for a click on the screen: twenty seconds at most.
screenshot() { timeout 20 import -window "$1" "$2"; }
shot() { screenshot "$WINDOW" "$1"; }

# pixel FILE X Y: "r,g,b"
pixel() {
    convert "$1" -crop "1x1+$2+$3" +repage -format "%[fx:int(255*u.r+0.5)],%[fx:int(255*u.g+0.5)],%[fx:int(255*u.b+0.5)]" info:
}

# The board's cells by slot (row * 4 + column): a point on the orange ground of a cell's
# normal face near its top-left corner (yellow while the cell blinks), and its middle.
face() { echo "$((38 + 108 * ($1 % 4))) $((99 + 108 * ($1 / 4)))"; }
middle() { echo "$((81 + 108 * ($1 % 4))) $((142 + 108 * ($1 / 4)))"; }
ORANGE='$1 > 235 && $2 >= 150 && $2 <= 200 && $3 < 80'
YELLOW='$1 > 235 && $2 > 225 && $3 < 80'

# faces FILE [SCALE]: "red green blue" at the face point of every slot, a line each.
faces() {
    file=$1 scale=${2:-1} format=""
    for s in $(seq 0 15); do
        set -- $(face "$s")
        xy="$(($1 * scale)),$(($2 * scale))"
        format="$format%[fx:int(255*p{$xy}.r+0.5)] %[fx:int(255*p{$xy}.g+0.5)] %[fx:int(255*p{$xy}.b+0.5)]\\n"
    done
    convert "$file" -format "$format" info:
}

# wait_for_board FILE [SCALE]: the curtains have parted and the board stands still, all
# sixteen cells at home; FILE holds its picture.
wait_for_board() {
    still_since=""
    wait_for 60 "the board standing open and still" board_still "$1" "${2:-1}"
}
# board_still FILE SCALE: every face orange, and the same picture for a whole second, long
# enough for a slow frame of the curtains' last steps to have come.
board_still() {
    shot "$WORK/board.ppm"
    LAST_SHOT="$WORK/board.ppm"
    orange=$(faces "$WORK/board.ppm" "$2" | awk "$ORANGE" | wc -l)
    seen "$orange of 16 faces orange; $(game_state)"
    if [ "$orange" != 16 ]; then
        still_since=""
        return 1
    fi
    if [ -n "$still_since" ] && same "$WORK/board.ppm" "$1"; then
        [ $(($(now_ms) - still_since)) -ge 1000 ]
        return
    fi
    convert "$WORK/board.ppm" "$1"
    still_since=$(now_ms)
    return 1
}

# Which cell stands on each slot, told by the pixels of its faces (cell_faces FILE): a line
# per slot for the orange faces, then a line per slot for the yellow ones, which show where
# a cell is lit. signatures ZB (ZA): the lines of the cells 0 to 15 as their pictures in
# $PICTURES hold them.
CROPS="" LIT_CROPS=""
for s in $(seq 0 15); do
    x=$((28 + 108 * (s % 4))) y=$((89 + 108 * (s / 4)))
    CROPS="$CROPS ( -clone 0 -crop 97x100+$((x + 4))+$((y + 4)) )"
    LIT_CROPS="$LIT_CROPS ( -clone 0 -crop 97x100+$((x + 3))+$((y + 3)) )"
done
cell_faces() { convert "$1" $CROPS $LIT_CROPS -delete 0 +repage -format '%#\n' info:; }
signatures() { convert $(for n in $(seq -w 0 15); do echo "$PICTURES/Image_$1$n.bmp"; done) -crop 97x100+0+0 +repage -format '%#\n' info:; }

# check_pixels FILE, with lines "x y r,g,b what" on standard input ("!r,g,b": any colour
# but that one): tells every pixel that is not as expected, and fails if there was one.
check_pixels() {
    cat >"$WORK/expected"
    awk '{ printf "%%[fx:int(255*p{%d,%d}.r+0.5)],%%[fx:int(255*p{%d,%d}.g+0.5)],%%[fx:int(255*p{%d,%d}.b+0.5)]\\n", $1, $2, $1, $2, $1, $2 }' \
        "$WORK/expected" >"$WORK/format"
    convert "$1" -format "$(cat "$WORK/format")" info: >"$WORK/got"
    awk 'NR == FNR { got[FNR] = $0; next }
         { want = $3; what = $4; for (i = 5; i <= NF; ++i) what = what " " $i
           bad = substr(want, 1, 1) == "!" ? (got[FNR] == substr(want, 2)) : (got[FNR] != want)
           if (bad) { printf "at %s,%s (%s): expected %s, got %s\n", $1, $2, what, want, got[FNR]; failed = 1 } }
         END { exit failed }' "$WORK/got" "$WORK/expected"
}

# same FILE FILE: the two pictures agree in every pixel.
same() {
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$differing" = 0 ]
}

# close_game: as the title-bar close button does; the program ends at once, cleanly (within
# CLOSE_SECONDS, 10 unless set: room for a busy machine).
close_game() {
    "$WINDOW_TESTS/close_window.py" "$WINDOW"
    wait_for_end "${CLOSE_SECONDS:-10}"
}

# wait_for_end SECONDS: the game has ended by then, with status 0.
wait_for_end() {
    wait_for "$1" "the game's end" game_ended
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" = 0 ] || fail "exit status $status: $(cat "$WORK/game.log")"
}
game_ended() {
    seen "$(game_state)"
    ! running "$GAME_PID"
}

# The game, whose one line of standard error the test reads; it may never get a window.
start_bare_game() {
    "$GAME" >/dev/null 2>"$WORK/err" &
    GAME_PID=$!
}

# expect_end SECONDS WORD...: the game ends within SECONDS, with a status that is neither 0
# nor a signal's, and has said one line that holds every WORD.
expect_end() {
    wait_for "$1" "the game's end" game_ended
    shift
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "exit status $status: $(cat "$WORK/err")"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "not one line: $(cat "$WORK/err")"
    for word in "$@"; do
        grep -qF -- "$word" "$WORK/err" || fail "no \"$word\" in: $(cat "$WORK/err")"
    done
    echo "ok: $(cat "$WORK/err")"
}
