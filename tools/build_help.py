"""Joins the chapters of the help into one page: build_help.py LANGUAGE TEMPLATE PAGE CHAPTERS...

A chapter has a title, <h1 lang="en">Title</h1>, and entries, <section id="116" lang="en"><h2>Title</h2>...</section>.
An entry's id is the help context, or a word if no dialog asks for it. Every entry must exist in both languages, once.
"""
import re
import sys
from pathlib import Path

LANGUAGES = {"English": ("en", "Quorvel Help"), "German": ("de", "Quorvel-Hilfe")}
ENTRY = re.compile(r'<section id="([\w-]+)" lang="(\w+)">(.*?)</section>', re.S)


def contents_of(chapter, code):
    title = re.search(f'<h1 lang="{code}">(.*?)</h1>', chapter)[1]
    links = "".join(f'<li><a href="#{anchor}">{re.search("<h2>(.*?)</h2>", body)[1]}</a></li>\n'
                    for anchor, lang, body in ENTRY.findall(chapter) if lang == code)
    return f"<h3>{title}</h3>\n<ul>\n{links}</ul>\n"


def write_forwarding_pages(page, anchors):
    """The program can open a file, but not an anchor in it: QVWIN/116.html leads to QVWIN.html#116."""
    folder = page.with_suffix("")
    folder.mkdir(exist_ok=True)
    for context in filter(str.isdigit, anchors):
        (folder / f"{context}.html").write_text(
            f'<!DOCTYPE html>\n<meta http-equiv="refresh" content="0; url=../{page.name}#{context}">\n')


def main(language, template, page, *files):
    code, title = LANGUAGES[language]
    chapters = [Path(file).read_text() for file in sorted(files)]
    entries = ENTRY.findall("".join(chapters))
    for anchor in {anchor for anchor, _, _ in entries}:
        if sorted(lang for other, lang, _ in entries if other == anchor) != ["de", "en"]:
            return f"error: help entry {anchor} must stand once in each language"
    contents = "".join(contents_of(chapter, code) for chapter in chapters)
    sections = "".join(f'<section id="{anchor}">{body}</section>\n' for anchor, lang, body in entries if lang == code)
    html = Path(template).read_text()
    for field, value in {"LANGUAGE": code, "TITLE": title, "CONTENTS": contents, "SECTIONS": sections}.items():
        html = html.replace(f"@{field}@", value)
    Path(page).parent.mkdir(parents=True, exist_ok=True)
    Path(page).write_text(html)
    write_forwarding_pages(Path(page), {anchor for anchor, _, _ in entries})
    return 0


sys.exit(main(*sys.argv[1:]))
