"""Starts the program on a project. Without a display, takes it through its main job instead and keeps the results."""
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from wine_desktop import BUILD, ROOT, WineDesktop, convert_screenshots, windows_path

SHIPPED = BUILD / "win64/Quorvel"
RESULTS = BUILD / "run"


def start(project):
    with WineDesktop("user", virtual=False) as desktop:
        # The program takes a path only in quotes or after /l.
        status = desktop.run("wine", SHIPPED / "QVWIN.EXE", "/l", windows_path(project), timeout=None, output=None)
        # An editor or a browser that it started may still be open.
        desktop.run("wineserver", "-w", timeout=None)
    return status


def take_tour(project):
    """Leaves the work folder and the screenshot in RESULTS."""
    shutil.rmtree(RESULTS, ignore_errors=True)
    with WineDesktop("test0") as desktop:
        desktop.environment["QUORVEL_PROJECT"] = windows_path(project)
        status = desktop.run("wine", BUILD / "win64/bin/system_tour.exe", "--gtest_brief=1", output=None, cwd=ROOT)
        shutil.copytree(desktop.prefix / "drive_c/QVTEST", RESULTS)
    convert_screenshots()
    if status != 0:
        sys.exit(f"The tour failed; its screenshot is in {BUILD / 'screenshots'}")
    shutil.copy(BUILD / "screenshots/tour.png", RESULTS / "screenshot.png")


def records(lines):
    """The numbers of each record, without the label ("#__1") that batch mode or the data file gives it."""
    found = []
    for line in lines:
        words = line.split()
        if words and re.fullmatch(r"#_*\d+", words[0]):
            words = words[1:]
        try:
            found.append([float(word) for word in words])
        except ValueError:
            continue
    return [record for record in found if record]


def run_generated_c():
    """The generated program reads <id>.ptn and writes <id>.pfi, which must hold what batch mode wrote."""
    source = next(RESULTS.glob("*.C"))
    text = source.read_text("cp1252")
    name = source.stem.lower()
    source.with_suffix(".H").rename(RESULTS / f"{name}.h")
    library = re.search(r"QVLIBC\d+", text)[0]
    command = ["cc", "-I", str(SHIPPED / "Runtime/C"), f"-D{library}=", "-x", "c", source.name,
               str(SHIPPED / "Runtime/C/qvlibc.c"), "-lm", "-o", name]
    if "online.h" in text:
        command.append(str(SHIPPED / "Runtime/C/online.c"))
    print("Compiling:", *command, flush=True)
    subprocess.run(command, cwd=RESULTS, check=True)
    if not source.with_suffix(".PTN").exists():
        print(f"There is no data file {source.stem}.PTN beside the project to run it on.")
        return
    shutil.copy(source.with_suffix(".PTN"), RESULTS / re.search(r'"(\w+\.ptn)"', text)[1])
    subprocess.run([RESULTS / name], cwd=RESULTS, check=True)
    computed = next(RESULTS.glob("*.pfi")).read_text("cp1252").splitlines()
    batch = source.with_suffix(".OUT").read_text("cp1252").splitlines()
    print(*computed[:8], "...", sep="\n")
    computed_records, batch_records = records(computed), records(batch)
    if not computed_records or computed_records != batch_records:
        sys.exit(f"The compiled controller and batch mode differ: compare the .pfi and .OUT files in {RESULTS}")
    print(f"All {len(computed_records)} records of the compiled controller equal those of batch mode.")


def main():
    project = Path(sys.argv[1]) if len(sys.argv) > 1 else SHIPPED / "Examples/CRANE.QVL"
    if not project.is_file():
        return f"There is no project {project}"
    if os.environ.get("DISPLAY"):
        return start(project)
    print("== There is no display, so the program runs on a virtual one", flush=True)
    take_tour(project)
    run_generated_c()
    print(f"== The screenshot and the generated files are in {RESULTS}")
    return 0


sys.exit(main())
