"""Holds the resources against the code that asks for them, and the two languages against each other."""
import html
import re
import subprocess
import unittest
from collections import Counter
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
RESOURCES = SOURCES / "resources"
TEXT = r'"(?:[^"]|"")*"'


def read(folder, pattern):
    return "".join(path.read_text() for path in sorted(folder.glob(pattern)))


def scripts(language):
    """All scripts in one language, with their ids left as names."""
    text = re.sub(r"^#include.*", "", read(RESOURCES, "*/*.rc"), flags=re.M)
    return subprocess.run(["cpp", "-P", f"-DTR(english,german)={language}"], input=text, capture_output=True,
                          encoding="utf-8", check=True).stdout


def strings(script):
    tables = re.findall(r"^STRINGTABLE\nBEGIN$(.*?)^END$", script, re.S | re.M)
    return re.findall(rf"(\w+)(?: \+ \d+)?,?\s*({TEXT})", "".join(tables))


def mnemonic_groups(script):
    """The texts of each dialog and of each level of each menu."""
    for name, body in re.findall(r"^\"?(\w+)\"? (?:DIALOGEX|MENU)\b.*?^BEGIN$(.*?)^END$", script, re.S | re.M):
        levels = [[]]
        for token in re.findall(rf"{TEXT}|\bBEGIN\b|\bEND\b", body):
            if token == "BEGIN":
                levels.append([])
            elif token == "END":
                yield name, levels.pop()
            else:
                levels[-1].append(token)
        yield name, levels[0]


def menu_texts(script, name):
    """The items of a menu as the user reads them, each with the items of its submenu: {"File": {"Open": {}, ...}}."""
    body = re.search(rf"^{name} MENU\n^BEGIN$(.*?)^END$", script, re.S | re.M).group(1)
    levels, last = [{}], None
    for token in re.findall(rf"{TEXT}|\bBEGIN\b|\bEND\b|\bSEPARATOR\b", body):
        if token == "BEGIN":
            levels.append(levels[-1][last])
        elif token == "END":
            levels.pop()
        elif token != "SEPARATOR":
            last = token[1:-1].replace('""', '"').split("\\t")[0].replace("&", "").removesuffix("...")
            levels[-1][last] = {}
    return levels[0]


def main_menu(script):
    """The menu bar, with the code generators that the engine hangs under Options > Generate Code."""
    menu = menu_texts(script, "QVWINMENU")
    for options in menu.values():
        for text, items in options.items():
            if re.search(rf"{re.escape(text)}(\\\\t\\w+)?\", IDM_TARGETMENU\b", script.replace("&", "")):
                items.update(*menu_texts(script, "MCU_MENU").values())
    return menu


def help_menu_paths():
    """The menu paths that the help names, such as <b>File &gt; Open</b>, with the language of their entry."""
    for lang, body in re.findall(r'<section id="[\w-]+" lang="(\w+)">(.*?)</section>', read(RESOURCES, "help/*/*.html"),
                                 re.S):
        for path in re.findall(r"<([bi])>([^<]*?&gt;[^<]*)</\1>", body):
            yield lang, [" ".join(step.split()) for step in html.unescape(path[1]).split(" > ")]


def wizard_pages():
    """The wizards that hold all their pages in one template: for each, the control id range of each page."""
    for path in sorted(SOURCES.glob("**/*.cpp")):
        code = path.read_text()
        if table := re.search(r"\bWizardPage kPages\[\] = \{(.*?)\};", code, re.S):
            template = re.search(r'Dialog\("(\w+)"\)', code).group(1)
            yield template, [(VALUES[first], VALUES[last])
                             for first, last in re.findall(r"\{(\w+), (\w+), \w+, \w+\}", table.group(1))]


def wizard_groups(script, pages):
    """The texts that each page of a wizard shows at once: its own and those outside every page, such as Next."""
    # An online wizard's forward button says Next or Finish, as the page needs.
    forward = [text for name, text in strings(script) if name in ("IDS_OLW_NEXT", "IDS_OLW_FINISH")]
    for name, body in re.findall(r"^\"?(\w+)\"? DIALOGEX\b.*?^BEGIN$(.*?)^END$", script, re.S | re.M):
        if name not in pages:
            continue
        controls = [(text, VALUES.get(id, int(id) if id.lstrip("-").isdigit() else None))
                    for text, id in re.findall(rf"({TEXT})\s*,\s*(-?\w+)", body)]
        ranges = pages[name]
        shared = [text for text, id in controls if not any(first <= (id or 0) <= last for first, last in ranges)]
        if '"", IDC_OLW_FORWARD' in body:
            shared += forward
        for number, (first, last) in enumerate(ranges, 1):
            yield f"{name} page {number}", shared + [text for text, id in controls if id and first <= id <= last]


def property_pages(script):
    """The templates that stand as pages in a property sheet."""
    return {name for name, header in re.findall(r"^\"?(\w+)\"? DIALOGEX\b(.*?)^BEGIN$", script, re.S | re.M)
            if "PAGE_STYLE" in header}


def pages_beside_apply():
    """The pages of the sheets that have an Apply button; the engine lends the preferences its serial port's page."""
    names = {"TERMINAL"}
    for path in sorted(SOURCES.glob("**/*.cpp")):
        if "ApplyButton::Present" in (code := path.read_text()):
            names |= set(re.findall(r'"([A-Z][A-Z0-9_]+)"', code))
    return names


IDS = read(RESOURCES, "ids/*.h")
VALUES = {name: int(value) for name, value in re.findall(r"^#define (\w+) +\(?(-?\d+)\)?", IDS, re.M)}
CODE = read(SOURCES, "**/*.cpp")
# These hold all their pages in one template, so a letter may serve once on each page.
WIZARDS = dict(wizard_pages())
ENGLISH, GERMAN = scripts("english"), scripts("german")


class Resources(unittest.TestCase):
    def assert_all_exist(self, wanted, present):
        self.assertTrue(wanted)
        self.assertEqual(sorted(set(wanted) - set(present)), [])

    def test_every_help_context_has_an_entry(self):
        self.assert_all_exist(re.findall(r"#define HELP_\w+ +(\d+)", IDS),
                              re.findall(r'<section id="(\d+)"', read(RESOURCES, "help/*/*.html")))

    def test_every_menu_path_in_the_help_is_in_the_menus(self):
        menus = {"en": main_menu(ENGLISH), "de": main_menu(GERMAN)}
        paths = list(help_menu_paths())
        self.assertIn(("de", ["Datei", "Projektassistent"]), paths)
        self.assertIn("C-Code", menus["de"]["Optionen"]["Code erzeugen"])
        for lang, path in paths:
            items = menus[lang]
            for step in path:
                with self.subTest(lang=lang, path=" > ".join(path)):
                    self.assertIn(step, items)
                items = items.get(step, {})

    def test_every_help_entry_opens_with_the_way_to_its_window(self):
        entries = re.findall(r'<section id="([\w-]+)" lang="(\w+)"><h2>[^<]*</h2>\s*(<p class="way">)?',
                             read(RESOURCES, "help/*/*.html"))
        self.assertGreater(len(entries), 100)
        self.assertEqual([f"{anchor} {lang}" for anchor, lang, way in entries if not way], [])

    def test_every_link_of_the_help_leads_to_an_entry(self):
        anchors, links = set(), []
        for path in RESOURCES.glob("help/*/*.html"):
            page, text = path.parent.name.upper(), path.read_text()
            anchors |= {f"{page}#{anchor}" for anchor in re.findall(r'<section id="([\w-]+)"', text)}
            links += [(target if target.partition("#")[0] else page + ".html" + target).replace(".html", "")
                      for target in re.findall(r'href="([^"]*)"', text)]
        self.assertIn("QVQUICK#1000", links)
        self.assert_all_exist(links, anchors)

    def test_every_picture_of_the_help_is_there_in_each_language(self):
        pictures = set(re.findall(r'<img src="pictures/([\w.]+)"', read(RESOURCES, "help/*/*.html")))
        self.assertIn("spreadsheet.png", pictures)
        for language in "English", "German":
            self.assert_all_exist(pictures, [path.name for path in (RESOURCES / "help/pictures" / language).glob("*")])

    def test_the_help_starts_and_drives_the_simulator_as_it_reads_its_settings_and_orders(self):
        simulator = (SOURCES / "engine/simulator/target_main.cpp").read_text()
        usage = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', simulator.partition("void Usage()")[2].partition("\n}")[0]))
        chapter = read(RESOURCES, "help/qvwin/5_online_wizard.html")
        options = {option for line in re.findall(r"QVTARGET\.EXE.*", chapter)
                   for option in re.findall(r"--[\w-]+", line)}
        options |= set(re.findall(r"<code>(--[\w-]+)", chapter))
        self.assertIn("--serial", options)
        self.assert_all_exist(options, re.findall(r"--[\w-]+", usage))
        orders = re.findall(r"<code>([a-z][a-z-]*)(?: -?\d+)*</code>", chapter)
        self.assertEqual(orders.count("input"), 2)
        self.assert_all_exist(orders, re.findall(r'order == "([a-z-]+)"', simulator))
        self.assertEqual(set(re.findall(r"<code>(\w+\.TXT)</code>", chapter)),
                         set(re.findall(r'kControlFile = "(\w+\.TXT)"', simulator)))

    def test_every_string_id_has_a_text(self):
        self.assert_all_exist(re.findall(r"#define (IDS_\w+)", IDS), dict(strings(ENGLISH)))

    def test_every_picture_and_dialog_that_the_code_names_exists(self):
        self.assert_all_exist(re.findall(r'"((?:BMP|IDI|IDC|TOOL)_\w+)"', CODE),
                              [path.stem for path in RESOURCES.glob("pictures/**/*.svg")])
        self.assert_all_exist(re.findall(r'(?:Dialog|Page|Picker)\("(\w+)"', CODE),
                              re.findall(r"^\"?(\w+)\"? DIALOGEX", ENGLISH, re.M))

    def test_both_languages_take_the_same_arguments(self):
        conversion = re.compile(r"%[\d.l]*[a-zA-Z]|\|")
        for (name, english), (_, german) in zip(strings(ENGLISH), strings(GERMAN), strict=True):
            self.assertEqual(conversion.findall(english), conversion.findall(german), name)

    def test_no_menu_or_dialog_uses_a_mnemonic_twice(self):
        self.assertEqual(sorted(WIZARDS), ["LV_WIZARD", "OLE_WIZARD", "OL_WIZARD", "RB_WIZARD", "WIZARD"])
        beside_apply = pages_beside_apply()
        for script in ENGLISH, GERMAN:
            # A page shares its sheet's buttons, and so their letters.
            buttons = dict(strings(script))
            pages = property_pages(script)
            self.assertIn("PREF_MISC", pages & beside_apply)
            groups = [(name, texts + ([buttons["IDS_BUTTON_HELP"]] if name in pages else [])
                       + ([buttons["IDS_BUTTON_APPLY"]] if name in pages & beside_apply else []))
                      for name, texts in mnemonic_groups(script) if name not in WIZARDS]
            for name, texts in [*groups, *wizard_groups(script, WIZARDS)]:
                letters = Counter(re.findall(r"&(\w)", "".join(texts).replace("&&", "").lower()))
                with self.subTest(name=name, texts=texts):
                    self.assertEqual([key for key, count in letters.items() if count > 1], [])


if __name__ == "__main__":
    unittest.main()
