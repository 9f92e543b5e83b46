"""The layer check against small source trees, each with one fault of its own."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
sys.dont_write_bytecode = True
sys.path.insert(0, str(CHECK.parent))
import check_layers  # noqa: E402

# A tree that passes: each folder includes only what stands below it, and names it in USES.
SOUND = {
    "base/CMakeLists.txt": "quorvel_library()\n",
    "base/text.h": "#pragma once\n",
    "resources/ids/menu.h": "#define IDM_OPEN 100\n",
    "engine/api/CMakeLists.txt": "quorvel_library(USES base)\n",
    "engine/api/limits.h": '#include "base/text.h"\n',
    "engine/kernel/CMakeLists.txt": "quorvel_library(USES engine_api)\n",
    "engine/kernel/kernel.h": '#include "engine/api/limits.h"\n',
    "model/records/CMakeLists.txt": "quorvel_library(USES base engine_api)\n",
    "model/records/variable.h": '#include "base/text.h"\n#include "engine/api/limits.h"\n',
    "debug/CMakeLists.txt": "quorvel_library(WINDOWS USES model_records debug_logic)\n",
    "debug/controller.h": '#include "model/records/variable.h"\n#include "debug/logic/pattern.h"\n',
    "debug/logic/CMakeLists.txt": "quorvel_library(USES model_records)\n",
    "debug/logic/pattern.h": '#include "model/records/variable.h"\n#include "resources/ids/menu.h"\n',
    "shell/tree/CMakeLists.txt": "quorvel_library(WINDOWS USES debug_modes)\n",
    "shell/tree/tree_window.cpp": '#include "debug/controller.h"\n',
}


def run(changes, base=SOUND):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in {**base, **changes}.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout


class CheckLayers(unittest.TestCase):
    def test_sound_tree_passes(self):
        self.assertEqual(run({}), (0, ""))

    def test_each_fault_is_named(self):
        cases = [
            ("an include up the layers",
             {"model/records/variable.h": '#include "debug/controller.h"\n'},
             "src/model/records/variable.h: error: debug/controller.h belongs to a higher layer"),
            ("the insides of a library",
             {"debug/controller.h": '#include "model/records/variable.h"\n#include "engine/kernel/kernel.h"\n'},
             "engine/kernel/kernel.h belongs to the insides of engine"),
            ("a window folder above in the order",
             {"debug/controller.h": '#include "shell/tree/tree.h"\n', "shell/tree/tree.h": "#pragma once\n"},
             "shell/tree/tree.h belongs to shell/tree, which stands above debug among the window folders"),
            ("a logic folder that includes windows",
             {"debug/logic/pattern.h": '#include "debug/controller.h"\n'},
             "debug/controller.h belongs to a window folder, and a logic folder is free of windows"),
            ("an include that USES does not name",
             {"shell/tree/tree_window.cpp": '#include "debug/controller.h"\n#include "model/records/variable.h"\n'},
             "src/shell/tree/CMakeLists.txt: error: USES lacks model_records"),
            ("a target in USES that is not included",
             {"shell/tree/CMakeLists.txt": "quorvel_library(WINDOWS USES debug_modes model_records)\n"},
             "USES names model_records, whose files it does not include"),
            ("the bare word debug, which CMake takes for a keyword",
             {"shell/tree/CMakeLists.txt": "quorvel_library(WINDOWS USES debug)\n"},
             "USES names debug, which CMake takes for a keyword"),
        ]
        for name, changes, message in cases:
            with self.subTest(name):
                code, output = run(changes)
                self.assertEqual(code, 1)
                self.assertIn(message, output)

    def test_listed_upward_include_is_allowed_until_it_goes(self):
        # One of the includes that the real list still allows, in a tree of its own.
        folder, included = sorted(check_layers.STILL_UPWARD)[0]
        owner = included.rsplit("/", 1)[0]
        tree = {f"{owner}/CMakeLists.txt": "quorvel_library(WINDOWS)\n", included: "#pragma once\n",
                f"{folder}/CMakeLists.txt": f"quorvel_library(WINDOWS USES {check_layers.library_name(owner)})\n",
                f"{folder}/window.cpp": f'#include "{included}"\n'}
        self.assertEqual(run(tree, base={}), (0, ""))
        # Once the include is gone the list must lose it too, so that it cannot come back unseen.
        tree[f"{folder}/window.cpp"] = "\n"
        tree[f"{folder}/CMakeLists.txt"] = "quorvel_library(WINDOWS)\n"
        code, output = run(tree, base={})
        self.assertEqual(code, 1)
        self.assertIn(f"src/{folder} no longer includes {included}: take it off STILL_UPWARD", output)

if __name__ == "__main__":
    unittest.main()
