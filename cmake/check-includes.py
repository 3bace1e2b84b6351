#!/usr/bin/env python3
"""Checks every #include "..." of the house against its floors.

A folder of CMakeLists.txt's quelm_library() may include its own headers, those of what it USES (and what those use),
and the single headers that it READS. Inside Source/, the folders are ordered from the bottom up by the ORDER of its
quelm_library(): a folder may include only its own and those below it. The lines of cmake/include-exceptions.txt are
today's wrong-way includes; a line that no longer matches an include must go, so that the list only shrinks.

The editor plug-in (editor/) is loaded into the game and links none of its static libraries, so it may include only
its own headers, the records of Shared/Editor, the few header-only files that those records stand on, and the
key codes that the game's window events carry. Dear ImGui
is the plug-in's alone: no other folder includes it.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYWORDS = ("USES", "PRIVATE", "READS", "ORDER")
SKIPPED = ("build", "tests", "bench", ".git", "content", "docs", "cmake")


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


PLUGIN = "editor/"
PLUGIN_USES = ("editor/", "Shared/Editor/")
PLUGIN_READS = ("Platform/Types.h", "Platform/Keys.h", "SDK/GEN/Base/FixedText.h", "SDK/GEN/Maths/Vector.h")


def check_plugin_include(path, number, header, faults):
    if path.startswith(PLUGIN):
        if not header.startswith(PLUGIN_USES) and header not in PLUGIN_READS:
            faults.append(f"{path}:{number}: the editor plug-in may not include {header} (it links no game library)")
    elif header.startswith(PLUGIN):
        faults.append(f"{path}:{number}: {header} belongs to the editor plug-in")


def read_exceptions():
    path = os.path.join(ROOT, "cmake", "include-exceptions.txt")
    lines = [line.strip() for line in open(path)] if os.path.exists(path) else []
    return {line for line in lines if line and not line.startswith("#")}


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


def check():
    libraries = read_libraries()
    order = libraries["Source"]["ORDER"]
    rank = {name: index for index, name in enumerate(order)}
    exceptions, used, faults = read_exceptions(), set(), []
    for path in sources():
        for number, line in enumerate(open(os.path.join(ROOT, path), errors="replace"), 1):
            match = re.match(r'\s*#\s*include\s+[<"](imgui[^>"]*)[>"]', line)
            if match and not path.startswith(PLUGIN):
                faults.append(f"{path}:{number}: only the editor plug-in includes Dear ImGui ({match.group(1)})")
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if match and (path.startswith(PLUGIN) or match.group(1).startswith(PLUGIN)):
                check_plugin_include(path, number, match.group(1), faults)
        mine = owner(libraries, path)
        if mine is None:
            continue
        allowed = closure(libraries, mine)
        for number, line in enumerate(open(os.path.join(ROOT, path), errors="replace"), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match:
                continue
            header = match.group(1)
            theirs = owner(libraries, header)
            if theirs is None:
                faults.append(f"{path}:{number}: {header} is in no folder of the house")
                continue
            if theirs != mine:
                if theirs not in allowed and header not in libraries[mine]["READS"]:
                    faults.append(f"{path}:{number}: {mine} may not include {header} ({theirs} is above it)")
                continue
            if mine != "Source":
                continue
            low, high = source_floor(order, path), source_floor(order, header)
            if low is None or high is None:
                faults.append(f"{path}:{number}: {header}: a folder of Source/ that its ORDER lacks")
            elif rank[high] > rank[low]:
                key = f"{path}: {header}"
                if key in exceptions:
                    used.add(key)
                else:
                    faults.append(f"{path}:{number}: Source/{low} may not include {header} (Source/{high} is above it)")
    for stale in sorted(exceptions - used):
        faults.append(f"cmake/include-exceptions.txt: '{stale}' is no longer an include: remove the line")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes break the house's floors.")
        return 1
    print(f"The includes keep to the house's floors ({len(used)} listed exceptions).")
    return 0


if __name__ == "__main__":
    sys.exit(check())
