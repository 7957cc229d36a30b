# Helpers over tessarin-cli --help, sourced by the packaging tests.

# The operations, one a line: name, then the usage after it.
help_operations()
{
    "$1" --help | sed -n '/^Operations/,$p' | sed -nE 's/^  ([a-z]+)(( [^ ]+)*)  +.*$/\1\2/p'
}

# The example of each operation, one a line.
help_examples()
{
    "$1" --help | sed -n '/^Operations/,$p' | sed -nE 's/^      (tessarin-cli .*)$/\1/p'
}

# The option names, one a line (-h and --help apart).
help_options()
{
    "$1" --help | sed -n '/^Options:/,/^$/p' | sed -nE 's/^  (-[^ ]+).*$/\1/p' | tr ',' '\n'
}

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}
