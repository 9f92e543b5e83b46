"""Renders SVG drawings into Windows pictures.

    render_pictures.py module FOLDER OUTPUT   a module's drawings, with OUTPUT/pictures.rc naming them
    render_pictures.py bitmap DRAWING FILE    one opaque 24-bit BMP file

The subfolder says what a drawing becomes, and the file name is the resource's name; a name such as 134_input is
resource number 134.

    bitmaps/  a 32-bit bitmap with premultiplied alpha, of the drawing's own size
    buttons/  the same, and its _GRAY, _PRESSED and _PRESSED_GRAY variants unless they are drawn too
    icons/    an icon of 16, 32 and 48 pixels
    cursors/  a cursor of 32 pixels; the root element's data-hotspot="x y" gives its tip
"""
import re
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PRESSED_BACKGROUND = (204, 228, 247)


def run(*command, feed=None):
    return subprocess.run(command, input=feed, stdout=subprocess.PIPE, check=True).stdout


def rasterise(drawing):
    png = run("rsvg-convert", drawing)
    width = struct.unpack_from(">I", png, 16)[0]
    return width, list(struct.iter_unpack("4B", run("convert", "png:-", "-depth", "8", "rgba:-", feed=png)))


def grey(pixel):
    red, green, blue, alpha = pixel
    level = (30 * red + 59 * green + 11 * blue) // 100
    return level, level, level, alpha * 2 // 5


def pressed(pixel):
    *colour, alpha = pixel
    return *((c * alpha + b * (255 - alpha)) // 255 for c, b in zip(colour, PRESSED_BACKGROUND)), 255


VARIANTS = {"_GRAY": grey, "_PRESSED": pressed, "_PRESSED_GRAY": lambda pixel: grey(pressed(pixel))}


def write_bitmap(file, width, pixels):
    rows = [pixels[start:start + width] for start in range(0, len(pixels), width)]
    bits = bytes(v for row in reversed(rows) for r, g, b, a in row for v in (b * a // 255, g * a // 255, r * a // 255, a))
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, 32, 0, len(bits), 0, 0, 0, 0)
    file.write_bytes(struct.pack("<2sIII", b"BM", 54 + len(bits), 0, 54) + header + bits)


def bitmap(drawing, output, variants=()):
    width, pixels = rasterise(drawing)
    made = {drawing.stem: pixels}
    for suffix in variants:
        if not drawing.with_stem(drawing.stem + suffix).exists():
            made[drawing.stem + suffix] = [VARIANTS[suffix](pixel) for pixel in pixels]
    for name, picture in made.items():
        write_bitmap(output / f"{name}.bmp", width, picture)
    return [("BITMAP", output / f"{name}.bmp") for name in made]


def button(drawing, output):
    if drawing.stem.endswith("_GRAY"):
        return bitmap(drawing, output)
    if drawing.stem.endswith("_PRESSED"):
        return bitmap(drawing, output, ["_GRAY"])
    drawn_pressed = drawing.with_stem(drawing.stem + "_PRESSED").exists()
    return bitmap(drawing, output, ["_GRAY"] if drawn_pressed else VARIANTS)


def png_of_size(drawing, output, size):
    file = output / f"{drawing.parent.name}-{drawing.stem}-{size}.png"
    file.write_bytes(run("convert", "png:-", "png32:-", feed=run("rsvg-convert", f"-w{size}", f"-h{size}", drawing)))
    return file


def icon(drawing, output):
    file = output / f"{drawing.stem}.ico"
    run("icotool", "-c", "-b", "32", "-o", file, *(png_of_size(drawing, output, size) for size in (16, 32, 48)))
    return [("ICON", file)]


def cursor(drawing, output):
    file = output / f"{drawing.stem}.cur"
    x, y = re.search(r'data-hotspot="(\d+) (\d+)"', drawing.read_text()).groups()
    run("icotool", "-c", "--cursor", "-b", "32", "-X", x, "-Y", y, "-o", file, png_of_size(drawing, output, 32))
    return [("CURSOR", file)]


KINDS = {"bitmaps": bitmap, "buttons": button, "icons": icon, "cursors": cursor}


def render_module(folder, output):
    output.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        made = pool.map(lambda drawing: KINDS[drawing.parent.name](drawing, output), sorted(folder.glob("*/*.svg")))
    lines = []
    for kind, file in (resource for resources in made for resource in resources):
        number = re.match(r"\d+", file.stem)
        # Some names, such as IDI_ERROR, are macros of Windows too.
        name = number[0] if number else f"#undef {file.stem}\n{file.stem}"
        lines.append(f'{name} {kind} "{file}"\n')
    (output / "pictures.rc").write_text("".join(lines))


def render_file(drawing, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    run("convert", "png:-", "-alpha", "off", "-type", "TrueColor", f"BMP3:{file}",
        feed=run("rsvg-convert", "-b", "white", drawing))


{"module": render_module, "bitmap": render_file}[sys.argv[1]](Path(sys.argv[2]), Path(sys.argv[3]))
