#!/usr/bin/env python3
"""Times PARI/GP on the matrices of bench_unbounded.cpp and prints the ratios.

Usage: bench/unbounded_vs_gp.py BUILD_DIR [ROUNDS]. Needs gp (apt-get install
pari-gp; only for measuring, not a dependency of Tessarin).

1. In process: bench_unbounded, then gp's matdet and M^-1 on the same sixteen
   8 x 8 matrices (integers -99..99, and fractions p/q with |p|, q <= 99; the
   same sequences), each in a loop timed by gp itself: microseconds per matrix.
2. Whole runs: 1,000 8 x 8 matrices of fractions (and of integers for the
   inverse) as a script of 1,000 lines for `tessarin-cli -f` (each line
   `--unbounded det ...` or `--unbounded inverse ...`) and as `gp -q script.gp`
   printing the same 1,000 results; the two run interleaved ROUNDS times and the
   medians of their wall times and of their CPU times (user + system) are compared.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

from peer_timing import timed


def matrices(count, seed, fractions):
    """The sequence of bench_sequence.h: per entry p, then with fractions q."""
    state = seed

    def nxt(low, high):
        nonlocal state
        state = (state * 1664525 + 1013904223) % 2**32
        return low + (state >> 8) % (high - low + 1)

    out = []
    for _ in range(count):
        rows = []
        for _ in range(8):
            row = []
            for _ in range(8):
                p = nxt(-99, 99)
                row.append((p, nxt(1, 99)) if fractions else (p, 1))
            rows.append(row)
        out.append(rows)
    return out


def entry(pq):
    p, q = pq
    return str(p) if q == 1 else f"{p}/{q}"


def gp_literal(m):
    return "[" + ";".join(",".join(map(entry, r)) for r in m) + "]"


def cli_literal(m):
    return "'" + "; ".join(" ".join(map(entry, r)) for r in m) + "'"


def run_gp(script):
    return subprocess.run(["gp", "-q", "-f", "--default", "parisize=64000000"], input=script,
                          capture_output=True, text=True, check=True).stdout


def gp_micros(ms, expr, reps):
    lits = ",".join(gp_literal(m) for m in ms)
    body = expr.replace("M", "V[i]")
    script = (f"V=[{lits}];\n"
              f"for(i=1,#V,{body});\n"  # warm up
              f"gettime(); for(r=1,{reps},for(i=1,#V,{body})); "
              f"t=gettime(); print(t*1000.0/({reps}*#V));\n")
    return float(run_gp(script).split()[-1])


def in_process(build):
    res = subprocess.run([f"{build}/bench/bench_unbounded", "--benchmark_format=json",
                          "--benchmark_filter=Unbounded", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True)
    # CPU time, as gp's gettime measures: the cores are often shared.
    ours = {b["run_name"]: b["cpu_time"] for b in json.loads(res.stdout)["benchmarks"]
            if b.get("aggregate_name") == "median"}
    ints, fracs = matrices(16, 2024, False), matrices(16, 2025, True)
    print("in process, microseconds per 8 x 8 matrix (medians of 5):")
    for name, bench, ms, expr, reps in (
            ("integer det", "BM_UnboundedDeterminant", ints, "matdet(M)", 2000),
            ("integer inverse", "BM_UnboundedInverse", ints, "M^-1", 300),
            ("fraction det", "BM_UnboundedFractionDeterminant", fracs, "matdet(M)", 500),
            ("fraction inverse", "BM_UnboundedFractionInverse", fracs, "M^-1", 100)):
        mine = ours[bench]
        theirs = gp_micros(ms, expr, reps)
        print(f"  {name:17s} Tessarin {mine:8.2f} us   gp {theirs:8.2f} us   Tessarin/gp {mine / theirs:5.2f}")


def whole_runs(build, rounds):
    cli = f"{build}/cli/tessarin-cli"
    cases = (("fraction det", matrices(1000, 2026, True), "det", "matdet"),
             ("fraction inverse", matrices(1000, 2026, True), "inverse", "1/"),
             ("integer inverse", matrices(1000, 2027, False), "inverse", "1/"))
    print(f"whole runs of 1,000 lines, seconds (medians of {rounds}, interleaved):")
    with tempfile.TemporaryDirectory() as tmp:
        for name, ms, op, gp_op in cases:
            script = os.path.join(tmp, "script.txt")
            gp_script = os.path.join(tmp, "script.gp")
            with open(script, "w") as f:
                f.writelines(f"--unbounded {op} {cli_literal(m)}\n" for m in ms)
            with open(gp_script, "w") as f:
                f.writelines(f"print({gp_op}({gp_literal(m)}));\n" for m in ms)
                f.write("quit;\n")
            ours, theirs = ([], []), ([], [])
            for _ in range(rounds):
                for cmd, (wall, cpu) in (([cli, "-f", script], ours), (["gp", "-q", gp_script], theirs)):
                    w, c = timed(cmd, check=True)
                    wall.append(w)
                    cpu.append(c)
            for kind, k in (("wall", 0), ("CPU", 1)):
                mine, gp = statistics.median(ours[k]), statistics.median(theirs[k])
                print(f"  {name:17s} {kind:4s} Tessarin {mine:7.3f} s   gp {gp:7.3f} s   Tessarin/gp {mine / gp:5.2f}")


def main(build, rounds):
    in_process(build)
    whole_runs(build, rounds)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build", int(sys.argv[2]) if len(sys.argv) > 2 else 5)
