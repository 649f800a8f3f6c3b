#!/bin/sh
# The rules stand alone: a file in the rules folder includes only the standard library and
# the other rules, never the window, the handlers, the toolkit, the media, the platform or
# SDL. Every folder is on the include path from the repository's root, so the compiler
# alone would let such an include through.
rules=${1:?usage: rules_alone_test.sh RULES_FOLDER}
set -- "$rules"/*.h "$rules"/*.cpp
[ -f "$1" ] || { echo "no rules in $rules"; exit 1; }
# A quoted include outside the rules, or a bracketed one with a folder or of SDL.
strays=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("|<)' "$@" |
    grep -vE '#[[:space:]]*include[[:space:]]*"game/rules/[^"/]+"' |
    grep -E '"|<[^>]*/|<SDL')
if [ -n "$strays" ]; then
    echo "the rules include what lies outside them:"
    echo "$strays"
    exit 1
fi
