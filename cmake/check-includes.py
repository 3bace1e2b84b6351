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
The lines are read as the compiler reads them: with comments taken out, a line that a backslash continues joined to
the next, "%:" for "#", and "#import" as an include. A header of the house is judged where it really lies, through any
symlink, and is a ".h" file.
Every fault is printed with its file and line, and any fault fails the check.
"""

import os
import posixpath
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYWORDS = ("USES", "PRIVATE", "READS", "ORDER")
SKIPPED = ("build", "tests", "bench", ".git", "content", "docs", "cmake")
SOURCES = (".cpp", ".h", ".c", ".cc", ".cxx", ".hh", ".hpp", ".hxx", ".inc", ".inl", ".ipp", ".tcc")
DIRECTIVE = r"\s*(?:#|%:)\s*(?:include|include_next|import)\b"
INCLUDE = re.compile(DIRECTIVE + r'\s*(?:([<"])([^>"]+)[>"])?')
BEFORE_HEADER_NAME = re.compile(DIRECTIVE + r"\s*$")  # where a "<" opens a header's name, which no comment interrupts
RAW_STRING = re.compile(r'(?<![A-Za-z0-9_])(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')
NUMBER_BEFORE = re.compile(r"(?:^|[^A-Za-z0-9_.'])\.?[0-9][A-Za-z0-9_.']*$")
SPECIAL = re.compile(r'[\\\n/<"\'uULR]')  # where a comment, a literal, a header's name or a joined line may begin
FREETYPE_MACRO = re.compile(r"\s*FT_[A-Z0-9_]+_H\b")  # FreeType names its headers by macros that ft2build.h defines

PLATFORM = "Platform/"
PLATFORM_ONLY = re.compile(r"(?:^|/)(SDL2?/|SDL[_.]|epoxy/|GL/|GLES\d*/|EGL/|KHR/|enet/)")
PLUGIN = "editor/"
PLUGIN_ONLY = re.compile(r"(?:^|/)(imgui|imconfig|imstb)")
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
            if name.endswith(SOURCES):
                yield os.path.join(relative, name).replace(os.sep, "/")


def literal_end(text, index):
    """The end of the string or character literal that opens at index; a raw string's may lie lines further on."""
    raw = RAW_STRING.match(text, index)
    if raw:
        end = text.find(")" + raw.group(1) + '"', raw.end())
        return len(text) if end < 0 else end + len(raw.group(1)) + 2
    quote, index = text[index], index + 1
    while index < len(text) and text[index] not in (quote, "\n"):
        index += 2 if text[index] == "\\" else 1
    return index + 1 if index < len(text) and text[index] == quote else index  # an unclosed one ends with its line


def piece_end(text, index, line):
    """Where the comment, literal or header name that opens at index ends, or None if none opens there."""
    pair = text[index : index + 2]
    if pair in ("//", "/*"):
        end = text.find("\n" if pair == "//" else "*/", index + 2)
        return len(text) if end < 0 else end + (0 if pair == "//" else 2)
    if text[index] == "<":
        if not BEFORE_HEADER_NAME.match(line):
            return None
        end = text.find(">", index)
        return len(text) if end < 0 or "\n" in text[index:end] else end + 1
    if text[index] == "'" and NUMBER_BEFORE.search(line):
        return None  # a digit separator, as in 1'000
    if text[index] in "\"'" or RAW_STRING.match(text, index):
        return literal_end(text, index)
    return None


def logical_lines(text):
    """The lines of a file as the compiler's preprocessor reads them, each with the number of the line that it starts
    on: a backslash at a line's end joins the next line to it, and each comment is a space."""
    text = text.replace("\r\n", "\n")
    lines, line, start, number, index = [], "", 1, 1, 0
    while index < len(text):
        special = SPECIAL.search(text, index)
        if not special:
            line += text[index:]
            break
        line, index = line + text[index : special.start()], special.start()
        if text.startswith("\\\n", index):
            number, index = number + 1, index + 2
        elif text[index] == "\n":
            lines.append((start, line))
            line, number, index = "", number + 1, index + 1
            start = number
        else:
            end = piece_end(text, index, line)
            if end is None:
                line, index = line + text[index], index + 1
                continue
            piece = text[index:end]
            line += " " if piece[:2] in ("//", "/*") else piece.replace("\\\n", "").replace("\n", " ")
            number, index = number + piece.count("\n"), end
    return lines + [(start, line)]


def real_header(header):
    """A header of the house where it really lies, through any symlink on its way; None if that is outside the house."""
    path = os.path.join(ROOT, header)
    if not os.path.lexists(path):
        return header
    real = os.path.relpath(os.path.realpath(path), os.path.realpath(ROOT)).replace(os.sep, "/")
    return None if real.startswith("../") else real


def includes(path):
    """Each include of a file as (line number, its bracket, its path with '..' resolved). An include by a macro has
    no bracket, and the rest of its line for a path."""
    with open(os.path.join(ROOT, path), encoding="utf-8-sig", errors="replace") as file:
        text = file.read()
    for number, line in logical_lines(text):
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
        """Whether an include names a file of the house: any in quotes, and any whose path starts at the root, above
        it or in one of its folders."""
        return bracket == '"' or header.split("/")[0] in self.folders | {"", ".."}

    def library_fault(self, path, header):
        """What keeps a file of Platform/ or the plug-in from including another library's header, if anything."""
        if PLATFORM_ONLY.search(header) and not path.startswith(PLATFORM):
            return f"only Platform/ includes the headers of SDL, OpenGL and ENet ({header})"
        if PLUGIN_ONLY.search(header) and not path.startswith(PLUGIN):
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
        real = real_header(header)
        if real is None:
            return f"{header} leads out of the house"
        if not real.endswith(".h"):
            return f"{header}: a header of the house is a .h file"
        header = real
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
