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

# window_named PATTERN: the first window whose name matches, as soon as there is one; nothing
# if none has come in the time Wine may take.
window_named() {
    for i in $(seq $((WINDOW_WAIT_SECONDS * 10))); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.1
    done
}
