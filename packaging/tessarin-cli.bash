# bash completion for tessarin-cli                          -*- shell-script -*-
#
# Operations, their operands and the options follow tessarin-cli --help; the
# test completion_cli keeps them in step. Slot letters come from the workbook
# named by -w, through tessarin-cli's own list.

_tessarin_cli_ops='show list set undefine zero identity negate transpose conjugate
    float fraction reduce echelon canonical inverse det add sub mul scale rowop
    rank trace power nullspace colspace rowspace solve lu charpoly minpoly eigen diagonalize
    export import'

# The operands of an operation, one letter each: M a matrix (a defined slot of
# BOOK or a literal), S any slot to write, D a defined slot, E one element, F a file,
# K an integer, R... one or more row operations (typed, not completed).
_tessarin_cli_operands()
{
    case $1 in
        list) echo '' ;;
        set) echo 'S M' ;;
        undefine) echo 'D' ;;
        add | sub | mul | solve) echo 'M M' ;;
        scale) echo 'M E' ;;
        power) echo 'M K' ;;
        rowop) echo 'M R...' ;;
        import) echo 'S F' ;;
        *) echo 'M' ;;
    esac
}

# The path as typed, without its quotes and with a leading ~ expanded. Never
# evaluated: completing must not run what the line holds.
_tessarin_cli_path()
{
    local p=$1
    if [[ $p == \'*\' || $p == \"*\" ]]; then
        p=${p:1:${#p}-2}
    else
        p=${p//\\/}
    fi
    [[ $p == \~ || $p == \~/* ]] && p=$HOME${p:1}
    printf '%s' "$p"
}

# The letters of the defined slots of the workbook.
_tessarin_cli_defined_slots()
{
    local cli=$1 book=$2 line
    [[ -f $book ]] || return
    # A writer holding the workbook's lock must not hang the shell.
    while IFS= read -r line; do
        [[ $line == [A-P]$'\t'* && $line != *$'\t(Undefined)' ]] && printf '%s\n' "${line:0:1}"
    done < <(timeout 2 "$cli" -w "$book" list 2>/dev/null)
}

_tessarin_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        -w | --workbook)
            _filedir mtx
            return
            ;;
        -f | --file)
            _filedir
            return
            ;;
        --into)
            COMPREPLY=($(compgen -W 'A B C D E F G H I J K L M N O P' -- "$cur"))
            return
            ;;
        --as)
            COMPREPLY=($(compgen -W 'csv tsv latex latex-doc mm' -- "$cur"))
            return
            ;;
        --by)
            COMPREPLY=($(compgen -W 'rows line' -- "$cur"))
            return
            ;;
        --desc | -h | --help | --version)
            return
            ;;
    esac
    $split && return

    local book='' op='' w i dashdash=false script=false
    local -a operands=()
    for ((i = 1; i < cword; i++)); do
        w=${words[i]}
        if ! $dashdash; then
            case $w in
                --)
                    dashdash=true
                    continue
                    ;;
                -w | --workbook)
                    book=${words[i + 1]}
                    ((i++))
                    continue
                    ;;
                --workbook=*)
                    book=${w#*=}
                    continue
                    ;;
                -f | --file)
                    script=true
                    ((i++))
                    continue
                    ;;
                --file=*)
                    script=true
                    continue
                    ;;
                --into | --desc | --as | --by)
                    ((i++))
                    continue
                    ;;
                -[0-9.]* | -) ;; # a negative literal or standard input: an operand
                -*) continue ;;
            esac
        fi
        if [[ -z $op ]]; then
            op=$w
        else
            operands+=("$w")
        fi
    done

    if ! $dashdash && [[ $cur == -* && $cur != -[0-9.]* ]]; then
        if $script; then
            COMPREPLY=($(compgen -W '-w --workbook --keep-going' -- "$cur"))
        else
            COMPREPLY=($(compgen -W '-w --workbook --into --desc --as --exact --overflow-to-float --full --steps --by --latex --json --unbounded --whole -f --file --keep-going
                -h --help --version' -- "$cur"))
        fi
        return
    fi
    # A script holds the operations.
    $script && return
    if [[ -z $op ]]; then
        COMPREPLY=($(compgen -W "$_tessarin_cli_ops" -- "$cur"))
        return
    fi

    local -a kinds=($(_tessarin_cli_operands "$op"))
    # Past the first of R..., the kind is empty: the options may follow.
    local kind=${kinds[${#operands[@]}]-}
    case $kind in
        M | D)
            [[ -n $book ]] && COMPREPLY=($(compgen -W "$(_tessarin_cli_defined_slots \
                "$(_tessarin_cli_path "${words[0]}")" "$(_tessarin_cli_path "$book")")" -- "$cur"))
            ;;
        S)
            COMPREPLY=($(compgen -W 'A B C D E F G H I J K L M N O P' -- "$cur"))
            ;;
        F)
            _filedir
            ;;
        '')
            # Operands are complete: the options that go with this operation.
            local opts=''
            case $op in
                export) opts='--as --exact' ;;
                import) opts='--desc --overflow-to-float' ;;
                set) opts='--desc' ;;
                list | undefine) ;;
                det) opts='--steps --by --latex --unbounded' ;;
                rowop) opts='--into --steps --latex --unbounded --whole' ;;
                reduce | echelon | canonical | inverse) opts='--into --steps --latex --unbounded --whole' ;;
                add | sub | mul | scale) opts='--into --unbounded --whole' ;;
                rank | trace | lu | charpoly | minpoly | eigen | diagonalize) opts='--steps --latex --json' ;;
                power | solve) opts='--into --steps --latex --json --whole' ;;
                nullspace | colspace | rowspace) opts='--into --steps --latex --json' ;;
                *) opts='--into' ;;
            esac
            COMPREPLY=($(compgen -W "$opts" -- "$cur"))
            ;;
    esac
} &&
    complete -F _tessarin_cli tessarin-cli

# ex: filetype=sh
