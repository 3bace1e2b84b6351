#!/usr/bin/env python3
"""Checks every include of the house against its floors, with no way round them.

Each #include "..." and each #include <...> that names one of the house's own folders is judged by its path with any
".." resolved:
- A folder of CMakeLists.txt's quelm_library() may include its own headers, those of what it USES (and what those
  use), and the single headers that it READS.
- Inside Source/, the folders are ordered from the bottom up by the ORDER of its quelm_library(): a folder may include
  only its own and those below it.
- The editor plug-in (editor/) is loaded into the game and links none of its static libraries, so it may include only
  its own headers, the records of Shared/Editor, the few header-only files that those records stand on, and the key
  codes that the game's window events carry.
The headers of SDL, OpenGL (through epoxy) and ENet are Platform/'s alone, and those of Dear ImGui the plug-in's alone.
An include that names its header by a macro, or on its next line, is refused, but for FreeType's header macros.
Every fault is printed with its file and line, and any fault fails the check.
"""

import os
import posixpath
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYWORDS = ("USES", "PRIVATE", "READS", "ORDER")
SKIPPED = ("build", "tests", "bench", ".git", "content", "docs", "cmake")
INCLUDE = re.compile(r'\s*#\s*include(?:_next)?\b\s*(?:([<"])([^>"]+)[>"])?')
FREETYPE_MACRO = re.compile(r"\s*FT_[A-Z0-9_]+_H\b")  # FreeType names its headers by macros that ft2build.h defines

PLATFORM = "Platform/"
PLATFORM_ONLY = re.compile(r"(SDL2?/|SDL[_.]|epoxy/|GL/|GLES\d*/|EGL/|KHR/|enet/)")
PLUGIN = "editor/"
PLUGIN_ONLY = re.compile(r"(imgui|imconfig|imstb)")
PLUGIN_USES = ("editor/", "Shared/Editor/")
PLUGIN_READS = ("Platform/Types.h", "Platform/Keys.h", "SDK/GEN/Base/FixedText.h", "SDK/GEN/Maths/Vector.h",
                "SDK/GEN/Maths/Scalar.h")


def read_libraries():
    text = open(os.path.join(ROOT, "CMakeLists.txt")).read()
    text = re.sub(r"#[^\n]*", "", text)
    libraries = {}
    for call in re.finditer(r"quelm_library\(([^)]*)\)", text):
        words = call.group(1).split()
        folder, lists, current = words[0], {key: [] for key in KEYWORDS}, None
        for word in words[1:]:
            if word in KEYWORDS:
                current = word
            elif current:
                lists[current].append(word)
        libraries[folder] = lists
    return libraries


def closure(libraries, folder):
    seen, todo = set(), [folder]
    while todo:
        name = todo.pop()
        if name in seen or name not in libraries:
            continue
        seen.add(name)
        todo.extend(libraries[name]["USES"])
    return seen


def owner(libraries, path):
    """The library folder that holds a file, or None."""
    best = None
    for folder in libraries:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_floor(order, path):
    """The floor of a file under Source/: the longest folder of the order that holds it."""
    parts = path.split("/")[1:-1]
    if not parts:
        return order[-1]  # the program's main(), on top
    for length in range(len(parts), 0, -1):
        name = "/".join(parts[:length])
        if name in order:
            return name
    return None


def sources():
    for folder, dirs, files in os.walk(ROOT):
        relative = os.path.relpath(folder, ROOT)
        if relative == ".":
            dirs[:] = [name for name in dirs if name not in SKIPPED]
            continue
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(relative, name).replace(os.sep, "/")


def includes(path):
    """Each include of a file as (line number, its bracket, its path with '..' resolved). An include by a macro has
    no bracket, and the rest of its line for a path."""
    for number, line in enumerate(open(os.path.join(ROOT, path), errors="replace"), 1):
        match = INCLUDE.match(line)
        if match and match.group(1):
            yield number, match.group(1), posixpath.normpath(match.group(2))
        elif match:
            yield number, None, line[match.end() :].strip()


class House:
    def __init__(self):
        self.libraries = read_libraries()
        self.order = self.libraries["Source"]["ORDER"]
        self.rank = {name: index for index, name in enumerate(self.order)}
        self.allowed = {folder: closure(self.libraries, folder) for folder in self.libraries}
        self.folders = {name for name in os.listdir(ROOT) if os.path.isdir(os.path.join(ROOT, name))}

    def is_ours(self, bracket, header):
        return bracket == '"' or header.split("/")[0] in self.folders

    def library_fault(self, path, header):
        """What keeps a file of Platform/ or the plug-in from including another library's header, if anything."""
        if PLATFORM_ONLY.match(header) and not path.startswith(PLATFORM):
            return f"only Platform/ includes the headers of SDL, OpenGL and ENet ({header})"
        if PLUGIN_ONLY.match(header) and not path.startswith(PLUGIN):
            return f"only the editor plug-in includes Dear ImGui ({header})"
        return None

    def plugin_fault(self, path, header):
        if path.startswith(PLUGIN):
            if not header.startswith(PLUGIN_USES) and header not in PLUGIN_READS:
                return f"the editor plug-in may not include {header} (it links no game library)"
        elif header.startswith(PLUGIN):
            return f"{header} belongs to the editor plug-in"
        return None

    def floor_fault(self, path, header):
        """What keeps a file of a library from including a header of the house, if anything."""
        mine = owner(self.libraries, path)
        if mine is None:
            return None
        theirs = owner(self.libraries, header)
        if theirs is None:
            return f"{header} is in no folder of the house"
        if theirs != mine:
            if theirs not in self.allowed[mine] and header not in self.libraries[mine]["READS"]:
                return f"{mine} may not include {header} ({theirs} is above it)"
            return None
        if mine != "Source":
            return None
        low, high = source_floor(self.order, path), source_floor(self.order, header)
        if low is None or high is None:
            return f"{header}: a folder of Source/ that its ORDER lacks"
        if self.rank[high] > self.rank[low]:
            return f"Source/{low} may not include {header} (Source/{high} is above it)"
        return None

    def fault(self, path, bracket, header):
        if bracket is None:
            if FREETYPE_MACRO.fullmatch(header):
                return None
            return f"an include by a macro or over two lines cannot be judged ({header or 'nothing on its line'})"
        if not self.is_ours(bracket, header):
            return self.library_fault(path, header)
        if path.startswith(PLUGIN) or header.startswith(PLUGIN):
            return self.plugin_fault(path, header)
        return self.library_fault(path, header) or self.floor_fault(path, header)


def check():
    house, faults = House(), []
    for path in sources():
        for number, bracket, header in includes(path):
            fault = house.fault(path, bracket, header)
            if fault:
                faults.append(f"{path}:{number}: {fault}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes break the house's floors.")
        return 1
    print("The includes keep to the house's floors.")
    return 0


if __name__ == "__main__":
    sys.exit(check())
