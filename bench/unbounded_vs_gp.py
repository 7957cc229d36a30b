#!/usr/bin/env python3
"""Times PARI/GP on the matrices of bench_unbounded.cpp and prints the ratios.

Usage: bench/unbounded_vs_gp.py BUILD_DIR. Needs gp (apt-get install pari-gp;
only for measuring, not a dependency of Tessarin). Runs bench_unbounded, then gp's
matdet and M^-1 on the same sixteen 8 x 8 matrices (entries -99..99, the same
sequence), each in a loop timed by gp itself, and prints microseconds per matrix.
"""
import json
import subprocess
import sys


def matrices(count=16, seed=2024):
    state = seed
    out = []
    for _ in range(count):
        rows = []
        for _ in range(8):
            row = []
            for _ in range(8):
                state = (state * 1664525 + 1013904223) % 2**32
                row.append(-99 + (state >> 8) % 199)
            rows.append(row)
        out.append(rows)
    return out


def gp_micros(expr, reps):
    ms = matrices()
    lits = ",".join("[" + ";".join(",".join(map(str, r)) for r in m) + "]" for m in ms)
    script = (f"V=[{lits}];\n"
              f"for(i=1,#V,{expr.replace('M', 'V[i]')});\n"  # warm up
              f"gettime(); for(r=1,{reps},for(i=1,#V,{expr.replace('M', 'V[i]')})); "
              f"t=gettime(); print(t*1000.0/({reps}*#V));\n")
    out = subprocess.run(["gp", "-q", "-f", "--default", "parisize=64000000"], input=script,
                         capture_output=True, text=True, check=True).stdout
    return float(out.split()[-1])


def main(build):
    res = subprocess.run([f"{build}/bench/bench_unbounded", "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True)
    ours = {b["run_name"]: b["real_time"] for b in json.loads(res.stdout)["benchmarks"]
            if b.get("aggregate_name") == "median"}
    gp_det = gp_micros("matdet(M)", 2000)
    gp_inv = gp_micros("M^-1", 300)
    for name, mine, theirs in (("determinant", ours["BM_UnboundedDeterminant"], gp_det),
                               ("inverse", ours["BM_UnboundedInverse"], gp_inv)):
        print(f"{name:12s} Tessarin {mine:8.2f} us   gp {theirs:8.2f} us   Tessarin/gp {mine / theirs:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
