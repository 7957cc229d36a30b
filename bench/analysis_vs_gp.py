#!/usr/bin/env python3
"""Times `tessarin-cli -f` solving 1,000 linear systems against PARI/GP and prints the ratios.

Usage: bench/analysis_vs_gp.py BUILD_DIR [ROUNDS]. Needs gp (apt-get install
pari-gp; only for measuring, not a dependency of Tessarin); valgrind, when
installed, adds instruction counts, which a busy machine does not disturb.

1,000 different systems A x = b, A 8 x 8 with integer or fraction entries, b
one column: half with one solution, the others singular, most of those with
infinitely many solutions and some with none. Tessarin runs them as one script
of 1,000 `solve` lines (--keep-going, as a line without solution exits 3); gp
as one script that prints, for each system, matsolve(A, b) where A is
invertible, else matinverseimage(A, b) and matker(A). gp is told which systems
are singular, so it does no more work than it must. The answers are checked to
agree: the same x where there is one solution; where there are infinitely many,
both particular solutions solve the system and the two null space bases have
the same dimension and span the same space; neither finds a solution where
there is none. The two runs are interleaved ROUNDS times; the medians of their
wall times and CPU times (user + system) are compared.
"""
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from fractions import Fraction

from peer_timing import instructions, timed


def systems(count, seed):
    """(A, b, kind) with kind 'one', 'many' or 'none'; A and b lists of Fraction rows."""
    rng = random.Random(seed)
    out, seen = [], set()
    while len(out) < count:
        k = len(out)
        fractions = k % 2 == 1

        def entry():
            p = rng.randint(-9, 9)
            return Fraction(p, rng.randint(1, 9)) if fractions else Fraction(p)

        kind = "one" if k % 2 == 0 else ("none" if k % 6 == 1 else "many")
        rank = 8 if kind == "one" else rng.randint(4, 7)
        rows = [[entry() for _ in range(8)] for _ in range(rank)]
        # The other rows are combinations of two of those.
        for _ in range(8 - rank):
            a, b = rng.randrange(rank), rng.randrange(rank)
            ca, cb = rng.randint(-2, 2), rng.randint(-2, 2)
            rows.append([ca * x + cb * y for x, y in zip(rows[a], rows[b])])
        rng.shuffle(rows)
        if kind == "none":
            rhs = [entry() for _ in range(8)]
        else:
            x = [entry() for _ in range(8)]
            rhs = [sum(r * v for r, v in zip(row, x)) for row in rows]
        r = rank_of(rows)
        if r == 8:
            actual = "one"
        else:
            actual = "none" if rank_of([row + [v] for row, v in zip(rows, rhs)]) > r else "many"
        key = text_literal(rows) + text_literal([[v] for v in rhs])
        if actual != kind or key in seen:
            continue
        seen.add(key)
        out.append((rows, rhs, kind))
    return out


def rank_of(rows):
    m = [list(r) for r in rows]
    rank, cols = 0, len(m[0]) if m else 0
    for c in range(cols):
        p = next((i for i in range(rank, len(m)) if m[i][c] != 0), None)
        if p is None:
            continue
        m[rank], m[p] = m[p], m[rank]
        for i in range(len(m)):
            if i != rank and m[i][c] != 0:
                f = m[i][c] / m[rank][c]
                m[i] = [x - f * y for x, y in zip(m[i], m[rank])]
        rank += 1
    return rank


def text(q):
    return str(q.numerator) if q.denominator == 1 else f"{q.numerator}/{q.denominator}"


def text_literal(rows):
    return "; ".join(" ".join(map(text, r)) for r in rows)


def gp_matrix(rows):
    return "[" + ";".join(",".join(map(text, r)) for r in rows) + "]"


def scripts(cases, folder):
    ours, theirs = f"{folder}/solve.txt", f"{folder}/solve.gp"
    with open(ours, "w") as f:
        f.writelines(f"solve '{text_literal(a)}' '{text_literal([[v] for v in b])}'\n" for a, b, _ in cases)
    with open(theirs, "w") as f:
        for a, b, kind in cases:
            rhs = "[" + ",".join(map(text, b)) + "]~"
            if kind == "one":
                f.write(f'print("U ",matsolve({gp_matrix(a)},{rhs}));\n')
            else:
                f.write(f'A={gp_matrix(a)};print("I ",matinverseimage(A,{rhs}),"|",matker(A));\n')
        f.write("quit;\n")
    return ours, theirs


def parse_gp_matrix(s):
    """'[1, 2; 3, 4]' or '[1, 2]~' (a column) into rows of Fractions."""
    s = s.strip()
    column = s.endswith("~")
    s = s.rstrip("~").strip()[1:-1].strip()
    if not s or s == ";":
        return []
    if column:
        return [[Fraction(v.strip())] for v in s.split(",")]
    return [[Fraction(v.strip()) for v in row.split(",")] for row in s.split(";")]


def parse_ours(text_out):
    """A printed matrix, with its '(1/d) *' line if it has one."""
    lines = text_out.strip("\n").split("\n")
    factor = Fraction(1)
    if lines[0].startswith("(1/"):
        factor = Fraction(1, int(lines[0][3:lines[0].index(")")]))
        lines = lines[1:]
    return [[Fraction(v) * factor for v in line.split("\t")] for line in lines]


def product(a, x):
    return [[sum(r[k] * x[k][j] for k in range(len(r))) for j in range(len(x[0]))] for r in a]


def columns(m):
    return [list(c) for c in zip(*m)] if m else []


def check(cases, out, err):
    """Our answers against gp's; raises on the first disagreement."""
    failed = {int(n) for n in re.findall(r"^tessarin-cli: line (\d+): the system has no solution", err, re.M)}
    chunks = out.split("\n\n") if out else []
    ours = []
    for n in range(1, len(cases) + 1):
        if n in failed:
            ours.append(None)
        elif chunks[0].startswith("# particular"):
            ours.append((parse_ours(chunks[0].split("\n", 1)[1]), parse_ours(chunks[1].split("\n", 1)[1])))
            chunks = chunks[2:]
        else:
            ours.append((parse_ours(chunks[0]), None))
            chunks = chunks[1:]
    return ours


def agree(cases, ours, gp_lines):
    for n, ((a, b, kind), mine, line) in enumerate(zip(cases, ours, gp_lines), 1):
        col_b = [[v] for v in b]
        if kind == "one":
            theirs = parse_gp_matrix(line[2:])
            assert mine and mine[1] is None and mine[0] == theirs, f"system {n}: x differs"
            continue
        x_gp, kernel_gp = line[2:].split("|")
        x_gp, kernel_gp = parse_gp_matrix(x_gp), parse_gp_matrix(kernel_gp)
        if not x_gp:
            assert mine is None, f"system {n}: gp finds no solution, Tessarin does"
            continue
        assert mine is not None and mine[1] is not None, f"system {n}: gp finds infinitely many solutions"
        x0, null = mine
        assert product(a, x0) == col_b and product(a, x_gp) == col_b, f"system {n}: a particular solution fails"
        dim = len(kernel_gp[0])
        assert len(null[0]) == dim and rank_of(columns(null)) == dim, f"system {n}: null space dimension"
        assert rank_of(columns(null) + columns(kernel_gp)) == dim, f"system {n}: the null spaces differ"
        assert all(v == 0 for row in product(a, null) for v in row), f"system {n}: A N != 0"


def main(build, rounds):
    cli = f"{build}/cli/tessarin-cli"
    cases = systems(1000, 2024)
    counts = {k: sum(1 for c in cases if c[2] == k) for k in ("one", "many", "none")}
    print(f"1,000 systems of 8 x 8: {counts['one']} with one solution, {counts['many']} with infinitely many, "
          f"{counts['none']} with none")
    with tempfile.TemporaryDirectory() as tmp:
        ours_script, gp_script = scripts(cases, tmp)
        ours_cmd = [cli, "--keep-going", "-f", ours_script]
        gp_cmd = ["gp", "-q", "-f", gp_script]

        res = subprocess.run(ours_cmd, capture_output=True, text=True)
        assert res.returncode in (0, 3), res.stderr[:500]
        gp_out = subprocess.run(gp_cmd, capture_output=True, text=True, check=True).stdout
        agree(cases, check(cases, res.stdout, res.stderr), gp_out.strip("\n").split("\n"))
        print("the answers agree")

        mine, theirs = ([], []), ([], [])
        for _ in range(rounds):
            for cmd, (wall, cpu) in ((ours_cmd, mine), (gp_cmd, theirs)):
                w, c = timed(cmd)
                wall.append(w)
                cpu.append(c)
        print(f"whole runs, seconds (medians of {rounds}, interleaved):")
        for kind, k in (("wall", 0), ("CPU", 1)):
            a, b = statistics.median(mine[k]), statistics.median(theirs[k])
            print(f"  {kind:4s} Tessarin {a:7.3f} s   gp {b:7.3f} s   Tessarin/gp {a / b:5.2f}")
        if shutil.which("valgrind"):
            a, b = instructions(ours_cmd), instructions(gp_cmd)
            if a and b:
                print(f"  instructions (callgrind) Tessarin {a / 1e6:9.1f} M   gp {b / 1e6:9.1f} M   "
                      f"Tessarin/gp {a / b:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build", int(sys.argv[2]) if len(sys.argv) > 2 else 5)
