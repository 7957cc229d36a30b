#!/usr/bin/env python3
"""Times `tessarin-cli -f` analysing the eigenvalues of 100 matrices against PARI/GP and SymPy.

Usage: bench/eigen_vs_peers.py BUILD_DIR [ROUNDS] [SYMPY_COUNT]. Needs gp
(apt-get install pari-gp) and SymPy (apt-get install python3-sympy), only for
measuring, neither a dependency of Tessarin; valgrind, when installed, adds
instruction counts for Tessarin and gp, which a busy machine does not disturb.

100 different 8 x 8 integer matrices, entries -9..9 (a fixed seed), most with an
irreducible characteristic polynomial of degree 8 and so eight eigenvalues that
are roots of it. Tessarin runs them as one script of 100 `eigen` lines: the
characteristic polynomial factored over the rationals, each eigenvector exact
over Q(a) and checked, every value and entry printed as certified decimals. gp
runs one script of charpoly + factor + mateigen for each (exact factors, then
eigenvalues and eigenvectors in floating point, 38 digits), printing the
factors and the number of eigenvectors. SymPy runs Matrix.eigenvects() on each
in one Python process (exact, in CRootOf), printing how many eigenvalues and
eigenvectors it found. Before timing, the answers are checked to agree: the same
irreducible factors with the same multiplicities as gp's, and the same number of
distinct eigenvalues and of eigenvectors as gp and SymPy.

The three runs are interleaved ROUNDS times and the medians of their wall times
and CPU times (user + system) compared. SymPy takes about a fifth of a second a
matrix: with SYMPY_COUNT below 100 it analyses only the first SYMPY_COUNT
matrices and its times are scaled to 100, which the output says.
"""
import json
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

from peer_timing import instructions, timed


def matrices(count, seed):
    rng = random.Random(seed)
    out, seen = [], set()
    while len(out) < count:
        m = tuple(tuple(rng.randint(-9, 9) for _ in range(8)) for _ in range(8))
        if m not in seen:
            seen.add(m)
            out.append(m)
    return out


def literal(m):
    return "; ".join(" ".join(map(str, row)) for row in m)


def gp_matrix(m):
    return "[" + ";".join(",".join(map(str, row)) for row in m) + "]"


SYMPY_PROGRAM = """
import sys, sympy
for line in open(sys.argv[1]):
    a = sympy.Matrix([[int(v) for v in row.split()] for row in line.split(";")])
    found = a.eigenvects()
    print(len(found), sum(len(vectors) for _, _, vectors in found))
"""


def scripts(cases, sympy_count, folder):
    ours, check, theirs = f"{folder}/eigen.txt", f"{folder}/check.txt", f"{folder}/eigen.gp"
    rows, program = f"{folder}/matrices.txt", f"{folder}/eigen_sympy.py"
    with open(ours, "w") as f:
        f.writelines(f"eigen '{literal(m)}'\n" for m in cases)
    with open(check, "w") as f:
        f.writelines(f"--json charpoly '{literal(m)}'\n--json eigen '{literal(m)}'\n" for m in cases)
    with open(theirs, "w") as f:
        for m in cases:
            f.write(f"A={gp_matrix(m)};F=factor(charpoly(A));E=mateigen(A);"
                    'print(vector(matsize(F)[1],i,[Vecrev(F[i,1]),F[i,2]]),"|",#E);\n')
        f.write("quit;\n")
    with open(rows, "w") as f:
        f.writelines(literal(m) + "\n" for m in cases[:sympy_count])
    with open(program, "w") as f:
        f.write(SYMPY_PROGRAM)
    return ours, check, theirs, program, rows


def agree(cases, check_out, gp_out, sympy_out):
    lines = check_out.strip("\n").split("\n")
    assert len(lines) == 2 * len(cases), "Tessarin's check run printed the wrong number of lines"
    gp_lines = gp_out.strip("\n").split("\n")
    for n, (charpoly, eigen, gp_line) in enumerate(zip(lines[::2], lines[1::2], gp_lines), 1):
        charpoly, eigen = json.loads(charpoly), json.loads(eigen)
        ours = sorted((tuple(int(c) for c in f["coefficients"]), f["multiplicity"]) for f in charpoly["factors"])
        factors, vectors = gp_line.split("|")
        theirs = sorted((tuple(int(c) for c in re.findall(r"-?\d+", coefficients)), int(multiplicity))
                        for coefficients, multiplicity in re.findall(r"\[\[([^\]]*)\], (\d+)\]", factors))
        assert ours == theirs, f"matrix {n}: the factors differ: {ours} and gp's {theirs}"
        values = eigen["eigenvalues"]
        assert sum(v["algebraic"] for v in values) == 8, f"matrix {n}: the multiplicities do not add up to 8"
        geometric = sum(v["geometric"] for v in values)
        assert geometric == int(vectors), f"matrix {n}: {geometric} eigenvectors, gp finds {vectors}"
        if n <= len(sympy_out):
            distinct, found = map(int, sympy_out[n - 1].split())
            assert (len(values), geometric) == (distinct, found), \
                f"matrix {n}: {len(values)} eigenvalues and {geometric} eigenvectors, SymPy {distinct} and {found}"


def main(build, rounds, sympy_count):
    cli = f"{build}/cli/tessarin-cli"
    cases = matrices(100, 25)
    with tempfile.TemporaryDirectory() as tmp:
        ours_script, check_script, gp_script, sympy_program, sympy_rows = scripts(cases, sympy_count, tmp)
        ours_cmd = [cli, "-f", ours_script]
        gp_cmd = ["gp", "-q", "-f", gp_script]
        sympy_cmd = [sys.executable, sympy_program, sympy_rows]

        check = subprocess.run([cli, "-f", check_script], capture_output=True, text=True, check=True).stdout
        gp_out = subprocess.run(gp_cmd, capture_output=True, text=True, check=True).stdout
        sympy_out = subprocess.run(sympy_cmd, capture_output=True, text=True, check=True).stdout.split("\n")[:-1]
        agree(cases, check, gp_out, sympy_out)
        irreducible = sum(1 for line in check.split("\n")[::2] if line and len(json.loads(line)["factors"]) == 1)
        print(f"100 matrices of 8 x 8, entries -9..9: {irreducible} with an irreducible characteristic polynomial")
        print(f"the answers agree (factors with gp; eigenvalue and eigenvector counts with gp and "
              f"{'SymPy' if sympy_count == 100 else f'SymPy on the first {sympy_count}'})")

        runs = {"Tessarin": (ours_cmd, [], []), "gp": (gp_cmd, [], []), "SymPy": (sympy_cmd, [], [])}
        for _ in range(rounds):
            for cmd, walls, cpus in runs.values():
                w, c = timed(cmd, check=True)
                walls.append(w)
                cpus.append(c)
        scale = {"Tessarin": 1.0, "gp": 1.0, "SymPy": 100 / sympy_count}
        print(f"whole runs, seconds (medians of {rounds}, interleaved)"
              + ("" if sympy_count == 100 else f"; SymPy timed on {sympy_count} matrices and scaled to 100") + ":")
        for kind, k in (("wall", 1), ("CPU", 2)):
            med = {name: statistics.median(run[k]) * scale[name] for name, run in runs.items()}
            print(f"  {kind:4s} Tessarin {med['Tessarin']:7.3f} s   gp {med['gp']:7.3f} s   SymPy {med['SymPy']:8.2f} s"
                  f"   Tessarin/gp {med['Tessarin'] / med['gp']:5.2f}   SymPy/Tessarin {med['SymPy'] / med['Tessarin']:6.0f}")
        if shutil.which("valgrind"):
            a, b = instructions(ours_cmd), instructions(gp_cmd)
            if a and b:
                print(f"  instructions (callgrind) Tessarin {a / 1e6:9.1f} M   gp {b / 1e6:9.1f} M   "
                      f"Tessarin/gp {a / b:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build", int(sys.argv[2]) if len(sys.argv) > 2 else 5,
         int(sys.argv[3]) if len(sys.argv) > 3 else 100)
