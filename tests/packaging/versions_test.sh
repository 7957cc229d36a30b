#!/usr/bin/env bash
# versions_test.sh VERSION PROGRAM...: each PROGRAM --version prints its name and
# VERSION and succeeds.
set -u
version=$1; shift
failed=0
for program in "$@"; do
    out=$("$program" --version) || { echo "FAIL: $program --version exits with $?" >&2; failed=1; }
    [ "$out" = "$(basename "$program") $version" ] || { echo "FAIL: $program --version says '$out'" >&2; failed=1; }
done
exit $failed
