"""Fails the build when an include points up the layers, reaches into another library's insides, closes a cycle
between the window folders, or when a folder's USES differs from what it includes.

    check_layers.py <src folder>          check, and print each objection as file: error: reason
"""
import re
import sys
from pathlib import Path

# From the bottom up. The folders of one layer may include one another, except as LIBRARIES and WINDOWS say.
LAYERS = [
    ["base", "resources"],
    ["platform", "runtime"],
    ["model", "engine", "docwriter"],
    ["shell/services"],
    ["shell", "editors", "debug", "analyzers", "docgen"],
    ["shell/app"],
]

# Libraries of their own, which the rest of the program sees only through their api/ folder.
LIBRARIES = ["engine", "docwriter"]

# The window folders from the bottom up: each may include those below it, never those above, so that no two of
# them need each other.
WINDOWS = [
    "debug",
    "editors/variables",
    "analyzers",
    "editors/rules",
    "shell/objects",
    "shell/project",
    "shell/projecteditor",
    "shell/tree",
    "docgen",
]

# Includes that still point up the window folders. They are to go, one by one; none is to be added.
STILL_UPWARD = {
    ("debug", "shell/project/project_file.h"),
}

SOURCES = (".h", ".c", ".cpp", ".y", ".rc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CALL = re.compile(r"\b(quorvel_library|quorvel_module)\s*\(([^)]*)\)", re.S)
# The words of quorvel_library and quorvel_module that are not targets.
KEYWORDS = {"WINDOWS", "USES", "SOURCES", "EXCLUDE", "FILE", "DESCRIPTION", "FOLDER", "CONSOLE"}


def within(path, folder):
    return path == folder or path.startswith(folder + "/")


def longest(path, folders):
    """The longest of the folders that holds the path."""
    matches = [f for f in folders if within(path, f)]
    return max(matches, key=len) if matches else None


def library_name(folder):
    """The target that a folder's quorvel_library makes, as cmake/Targets.cmake names it."""
    name = folder.replace("/", "_")
    return "debug_modes" if name == "debug" else name


class Folder:
    """A folder of src/ with a CMakeLists.txt: its targets and what it names in USES."""

    def __init__(self, path, text):
        self.path = path
        self.targets = set()
        self.uses = set()
        self.declares_uses = False
        text = re.sub(r"#.*", "", text)
        for function, arguments in CALL.findall(text):
            words = arguments.split()
            if function == "quorvel_library":
                self.targets.add(library_name(path))
            elif words:
                self.targets.add(words[0])
            if "USES" in words:
                self.declares_uses = True
                for word in words[words.index("USES") + 1:]:
                    if word in KEYWORDS:
                        break
                    self.uses.add(word)


def read_folders(root):
    folders = {}
    for listing in root.rglob("CMakeLists.txt"):
        path = listing.parent.relative_to(root).as_posix()
        if path != ".":
            folders[path] = Folder(path, listing.read_text())
    return folders


def read_includes(root, folders):
    """(source file, its folder, the included file, the folder that holds it) for every include of a source."""
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCES:
            continue
        source = file.relative_to(root).as_posix()
        home = longest(source, folders)
        for included in INCLUDE.findall(file.read_text(errors="replace")):
            owner = longest(included, folders)
            if home and owner and owner != home:
                yield source, home, included, owner


def layer_of(path):
    matches = [(len(f), n) for n, layer in enumerate(LAYERS) for f in layer if within(path, f)]
    return max(matches)[1] if matches else None


def objection(home, included):
    """Why a file in folder home may not include the file included, or None."""
    source_layer, included_layer = layer_of(home), layer_of(included)
    if source_layer is None or included_layer is None:
        return None
    if included_layer > source_layer:
        return "a higher layer"
    library = included.split("/")[0]
    if library in LIBRARIES and not within(home, library) and not included.startswith(library + "/api/"):
        return f"the insides of {library}, which is seen only through {library}/api"
    if is_logic(home):
        if included_layer >= layer_of("shell/services") and not is_logic(included):
            return "a window folder, and a logic folder is free of windows"
        return None
    # A logic folder is free of windows and stands below them all.
    below, above = longest(home, WINDOWS), longest(included, WINDOWS)
    if below and above and below != above and not is_logic(included) and WINDOWS.index(above) > WINDOWS.index(below):
        if (below, included) not in STILL_UPWARD:
            return f"{above}, which stands above {below} among the window folders"
    return None


def is_logic(path):
    return "/logic/" in path + "/"


def accepted_names(folder, folders):
    """The names in USES that stand for including a file of the folder: its targets, and for an api/ folder of a
    library also the library's module."""
    names = set(folders[folder].targets)
    if folder.endswith("/api"):
        parent = folders.get(folder.removesuffix("/api"))
        if parent:
            names |= parent.targets
    return names


def check(root):
    folders = read_folders(root)
    errors = []
    included_folders = {path: set() for path in folders}
    upward = set()
    for source, home, included, owner in read_includes(root, folders):
        included_folders[home].add(owner)
        upward.add((longest(home, WINDOWS), included))
        if reason := objection(home, included):
            errors.append(f"src/{source}: error: {included} belongs to {reason}")
    for folder, included in sorted(STILL_UPWARD - upward):
        if not (root / folder).is_dir() or not (root / included).is_file():
            continue
        errors.append(f"tools/check_layers.py: error: src/{folder} no longer includes {included}: take it off "
                      "STILL_UPWARD")
    project_targets = {name: path for path, folder in folders.items() for name in folder.targets}
    for path, folder in sorted(folders.items()):
        if not folder.declares_uses and not folder.targets:
            continue
        for owner in sorted(included_folders[path]):
            # A folder without a target, such as the resources' ids, is included from anywhere.
            if not folder.targets or not folders[owner].targets:
                continue
            if not (folder.uses & accepted_names(owner, folders)):
                wanted = " or ".join(sorted(accepted_names(owner, folders))) or f"a target for src/{owner}"
                errors.append(f"src/{path}/CMakeLists.txt: error: USES lacks {wanted}, whose files it includes")
        for name in sorted(folder.uses):
            if name in KEYWORDS or name == "debug":
                errors.append(f"src/{path}/CMakeLists.txt: error: USES names {name}, which CMake takes for a keyword")
            elif name in project_targets and project_targets[name] not in included_folders[path] | {path}:
                # A module's api/ folder may be what is included.
                if not any(name in accepted_names(owner, folders) for owner in included_folders[path]):
                    errors.append(f"src/{path}/CMakeLists.txt: error: USES names {name}, whose files it does not "
                                  "include")
    return errors


def main():
    errors = check(Path(sys.argv[1]))
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
