#!/bin/sh
# Stands in for the system launcher in tests: writes the number of arguments it got after
# the first, then each of them on a line of its own, into the file named by the first.
out="$1"
shift
{
    printf '%s\n' "$#"
    for arg in "$@"; do printf '%s\n' "$arg"; done
} > "$out.part" && mv "$out.part" "$out"
