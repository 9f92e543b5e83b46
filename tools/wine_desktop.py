"""A Wine prefix with a display to show it on."""
import ctypes
import os
import shutil
import subprocess
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
SCREEN = "1280x1024x24"
START_LIMIT = 180


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def keep_addresses_fixed():
    """Linux puts a new process's heap anywhere in the gigabyte behind Wine's loader. About one time in 8,000 that is
    where Windows keeps its shared user data, and the process does not start. Child processes inherit this setting."""
    addr_no_randomize = 0x0040000
    ctypes.CDLL(None).personality(addr_no_randomize)


class WineDesktop:
    """Starts a virtual display with a window manager unless told to use the user's, and ends all it started."""

    def __init__(self, name, virtual=True):
        self.prefix = BUILD / "wine" / name
        self.virtual = virtual
        self.servers = []
        self.environment = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=")
        if virtual:
            self.environment["LC_ALL"] = "C.UTF-8"

    def __enter__(self):
        keep_addresses_fixed()
        try:
            if self.virtual:
                self._start_display()
            self._prepare_prefix()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.stop_wine()
        for server in reversed(self.servers):
            server.terminate()
            server.wait()

    def run(self, *command, timeout=START_LIMIT, output=subprocess.DEVNULL, **options):
        return subprocess.run(command, env=self.environment, stdin=subprocess.DEVNULL, stdout=output,
                              stderr=subprocess.STDOUT, timeout=timeout, **options).returncode

    def stop_wine(self):
        self.run("wineserver", "-k")
        self.run("wineserver", "-w")

    def _start_display(self):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.servers.append(server)
        self.environment["DISPLAY"] = ":" + str(int(server.stdout.readline()))
        self.servers.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.environment,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + START_LIMIT
        while self.run("xdotool", "get_num_desktops") != 0:
            if time.monotonic() > deadline:
                raise TimeoutError("the window manager did not start")
            time.sleep(0.05)

    def _prepare_prefix(self):
        ready = self.prefix / "ready"
        if ready.exists():
            return
        shutil.rmtree(self.prefix, ignore_errors=True)
        self.prefix.mkdir(parents=True)
        self.run("wineboot", "-i", check=True)
        # Without Wine's own fonts, caption buttons show letters.
        shutil.copytree("/usr/share/wine/fonts", self.prefix / "drive_c/windows/Fonts", dirs_exist_ok=True)
        # A crash then prints its backtrace and ends, instead of waiting for a click.
        self.run("wine", "reg", "add", r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD",
                 "/d", "0", check=True)
        self.run("wineserver", "-w")
        ready.touch()


def convert_screenshots():
    """The harness saves BMP files; PNG files are what viewers and browsers like."""
    for bitmap in (BUILD / "screenshots").glob("*.bmp"):
        subprocess.run(["convert", bitmap, bitmap.with_suffix(".png")], check=True)
        bitmap.unlink()
