#!/usr/bin/env python3
"""Checks that a translation is complete for the sources as they are now.

Runs lupdate over the sources into a temporary copy of the .ts file, so a text
added or changed in the code shows up as unfinished, and fails on any message
that is unfinished or empty, or whose placeholders (%1, %n, %s, %d, %c) or
mnemonic marks (&) differ in number from its source text.
Usage: check_translation.py LUPDATE TS_FILE LUPDATE_ARGUMENTS...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n|s|d|c)")
MNEMONIC = re.compile(r"&(?!&)")


def marks(text):
    # "&&" is a literal ampersand, not a mnemonic.
    text = text.replace("&&", "")
    return sorted(PLACEHOLDER.findall(text)) + ["&"] * len(MNEMONIC.findall(text))


def check(ts_path):
    faults = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{name}: {source!r}"
            if kind in ("unfinished", "missing"):
                faults.append(f"{where}: unfinished")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: empty translation")
                elif marks(form) != marks(source):
                    faults.append(f"{where}: {form!r} has {marks(form)}, the source {marks(source)}")
    return faults


def main(lupdate, ts_file, lupdate_args):
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, *lupdate_args, "-ts", copy], check=True, stdout=subprocess.DEVNULL)
        faults = check(copy)
    for fault in faults:
        print(fault)
    print(f"{os.path.basename(ts_file)}: {len(faults)} incomplete message(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
