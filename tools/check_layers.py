"""Fails the build when an include points up the list of layers, or into another library's insides."""
import re
import sys
from pathlib import Path

# From the bottom up. Folders of one layer may include one another, except as LIBRARIES says.
LAYERS = [
    ["base", "resources"],
    ["platform", "runtime"],
    ["engine", "docwriter"],
    ["model"],
    ["shell/services"],
    ["shell", "editors", "debug", "analyzers", "docgen"],
    ["shell/app"],
]
# Seen from outside only through their api/ folder.
LIBRARIES = ["engine", "docwriter"]


def layer_of(path):
    """The layer of the longest listed folder that holds the path."""
    matches = [(len(f), n) for n, folders in enumerate(LAYERS) for f in folders if path.startswith(f + "/")]
    return max(matches)[1] if matches else None


def objection(source, included):
    layer = layer_of(included)
    if layer is None:
        return None
    if layer > layer_of(source):
        return "a higher layer"
    library = included.split("/")[0]
    if library in LIBRARIES and not source.startswith(library + "/") and not included.startswith(library + "/api/"):
        return f"the insides of {library}"
    return None


def main(root):
    failed = False
    for file in root.rglob("*"):
        if file.suffix not in (".h", ".c", ".cpp", ".y"):
            continue
        source = file.relative_to(root).as_posix()
        for included in re.findall(r'^#include "([^"]+)"', file.read_text(errors="replace"), re.M):
            if reason := objection(source, included):
                print(f"src/{source}: error: {included} belongs to {reason}")
                failed = True
    return failed


sys.exit(main(Path(sys.argv[1])))
