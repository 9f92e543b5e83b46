"""A device on the serial link, behind a pseudo-terminal that Wine's COM port opens.

    serial_peer.py PORT_NUMBER FOLDER LINE...

Makes COM<PORT_NUMBER> of the Wine prefix lead to a new pseudo-terminal, writes FOLDER/READY, then waits for
FOLDER/GO. Each LINE is then sent with CR LF; a line that begins with '$' is a telegram and waits for its answer, one
that begins with '!' is sent without the '!' and without waiting, and '?NAME' sends nothing but waits for FOLDER/NAME. Every line that comes back is added to
FOLDER/RECEIVED.TXT. Ends when FOLDER/STOP appears, or after seven minutes.
"""
import os
import pathlib
import select
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "host"))
from wine_pty import open_com_port  # noqa: E402

LIFETIME = 420  # the longest that a system test may run
ANSWER_LIMIT = 20


def main():
    port, folder, lines = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    master, link = open_com_port(port)
    end = time.monotonic() + LIFETIME
    received = folder / "RECEIVED.TXT"
    pending = b""

    def take(limit):
        """Reads what arrives until a whole line has come or the limit has passed; True for a line."""
        nonlocal pending
        while time.monotonic() < limit:
            if b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                with received.open("ab") as log:
                    log.write(line.rstrip(b"\r") + b"\n")
                return True
            ready, _, _ = select.select([master], [], [], 0.1)
            if ready:
                try:
                    pending += os.read(master, 1024)
                except OSError:  # the last user of the other side closed it
                    time.sleep(0.1)
        return False

    (folder / "READY").write_text(str(link.resolve()))
    while not (folder / "GO").exists() and time.monotonic() < end:
        time.sleep(0.05)
    for line in lines:
        if line.startswith("?"):
            while not (folder / line[1:]).exists() and time.monotonic() < end:
                take(time.monotonic() + 0.05)
            continue
        waits = line.startswith("$")
        os.write(master, line.lstrip("!").encode() + b"\r\n")
        if waits and not take(min(end, time.monotonic() + ANSWER_LIMIT)):
            break
    while not (folder / "STOP").exists() and time.monotonic() < end:
        take(time.monotonic() + 0.2)
    link.unlink(missing_ok=True)


main()
