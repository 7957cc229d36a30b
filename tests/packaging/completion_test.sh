#!/usr/bin/env bash
# completion_test.sh TESSARIN_CLI COMPLETION_SCRIPT
# Completes command lines as bash would and compares the candidates; checks that
# the script's operations and operands are those of tessarin-cli --help.
set -u
cli=$1 script=$2
. "$(dirname "$0")/help_text.sh"
failed=0

. /usr/share/bash-completion/bash_completion || { echo "FAIL: bash-completion is not installed" >&2; exit 1; }
. "$script"

work=$(mktemp -d)
cd "$work" || exit 1
mkdir sub "my dir"
: >data.csv
bin=$(mktemp -d)
trap 'rm -rf "$work" "$bin"' EXIT
ln -s "$cli" "$bin/tessarin-cli"
PATH=$bin:$PATH
tessarin-cli -w book.mtx set B '1 2; 3 4' >/dev/null &&
    tessarin-cli -w book.mtx set D '5' --desc 'Undefined later (Undefined)' >/dev/null &&
    tessarin-cli -w "my dir/b 2.mtx" set K '1' >/dev/null || fail "cannot make the workbooks"

# expect "CANDIDATE,..." WORD...: the last WORD is the one being completed. As
# bash splits them, "--as=c" comes as the words --as, = and c.
expect()
{
    local want=$1; shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    local w prev=''
    COMP_LINE=''
    for w in "$@"; do
        [[ -n $COMP_LINE && $w != = && $prev != = ]] && COMP_LINE+=' '
        COMP_LINE+=$w prev=$w
    done
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tessarin_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ,)
    got=${got%,}
    [ "$got" = "$want" ] || fail "completing '$COMP_LINE|': want '$want', got '$got'"
}

ops=$(help_operations "$cli" | cut -d' ' -f1 | sort | tr '\n' ,)
expect "${ops%,}" tessarin-cli ''
expect "scale,set,show,solve,sub" tessarin-cli s
expect "--as,--by,--desc,--exact,--file,--full,--help,--into,--json,--keep-going,--latex,--overflow-to-float,--steps,--unbounded,--version,--whole,--workbook" tessarin-cli --
expect "--unbounded" tessarin-cli --u
# A script holds the operations: after -f, only the options that go with it.
expect "book.mtx,data.csv,my dir,sub" tessarin-cli -w book.mtx -f ''
expect "" tessarin-cli -w book.mtx -f data.csv ''
expect "--keep-going" tessarin-cli -w book.mtx -f data.csv --k
expect "csv,latex,latex-doc,mm,tsv" tessarin-cli -w book.mtx export B --as ''
expect "csv,latex,latex-doc,mm,tsv" tessarin-cli -w book.mtx export B --as = ''
expect "latex,latex-doc" tessarin-cli export B --as l
expect "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P" tessarin-cli -w book.mtx inverse B --into ''
expect "book.mtx,my dir,sub" tessarin-cli -w ''
# Matrix operands: the defined slots of the workbook, however it is named.
expect "B,D" tessarin-cli -w book.mtx inverse ''
expect "B,D" tessarin-cli --workbook = book.mtx add B ''
expect "B,D" tessarin-cli -w book.mtx mul '-1 2' ''
expect "K" tessarin-cli -w "'my dir/b 2.mtx'" det ''
expect "K" tessarin-cli -w 'my\ dir/b\ 2.mtx' det ''
expect "" tessarin-cli inverse ''
expect "" tessarin-cli -w missing.mtx inverse ''
expect "B,D" tessarin-cli -w book.mtx undefine ''
# Slots to write: any of the sixteen.
expect "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P" tessarin-cli -w book.mtx set ''
# Files where a file goes; nothing for an element; the options after the operands.
expect "book.mtx,data.csv,my dir,sub" tessarin-cli -w book.mtx import C ''
expect "" tessarin-cli -w book.mtx scale B ''
expect "--into,--unbounded,--whole" tessarin-cli -w book.mtx scale B 2 ''
expect "--into" tessarin-cli -w book.mtx transpose B ''
expect "--as,--exact" tessarin-cli -w book.mtx export B ''
expect "--desc,--overflow-to-float" tessarin-cli -w book.mtx import C data.csv ''
expect "--by,--latex,--steps,--unbounded" tessarin-cli -w book.mtx det B ''
expect "line,rows" tessarin-cli -w book.mtx det B --steps --by ''
expect "--into,--latex,--steps,--unbounded,--whole" tessarin-cli canonical '1 2' ''
expect "" tessarin-cli -w book.mtx power B ''
expect "--into,--json,--latex,--steps,--whole" tessarin-cli -w book.mtx power B -2 ''
expect "B,D" tessarin-cli -w book.mtx solve B ''
expect "--json,--latex,--steps" tessarin-cli lu '1 2' ''
expect "--json,--latex,--steps" tessarin-cli -w book.mtx eigen B ''
expect "" tessarin-cli -w book.mtx list ''
# rowop: a matrix, then row operations, typed; after the first, the options too.
expect "B,D" tessarin-cli -w book.mtx rowop ''
expect "" tessarin-cli -w book.mtx rowop B ''
expect "--into,--latex,--steps,--unbounded,--whole" tessarin-cli -w book.mtx rowop B "'R1 <-> R2'" ''
expect "--into,--latex,--steps,--unbounded,--whole" tessarin-cli rowop B "'R1 <-> R2'" "'R2 <- 2 R2'" ''

# The script's operations and their operands are those --help lists.
script_ops=$(tr -s ' \n' '\n' <<<"$_tessarin_cli_ops" | grep . | sort | tr '\n' ,)
[ "$script_ops" = "$ops" ] || fail "the script completes '$script_ops', --help lists '$ops'"
while read -r op usage; do
    want=$(sed -E 's/ *\[.*//' <<<"$usage" | tr ' ' '\n' | grep . |
        sed -e 's/^S$/E/' -e 's/^SLOT$/S/' -e 's/^[XYAB]$/M/' -e 's/^FILE$/F/' -e 's/^ROWOP\.\.\.$/R.../' -e 's/^--as$//' -e 's/^csv|.*$//' |
        grep . | tr '\n' ' ')
    got=$(_tessarin_cli_operands "$op" | tr 'D' 'S')
    [ "${want% }" = "$got" ] || fail "$op: --help says '$usage', the script completes '$got'"
done < <(help_operations "$cli")

exit $failed
