"""Runs the system tests under Wine, side by side: each worker has a prefix and a display of its own."""
import argparse
import re
import subprocess
import sys
import tempfile
import time
from collections import deque
from concurrent.futures import ThreadPoolExecutor

from wine_desktop import BUILD, ROOT, WineDesktop, convert_screenshots

TEST_LIMIT = 420


def run(desktop, program, *arguments):
    """Whether the program succeeded, and what it printed. Wine's own processes would keep a pipe open."""
    with tempfile.TemporaryFile("w+", errors="replace") as output:
        try:
            succeeded = desktop.run("wine", program, *arguments, timeout=TEST_LIMIT, output=output, cwd=ROOT) == 0
            remark = ""
        except subprocess.TimeoutExpired:
            desktop.stop_wine()
            succeeded, remark = False, f"no end after {TEST_LIMIT} seconds\n"
        output.seek(0)
        return succeeded, output.read() + remark


def list_tests(desktop, program, pattern):
    succeeded, listing = run(desktop, program, "--gtest_list_tests", f"--gtest_filter={pattern}")
    if not succeeded:
        sys.exit(f"{program.name} does not start:\n{listing}")
    suite = None
    for indent, name in re.findall(r"^(  )?([\w/]+\.?)(?:  #.*)?$", listing, re.M):
        if indent:
            yield program, suite + name
        else:
            suite = name


def work(desktop, waiting, results, verbose):
    while True:
        try:
            program, test = waiting.popleft()
        except IndexError:
            return
        start = time.monotonic()
        succeeded, output = run(desktop, program, f"--gtest_filter={test}", "--gtest_brief=1")
        succeeded = succeeded and "[  PASSED  ] 1 test." in output
        results.append((test, succeeded))
        details = output if verbose or not succeeded else ""
        print(f"{'ok    ' if succeeded else 'FAILED'} {test} ({time.monotonic() - start:.1f} s)\n{details}", end="",
              flush=True)


def work_on_own_desktop(number, *arguments):
    with WineDesktop(f"test{number}") as desktop:
        work(desktop, *arguments)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("area", nargs="?", default="*")
    parser.add_argument("filter", nargs="?", default="*")
    args = parser.parse_args()

    areas = [folder.name for folder in sorted((ROOT / "tests/system").glob(args.area))
             if any("quorvel_system_test" in lists.read_text() for lists in folder.glob("CMakeLists.txt"))]
    programs = [BUILD / f"win64/bin/system_{area}.exe" for area in areas]
    results = []
    with WineDesktop("test0") as first, ThreadPoolExecutor(args.jobs) as pool:
        waiting = deque(test for program in programs for test in list_tests(first, program, args.filter))
        arguments = waiting, results, len(waiting) == 1
        others = [pool.submit(work_on_own_desktop, n, *arguments) for n in range(1, min(args.jobs, len(waiting)))]
        work(first, *arguments)
        for other in others:
            other.result()
    convert_screenshots()

    failed = [test for test, succeeded in results if not succeeded]
    if failed:
        print("Failed, with screenshots in build/screenshots:", *failed, sep="\n  ")
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed or not results else 0


sys.exit(main())
