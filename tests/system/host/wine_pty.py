"""A COM port of the Wine prefix that leads to a pseudo-terminal, for the tests' peers on the host.

Wine's server opens the serial devices for its programs. Were a pseudo-terminal the first terminal that it opens, it
would become the server's controlling terminal, and closing its master end would hang up the server's session while
other tests may still be running. So a small process of its own makes each one its controlling terminal first, and
ends with it.
"""
import os
import pathlib
import time
import tty

HOLD_LIMIT = 600


def _hold(path):
    if os.fork() == 0:
        try:
            # Nothing of the parent's stays open here, least of all a master end.
            os.closerange(3, os.sysconf("SC_OPEN_MAX"))
            os.setsid()
            os.open(path, os.O_RDWR)  # without O_NOCTTY: this session's terminal now
            time.sleep(HOLD_LIMIT)  # the hang-up when the master closes ends it sooner
        finally:
            os._exit(0)


def open_com_port(port):
    """Links COM<port> of $WINEPREFIX to a new pseudo-terminal in raw mode; returns its master end and the link."""
    prefix = pathlib.Path(os.environ.get("WINEPREFIX", pathlib.Path.home() / ".wine"))
    master, slave = os.openpty()
    tty.setraw(slave)
    name = os.ttyname(slave)
    _hold(name)
    link = prefix / "dosdevices" / f"com{port}"
    link.unlink(missing_ok=True)
    link.symlink_to(name)
    return master, link
