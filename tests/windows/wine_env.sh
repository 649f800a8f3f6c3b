# Sourced by the Windows tests: Wine with the prefix under DIR (wine_prefix.sh makes it), its
# home and caches there too; no Mono or Gecko prompts, no menu entries written for the
# desktop, none of Wine's debugging lines.
# wine_environment DIR
wine_environment() {
    dir=$(realpath -m "$1")
    export WINEPREFIX="$dir/prefix" HOME="$dir/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# wine_session DIR: after xvfb.sh, the Wine of the test, which ends with the test. Wine
# starts its own Windows first: on a busy machine a window has taken up to 16 s.
WINDOW_WAIT_SECONDS=60
# Wine ends a program through its server: on a busy machine that takes seconds.
CLOSE_SECONDS=30
wine_session() {
    wine_environment "$1"
    trap 'status=$?; [ "$status" = 0 ] || keep_evidence "exit status $status"; wineserver -k 2>/dev/null || true; cleanup $status' EXIT
}

# wine_language CODE: Wine speaks the language of that country's locale (de_DE, fr_FR,
# pt_BR ...), made in the test's folder: the machine has only C's. Windows' display
# language follows it.
wine_language() {
    mkdir -p "$WORK/locales"
    localedef -i "$1" -f UTF-8 "$WORK/locales/$1.UTF-8" 2>/dev/null || [ -d "$WORK/locales/$1.UTF-8" ] ||
        fail "cannot make the locale $1"
    export LOCPATH="$WORK/locales" LANG="$1.UTF-8"
}

# window_named PATTERN: sets FOUND to the first window whose name matches, as soon as there
# is one, within the time Wine may take.
window_named() { wait_for "$WINDOW_WAIT_SECONDS" "a window named \"$1\"" named_window "$1"; }
named_window() {
    FOUND=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    seen "no window named \"$1\"; Wine's processes: $(pgrep -c -f '\.exe' || true)"
    [ -n "$FOUND" ]
}

# wait_for_frame SECONDS WHAT FILE [REGION]: the window (or that region of it) shows FILE to
# the pixel: WHAT, as the Linux program shows it.
wait_for_frame() { wait_for "$1" "$2" shows_frame "$3" "${4:-}"; }
shows_frame() {
    shot "$WORK/now.png"
    LAST_SHOT="$WORK/now.png"
    same "$1" "$WORK/now.png${2:+[$2]}" && return
    seen "$differing pixels differ from $(basename "$1"); $(game_state)"
    return 1
}
