#!/usr/bin/env python3
"""Checks the manual pages: every page well formed (tags balanced), every link, anchor and
picture resolving, and each English page in docs/en/ built like its Chinese original
(same headings with the same numbers, same ids, same pictures, same pages linked).

    python3 tests/docs_links.py [DOCS_DIR]      DOCS_DIR defaults to the docs/ next to tests/
"""
import os, re, sys
from html.parser import HTMLParser

VOID = {"meta", "link", "img", "br", "hr", "input"}
CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")

class Page(HTMLParser):
    def __init__(self, path):
        super().__init__()
        self.path, self.stack, self.errors, self.in_chinese = path, [], [], [False]
        self.ids, self.refs, self.outline, self.lang, self.text = set(), [], [], None, []
        self.feed(open(path, encoding="utf-8").read())
        self.close()
        if self.stack:
            self.errors.append(f"unclosed <{'>, <'.join(self.stack)}>")
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html": self.lang = a.get("lang")
        if "id" in a: self.ids.add(a["id"])
        for k in ("href", "src"):
            if k in a: self.refs.append((tag, a[k]))
        if tag not in VOID:
            self.stack.append(tag)
            # Chinese quoted on purpose (a menu item written in both languages) says so: lang="zh"
            self.in_chinese.append(self.in_chinese[-1] or (a.get("lang") or "").startswith("zh"))
        if tag in ("h1", "h2", "h3", "img", "a", "table", "pre"): self.outline.append([tag, ""])
    def handle_endtag(self, tag):
        if tag in VOID: return
        if not self.stack or self.stack[-1] != tag:
            self.errors.append(f"line {self.getpos()[0]}: </{tag}> does not close <{self.stack[-1] if self.stack else ''}>")
        else:
            self.stack.pop()
            self.in_chinese.pop()
    def handle_data(self, data):
        if self.stack and self.stack[-1] in ("h2", "h3") and self.outline: self.outline[-1][1] += data
        if "pre" not in self.stack and "code" not in self.stack and not self.in_chinese[-1]:
            self.text.append(data)

def number(heading):
    m = re.match(r"\s*(\d+(?:\.\d+)*)\s", heading)  # "3 PM曲线" -> "3"; "3D model" has none
    return m.group(1) if m else ""

def shape(page):
    # heading numbers, tag sequence, ids and targets; the words themselves differ by language
    return ([(t, number(s)) for t, s in page.outline], sorted(page.ids), page.refs)

def main():
    docs = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "docs"))
    errors, pages = [], {}
    for d in (docs, os.path.join(docs, "en")):
        for name in sorted(f for f in os.listdir(d) if f.endswith(".html")):
            pages[os.path.join(d, name)] = Page(os.path.join(d, name))
    for path, page in pages.items():
        errors += [f"{path}: {e}" for e in page.errors]
        for tag, ref in page.refs:
            if re.match(r"[a-z]+:", ref): continue
            file, _, frag = ref.partition("#")
            target = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
            if not os.path.isfile(target): errors.append(f"{path}: <{tag}> {ref}: no such file")
            elif frag and frag not in (pages.get(target) or Page(target)).ids:
                errors.append(f"{path}: {ref}: no id {frag!r}")
    english = [p for p in pages if os.path.dirname(p).endswith(os.sep + "en")]
    for path in english:
        page, original = pages[path], pages.get(os.path.join(docs, os.path.basename(path)))
        if original is None: errors.append(f"{path}: no Chinese original"); continue
        if page.lang != "en": errors.append(f"{path}: lang is {page.lang!r}, not 'en'")
        rebased = Page.__new__(Page); rebased.outline, rebased.ids = original.outline, original.ids
        rebased.refs = [(t, english_ref(t, r)) for t, r in original.refs]
        if shape(page) != shape(rebased): errors.append(f"{path}: headings, pictures, links or ids differ from {original.path}")
        chinese = CJK.findall("".join(page.text))
        if chinese: errors.append(f"{path}: Chinese text left: {''.join(chinese)[:40]}")
    if len(english) != len([p for p in pages if os.path.dirname(p) == docs]):
        errors.append("docs/en/ does not have one page for each Chinese page")
    print("\n".join(errors) or f"{len(pages)} pages OK")
    return 1 if errors else 0

def english_ref(tag, ref):
    """Where an English page finds what its Chinese original links: the same style sheet, the
    English screenshot of the same name, the English page of the same name."""
    if tag == "img": return "../" + ref.replace("screenshots/", "screenshots/en/", 1)
    if tag == "link": return "../" + ref
    return ref

if __name__ == "__main__":
    sys.exit(main())
