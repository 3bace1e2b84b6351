#!/usr/bin/env python3
"""The include check, run on a small house of its own: each include planted there that breaks the floors, however it
is spelt, must fail the check with its file and line, and the house without them must pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else "cmake/check-includes.py"

HOUSE = {
    "CMakeLists.txt": "quelm_library(Platform)\nquelm_library(SDK/GEN/Base USES Platform)\n"
    "quelm_library(Source USES SDK/GEN/Base ORDER Core App)\n",
    "Platform/Window.h": "#pragma once\n#include <SDL2/SDL.h>\n",
    "SDK/GEN/Base/Errors.h": '#pragma once\n#include "Platform/Window.h"\n#include <vector>\n',
    "Source/Core/State.h": '#pragma once\n#include "SDK/GEN/Base/Errors.h"\n',
    "Source/App/Main.cpp": '#include "Source/Core/State.h"\n#include <SDK/GEN/Base/./Errors.h>\n',
    "editor/Gui/Draw.cpp": "#include <imgui.h>\n",
}

# (file, its text, the line that the check must name)
BREAKS = [
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#  include <SDL2/SDL.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n/* a note */ #include <SDL2/SDL.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#/**/include <enet/enet.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n%:include <epoxy/gl.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#\\\ninclude <SDL2/SDL.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#import <SDL2/SDL.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "\ufeff#include <SDL2/SDL.h>\n", 1),
    ("SDK/GEN/Base/Plant.h", "int n = 1'000;\nconst char* s = R\"(/*)\";\n#include <SDL2/SDL.h>\n", 3),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#include <backends/imgui_impl_sdl2.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", '#pragma once\n#include ".//Source/App/../Core/State.h"\n', 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#include <./Source//Core/State.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", "#pragma once\n#include <../house/Source/Core/State.h>\n", 2),
    ("SDK/GEN/Base/Plant.h", '#pragma once\n#include "SDK/GEN/Base/Plant.inc"\n', 2),
    ("SDK/GEN/Base/Plant.inc", "#include <SDL2/SDL.h>\n", 1),
    ("Source/Core/Plant.h", '#pragma once\n#include "Source/App/Main.cpp"\n', 2),
    ("Source/Core/Plant.h", "#pragma once\n#define HEADER <SDL2/SDL.h>\n#include HEADER\n", 3),
]

# Lines that only look like includes.
HARMLESS = "// #include <SDL2/SDL.h>\n/*\n#include <SDL2/SDL.h>\n*/\nconst char* s = \"#include <SDL2/SDL.h>\";\n"


class IncludeCheck(unittest.TestCase):
    def setUp(self):
        self.root = os.path.join(tempfile.mkdtemp(), "house")
        for path, text in HOUSE.items():
            self.write(path, text)
        shutil.copy(CHECK, self.write("cmake/check-includes.py", ""))

    def tearDown(self):
        shutil.rmtree(os.path.dirname(self.root))

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as file:
            file.write(text)
        return full

    def run_check(self):
        run = subprocess.run([sys.executable, "cmake/check-includes.py"], cwd=self.root, capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_the_house_keeps_to_its_floors(self):
        self.write("SDK/GEN/Base/Notes.h", HARMLESS)
        self.assertEqual(self.run_check(), (0, "The includes keep to the house's floors.\n"))

    def test_every_way_round_the_floors_fails_with_its_file_and_line(self):
        for path, text, line in BREAKS:
            with self.subTest(text=text):
                planted = self.write(path, text)
                code, output = self.run_check()
                os.remove(planted)
                self.assertEqual(code, 1, output)
                self.assertIn(f"{path}:{line}: ", output)

    def test_a_header_reached_through_a_symlink_is_judged_where_it_lies(self):
        for link, target, include in [
            ("Platform/Up.h", "../Source/Core/State.h", "Platform/Up.h"),
            ("Platform/up", "../Source", "Platform/up/Core/State.h"),
        ]:
            with self.subTest(link=link):
                os.symlink(target, os.path.join(self.root, link))
                self.write("Platform/Plant.cpp", f'#include "{include}"\n')
                code, output = self.run_check()
                os.remove(os.path.join(self.root, link))
                self.assertEqual(code, 1, output)
                self.assertIn("Platform/Plant.cpp:1: Platform may not include Source/Core/State.h", output)


if __name__ == "__main__":
    unittest.main()
