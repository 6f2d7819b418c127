"""Writes English into a translation file from a table: one "context<TAB>source<TAB>English" a
line, with \\n and \\t standing for a line break and a tab. Texts not in the file are listed and
skipped; the rest of the file is kept."""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def main():
    ts_path, table_path = sys.argv[1], sys.argv[2]
    table = {}
    for number, line in enumerate(open(table_path, encoding="utf-8").read().splitlines(), 1):
        if not line.strip():
            continue
        parts = line.split("\t")
        if len(parts) != 3:
            sys.exit(f"{table_path}:{number}: expected context<TAB>source<TAB>English")
        table[(parts[0], unescape(parts[1]))] = unescape(parts[2])
    tree = ET.parse(ts_path)
    used = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "")
            if key not in table:
                continue
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            translation.text = table[key]
            used.add(key)
    for key in table.keys() - used:
        print(f"not in {ts_path}: [{key[0]}] {key[1]!r}")
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main()
