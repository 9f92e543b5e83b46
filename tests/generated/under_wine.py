"""Runs a Windows console program in the first prefix of the system tests."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from wine_desktop import WineDesktop

with WineDesktop("test0") as desktop:
    status = desktop.run("wine", *sys.argv[1:], output=sys.stdout)
sys.exit(status)
