"""Checks one group's translation file, brought up to date with its sources by lupdate.

check: every message has a finished, non-empty translation, and every Chinese string literal of
the group's source files is a marked text (or its line says "// untranslated").
unfinished: prints the messages still to translate, "context<TAB>source" one a line.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HAN = re.compile(r"[\u4e00-\u9fff\u3000-\u303f\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def strip_comment(line):
    """The line without a // comment outside string literals, and whether it had one saying untranslated."""
    in_string = False
    i = 0
    while i < len(line):
        c = line[i]
        if in_string:
            if c == "\\":
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif line.startswith("//", i):
            return line[:i], "untranslated" in line[i:]
        elif c == "'" and i + 2 < len(line):
            end = line.find("'", i + 1 if line[i + 1] != "\\" else i + 3)
            i = end if end > 0 else i
        i += 1
    return line, False


def main():
    mode, group, ts_path, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    tree = ET.parse(ts_path)
    marked = set()
    unfinished = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            marked.add(source)
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                    or not (translation.text or "").strip():
                unfinished.append((name, source))
    if mode == "unfinished":
        for name, source in unfinished:
            print(f"{name}\t{source}")
        return 0
    problems = [f"{group}: no English for [{name}] {source!r}" for name, source in unfinished]
    for name in files:
        path = Path(name)
        in_block_comment = False
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if in_block_comment:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_block_comment = False
            code, exempt = strip_comment(line)
            if "/*" in code and '"' not in code.split("/*", 1)[0]:
                in_block_comment = "*/" not in code.split("/*", 1)[1]
                code = code.split("/*", 1)[0]
            if exempt:
                continue
            for literal in LITERAL.findall(code):
                text = unescape(literal)
                if HAN.search(text) and text not in marked:
                    problems.append(f"{path}:{number}: Chinese text not marked for translation: {text!r}")
    for p in problems:
        print(p)
    if problems:
        print(f"{group}: {len(problems)} text(s) without English", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
