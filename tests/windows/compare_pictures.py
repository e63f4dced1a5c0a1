"""The Windows build draws what the native build draws: the form tool of each renders the same
layouts (the demo's window, and the switches drawn by the style beside the classic ones) with
their captions left empty, at device pixel ratios 1 and 2, and the pictures must agree pixel
for pixel. With the captions in the same font file, each build's font engine (fontconfig's
settings on Linux, Qt's own FreeType settings on Windows' offscreen platform) rasterises the
glyphs its way: the pictures may differ there, and nowhere else.

usage: compare_pictures.py NATIVE_FORM_TOOL WINE_RUN DLL_DIRS WINDOWS_FORM_TOOL FONT_DIR"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops

NATIVE_TOOL, WINE_RUN, DLL_DIRS, WINDOWS_TOOL, FONT_DIR = sys.argv[1:6]
del sys.argv[1:6]
SOURCE = os.path.join(os.path.dirname(__file__), "..", "..")
LAYOUTS = {"demo": os.path.join(SOURCE, "demo", "Main.dfm.txt"),
           "themed": os.path.join(SOURCE, "examples", "themed.dfm.txt")}


def without_captions(layout):
    """The layout with every switch's captions stored empty."""
    layout = re.sub(r"^    (On|Off)Text = .*\n", "", layout, flags=re.M)
    return re.sub(r"^(  object \w+: T\w*Duoflip\n)", r"\1    OnText = ''\n    OffText = ''\n", layout, flags=re.M)


def render(command, layout, folder, name, scale):
    source = os.path.join(folder, name + ".txt")
    target = os.path.join(folder, name + ".png")
    with open(source, "w", encoding="latin-1") as f:
        f.write(layout)
    subprocess.run([*command, "render", "--scale", str(scale), source, target], check=True, timeout=300,
                   env=dict(os.environ, QT_QPA_FONTDIR=FONT_DIR))
    return Image.open(target).convert("RGB")


def differing(a, b):
    if a.size != b.size:
        return a.size[0] * a.size[1]
    return sum(1 for p in ImageChops.difference(a, b).getdata() if p != (0, 0, 0))


class WindowsPictures(unittest.TestCase):
    def pictures(self, layout, name, scale):
        with tempfile.TemporaryDirectory() as folder:
            native = render([NATIVE_TOOL], layout, folder, name + "-native", scale)
            windows = render([WINE_RUN, DLL_DIRS, WINDOWS_TOOL], layout, folder, name + "-windows", scale)
        return native, windows

    def test_pictures_without_text_are_the_native_ones(self):
        for name, path in LAYOUTS.items():
            with open(path, encoding="latin-1") as f:
                layout = without_captions(f.read())
            for scale in (1, 2):
                with self.subTest(layout=name, scale=scale):
                    native, windows = self.pictures(layout, name, scale)
                    self.assertEqual(native.size, windows.size)
                    self.assertEqual(differing(native, windows), 0,
                                     f"{name} at {scale}: the Windows build draws other pixels")

    def test_captions_are_all_that_differs(self):
        """With the captions in the same font file, the builds differ only where one of them
        draws a caption: the glyphs' own pixels, which each font engine rasterises its way."""
        with open(LAYOUTS["demo"], encoding="latin-1") as f:
            layout = f.read().replace("'Tahoma'", "'DejaVu Sans'")
        native, windows = self.pictures(layout, "demo", 1)
        native_bare, windows_bare = self.pictures(without_captions(layout), "bare", 1)
        self.assertEqual(native.size, windows.size)
        text = [a != b or c != d for a, b, c, d in zip(native.getdata(), native_bare.getdata(),
                                                           windows.getdata(), windows_bare.getdata())]
        differ = [a != b for a, b in zip(native.getdata(), windows.getdata())]
        outside = sum(1 for d, t in zip(differ, text) if d and not t)
        self.assertEqual(outside, 0, "pixels differ where neither build draws a caption")
        print(f"with captions: {sum(differ)} of {len(differ)} pixels differ, all in captions", file=sys.stderr)

if __name__ == "__main__":
    unittest.main()
