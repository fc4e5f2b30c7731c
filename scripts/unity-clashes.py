#!/usr/bin/env python3
"""Lists the file-local names that two files of one folder both define.

A unity build (cmake/unity.cmake) compiles the sources of a folder in
batches, one file after another in one translation unit. Helpers that a file
keeps to itself (in an anonymous namespace, or declared static) then share
one scope with those of its neighbours: two with the same name are a
redefinition, an ambiguous call, or, worse, an overload that silently wins.
This script reads the sources (no compiler needed) and prints every name that
more than one file of a folder defines at file scope, so that the clash can be
fixed by renaming before a batch ever meets it.

    python3 scripts/unity-clashes.py [folder ...]     (default: src tests)

Exit status 1 when a clash is found. The reading is textual: it finds the
usual declarations (functions, constants, types, aliases, macros) and may miss
an unusual one; the compiler has the last word.
"""
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {
    "const", "constexpr", "static", "inline", "struct", "class", "enum", "using", "template",
    "typename", "unsigned", "signed", "long", "short", "int", "double", "float", "char", "bool",
    "void", "auto", "std", "operator", "thread_local", "extern", "noexcept", "return", "namespace",
}


def strip(text):
    """The text with comments, string and character literals blanked out."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                j = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:j]))
                i = j
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declared_name(head):
    """The name a file-scope statement head declares, or None."""
    head = re.sub(r"\btemplate\s*<[^;{]*?>\s*", "", head.strip())
    if not head or head.startswith(("using namespace", "namespace", "static_assert", "extern \"")):
        return None
    m = re.match(r"(?:enum\s+(?:class|struct)\s+|struct\s+|class\s+|union\s+|enum\s+)(\w+)", head)
    if m:
        return m.group(1)
    m = re.match(r"using\s+(\w+)\s*=(.*)", head, re.S)
    if m:  # the same alias of the same type in two files is no clash
        return m.group(1) + "\0" + re.sub(r"\bstd::|\s", "", m.group(2))
    if head.startswith("using "):
        return None
    # A function: the identifier before the first '(' outside an initialiser.
    eq = head.find("=")
    par = head.find("(")
    if par >= 0 and (eq < 0 or par < eq):
        names = IDENT.findall(head[:par])
        # (At least a type and a name: a macro call such as TEST(...) is none.)
        if re.search(r"::\s*~?\w+\s*$", head[:par]):
            return None  # a member of a class defined out of it
        if len(names) >= 2 and names[-1] not in KEYWORDS and "operator" not in head[:par]:
            return names[-1]
        return None
    # A variable or constant: the identifier before '=', '[' or '{' / the end.
    cut = len(head)
    for ch in "=[{":
        k = head.find(ch)
        if 0 <= k < cut:
            cut = k
    names = IDENT.findall(head[:cut])
    if len(names) >= 2 and names[-1] not in KEYWORDS:
        return [names[-1]] + more_declarators(head)
    return None


def more_declarators(head):
    """The names after the first of 'T a = 1, b = 2, c[3];'."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(head):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(head[start:i])
            start = i + 1
    parts.append(head[start:])
    names = []
    for part in parts[1:]:
        m = re.match(r"\s*[*&]?\s*(\w+)\s*(=|\[|\{|$)", part)
        if m:
            names.append(m.group(1))
    return names


def local_names(path, every=False):
    """The names a source file keeps to itself: declared in an anonymous
    namespace, declared static at namespace scope, or #defined. With every,
    all names declared at namespace scope (those of a header)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    names = set()
    for m in re.finditer(r"^\s*#\s*define\s+(\w+)", raw, re.M):
        if not re.search(r"^\s*#\s*undef\s+" + m.group(1) + r"\b", raw, re.M):
            names.add(m.group(1))
    text = strip(raw)
    text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
    stack = []  # 'anon', 'ns' or 'block'
    head_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            head = text[head_start:i]
            if re.search(r"\bnamespace\s*$", head):
                kind = "anon"
            elif re.search(r"\bnamespace\s+[\w:]+\s*$", head):
                kind = "ns"
            else:
                kind = "block"
            if kind == "block" and all(s != "block" for s in stack):
                in_anon = "anon" in stack
                if every or in_anon or re.match(r"\s*static\b", head):
                    name = declared_name(head)
                    if isinstance(name, list):
                        names.update(name)
                    elif name:
                        names.add(name)
            stack.append(kind)
            head_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            head_start = i + 1
        elif c == ";":
            if all(s != "block" for s in stack):
                head = text[head_start:i]
                if every or "anon" in stack or re.match(r"\s*static\b", head):
                    name = declared_name(head)
                    if isinstance(name, list):
                        names.update(name)
                    elif name:
                        names.add(name)
            head_start = i + 1
        i += 1
    return names


def main(argv):
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    roots = argv[1:] or ["src", "tests"]
    clashes = 0
    for root in roots:
        for folder, _, files in sorted(os.walk(os.path.join(top, root))):
            sources = sorted(f for f in files if f.endswith(".cpp"))
            owners = {}
            for f in sources:
                for name in local_names(os.path.join(folder, f)):
                    owners.setdefault(name, []).append(f)
            # A helper named like a routine of a header of the folder clashes
            # with it in a batch where a neighbour includes that header.
            for h in sorted(f for f in files if f.endswith(".h")):
                for name in local_names(os.path.join(folder, h), every=True):
                    if name in owners:
                        owners[name].append(h)
            aliases = {}
            for key, files_of in owners.items():
                aliases.setdefault(key.split("\0")[0], set()).add(key)
            for key, files_of in sorted(owners.items()):
                name = key.split("\0")[0]
                if "\0" in key and len(aliases[name]) == 1:
                    continue  # one alias, the same type everywhere
                if len(aliases[name]) > 1:  # aliases of one name to different types
                    files_of = sorted(f for k in aliases[name] for f in owners[k])
                    if key != min(aliases[name]):
                        continue
                if len(files_of) > 1:
                    clashes += 1
                    rel = os.path.relpath(folder, top)
                    print(f"{rel}: '{name}' in {', '.join(files_of)}")
    if clashes:
        print(f"{clashes} name(s) defined by more than one file of a folder: rename all but one "
              "(a name that says what the helper is, e.g. with a word of its file), or list "
              "the file in cmake/unity.cmake when it cannot share a batch.", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
