#!/usr/bin/env python3
"""Checks that includes between the source folders point down the layers only.

Prints the folder include graph (folder -> folders it includes, with counts) and
fails on any include that is not allowed below, or on a Qt header in a folder
that must stay free of Qt. Usage: check_layers.py SOURCE_DIR
"""
import os
import re
import sys

# Who may include whom; a folder always includes itself.
ALLOWED = {
    "numbers": set(),
    "matrix": {"numbers"},
    "algorithms": {"matrix", "numbers"},
    "analysis": {"algorithms", "matrix", "numbers"},
    "exchange": {"analysis", "algorithms", "matrix", "numbers"},
    "framework": {"analysis", "algorithms", "matrix", "numbers"},
    "commands": {"framework", "analysis", "algorithms", "matrix", "numbers"},
    "ui": {"commands", "framework", "exchange", "analysis", "algorithms", "matrix", "numbers"},
    "cli": {"exchange", "analysis", "algorithms", "matrix", "numbers"},
}
QT_FREE = {"numbers", "matrix", "algorithms", "analysis", "exchange", "cli"}
# The field's libraries stay behind the core's own types.
CORE = {"numbers", "matrix", "algorithms", "analysis"}
CORE_ONLY = ("Eigen/", "flint/", "arb", "acb", "calcium/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main(root):
    graph = {}
    faults = []
    for folder in sorted(ALLOWED):
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for dirpath, _, files in os.walk(path):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                source = os.path.join(dirpath, name)
                with open(source, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        where = f"{os.path.relpath(source, root)}:{number}"
                        header = m.group(2)
                        if folder in QT_FREE and m.group(1) == "<" and header.startswith("Q"):
                            faults.append(f"{where}: {folder}/ must not include Qt ({header})")
                        if folder not in CORE and m.group(1) == "<" and header.startswith(CORE_ONLY):
                            faults.append(f"{where}: only the core may include {header}")
                        target = header.split("/")[0] if "/" in header and m.group(1) == '"' else None
                        if target is None or target == folder:
                            continue
                        graph.setdefault(folder, {}).setdefault(target, 0)
                        graph[folder][target] += 1
                        if target not in ALLOWED.get(folder, set()):
                            faults.append(f"{where}: {folder}/ must not include {header}")
    for folder in sorted(graph):
        edges = ", ".join(f"{t} ({n})" for t, n in sorted(graph[folder].items()))
        print(f"{folder} -> {edges}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
