"""How the peer benchmarks measure one run: wall and CPU time, and callgrind's instruction count."""

import re
import resource
import subprocess
import time


def timed(cmd, check=False):
    """Wall seconds and the child's user + system seconds of one run, its output discarded."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, check=check)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime


def instructions(cmd):
    """The instructions callgrind counts for one run, or None without valgrind's answer."""
    res = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + cmd,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
    found = re.search(r"Collected : (\d+)", res.stderr)
    return int(found.group(1)) if found else None
