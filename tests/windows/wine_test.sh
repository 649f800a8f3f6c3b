# Sourced by the Windows tests: the real-window tests' X server, screenshots and pixels
# (../window/xvfb.sh) with Wine beside them (wine_env.sh).
WINDOW_TESTS="$(cd "$(dirname "$0")/../window" && pwd)"
. "$WINDOW_TESTS/xvfb.sh"
. "$(dirname "$0")/wine_env.sh"
