"""Compiles resource scripts as one unit, refusing a string number that is used twice (windres keeps the last)."""
import argparse
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path


def duplicate_strings(script):
    bare = re.sub(r'"(?:[^"\\\n]|\\.)*"', '"', re.sub(r"^#.*", "", script, flags=re.M))
    tables = re.findall(r"\bSTRINGTABLE\b[^{]*?(?:\bBEGIN\b|\{)(.*?)(?:\bEND\b|\})", bare, re.S)
    ids = [entry.strip(" \t\n,") for table in tables for entry in table.split('"')]
    numbers = [sum(int(n, 0) for n in re.findall(r"\w+", text)) for text in ids if re.fullmatch(r"[\d\s()+]+", text)]
    return sorted(number for number, count in Counter(numbers).items() if count > 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cc")
    parser.add_argument("--windres")
    parser.add_argument("-I", dest="include")
    parser.add_argument("-D", dest="defines", action="append", default=[])
    parser.add_argument("-o", dest="output")
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()

    unit = Path(args.output + ".rc")
    unit.parent.mkdir(parents=True, exist_ok=True)
    unit.write_text("".join(f'#include "{script}"\n' for script in ["resources/script.h", *args.scripts]))
    expanded = Path(args.output + ".i")
    defines = ["-D" + name for name in ["RC_INVOKED", "WIN32_LEAN_AND_MEAN", *args.defines]]
    if subprocess.call([args.cc, "-E", "-xc", "-Werror", "-I", args.include, *defines, "-MMD", "-MT", args.output,
                        "-MF", args.output + ".d", "-o", expanded, unit]):
        return 1
    if twice := duplicate_strings(expanded.read_text()):
        return f"{args.output}: error: these string numbers are used twice: {twice}"
    return subprocess.call([args.windres, "--preprocessor=cat", "--codepage=65001", "-J", "rc", "-O", "coff",
                            "-i", expanded, "-o", args.output], cwd=args.include)


sys.exit(main())
