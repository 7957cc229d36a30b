#!/usr/bin/env bash
# manual_page_test.sh cli|window PROGRAM PAGE
# The page describes every option and (for the command-line tool) every operation
# that PROGRAM --help lists, with the example --help gives; it carries PROGRAM's
# version and groff reads it without a warning.
set -uo pipefail
mode=$1 program=$2 page=$3
. "$(dirname "$0")/help_text.sh"
failed=0

# The page as text, roughly: fonts gone, escapes for - ' \ resolved.
plain=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' -e 's/\\&//g' "$page")
section()
{
    awk -v name="$1" '/^\.SH / { on = ($0 == ".SH " name) ; next } on' <<<"$plain"
}

"$program" --help >/dev/null || fail "$program --help exits with $?"
version=$("$program" --version) || fail "$program --version exits with $?"
version=${version##* }
grep -q "^\.TH .*\"Tessarin $version\"" "$page" || fail "the page's title line does not name version $version"

options=$(section OPTIONS)
if [ "$mode" = window ]; then
    help_opts=$("$program" --help | sed -nE 's/^  (-[^ ]+).*$/\1/p')
else
    help_opts=$(help_options "$program")
fi
[ -n "$help_opts" ] || fail "no options found in $program --help"
for opt in $help_opts; do
    grep -qE -- "(^|[ ,])$opt([ ,]|$)" <<<"$options" || fail "option $opt is not in the page's OPTIONS"
done

if [ "$mode" = cli ]; then
    help_ops=$(help_operations "$program" | cut -d' ' -f1)
    [ -n "$help_ops" ] || fail "no operations found in $program --help"
    # The operation named by the first line after each .TP.
    page_ops=$(section OPERATIONS | awk 'tp { sub(/^\.BI? /, ""); gsub(/"/, ""); print $1 } { tp = ($0 == ".TP") }')
    for op in $help_ops; do
        grep -qx -- "$op" <<<"$page_ops" || fail "operation $op is missing from the page's OPERATIONS"
    done
    for op in $page_ops; do
        grep -qx -- "$op" <<<"$help_ops" || fail "the page describes $op, which --help does not list"
    done
    while IFS= read -r example; do
        grep -qxF -- "$example" <<<"$plain" || fail "the example '$example' of --help is not in the page"
    done < <(help_examples "$program")
fi

warnings=$(groff -t -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

exit $failed
