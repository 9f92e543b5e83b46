"""A null-modem cable between two COM ports of the Wine prefix, each behind a pseudo-terminal of its own.

    serial_relay.py PORT_A PORT_B FOLDER

Makes COM<PORT_A> and COM<PORT_B> lead to two new pseudo-terminals, writes FOLDER/READY, and copies every byte that
one side writes to the other until FOLDER/STOP appears, or after five minutes.
"""
import os
import pathlib
import select
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "host"))
from wine_pty import open_com_port  # noqa: E402

LIFETIME = 300


def main():
    ports, folder = sys.argv[1:3], pathlib.Path(sys.argv[3])
    masters, links = [], []
    for port in ports:
        master, link = open_com_port(port)
        masters.append(master)
        links.append(link)
    other = {masters[0]: masters[1], masters[1]: masters[0]}
    end = time.monotonic() + LIFETIME
    (folder / "READY").write_text("")
    while not (folder / "STOP").exists() and time.monotonic() < end:
        ready, _, _ = select.select(masters, [], [], 0.05)
        for master in ready:
            try:
                data = os.read(master, 4096)
            except OSError:  # nobody has the other side open yet
                time.sleep(0.01)
                continue
            os.write(other[master], data)
    for link in links:
        link.unlink(missing_ok=True)


main()
