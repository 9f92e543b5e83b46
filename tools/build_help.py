"""Joins help entries into one page: build_help.py LANGUAGE TEMPLATE PAGE ENTRIES...

An entry is <section id="116" lang="en"><h2>Title</h2>...</section>; its id is the help context, or a word for an
entry that no dialog asks for. Every entry must exist in both languages, once.
"""
import re
import sys
from pathlib import Path

LANGUAGES = {"English": ("en", "Quorvel Help"), "German": ("de", "Quorvel-Hilfe")}


def main(language, template, page, *files):
    code, title = LANGUAGES[language]
    text = "".join(Path(file).read_text() for file in files)
    entries = re.findall(r'<section id="([\w-]+)" lang="(\w+)">(.*?)</section>', text, re.S)
    for anchor in {anchor for anchor, _, _ in entries}:
        if sorted(lang for other, lang, _ in entries if other == anchor) != ["de", "en"]:
            return f"error: help entry {anchor} must stand once in each language"
    chosen = [(anchor, body) for anchor, lang, body in entries if lang == code]
    contents = "".join(f'<li><a href="#{anchor}">{re.search("<h2>(.*?)</h2>", body)[1]}</a></li>\n'
                       for anchor, body in chosen)
    sections = "".join(f'<section id="{anchor}">{body}</section>\n' for anchor, body in chosen)
    html = Path(template).read_text()
    for field, value in {"LANGUAGE": code, "TITLE": title, "CONTENTS": contents, "SECTIONS": sections}.items():
        html = html.replace(f"@{field}@", value)
    Path(page).parent.mkdir(parents=True, exist_ok=True)
    Path(page).write_text(html)
    return 0


sys.exit(main(*sys.argv[1:]))
