"""Comparing two pictures of the same thing, with a tolerance, and keeping a diff on failure."""
import os
import tempfile

from PIL import Image, ImageChops


def difference(a, b, box=None):
    """(largest channel difference, number of differing pixels) inside box (or everywhere)."""
    if box:
        a, b = a.crop(box), b.crop(box)
    if a.size != b.size:
        return 255, a.size[0] * a.size[1]
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    largest = max(high for _, high in diff.getextrema())
    differing = sum(1 for p in diff.getdata() if p != (0, 0, 0))
    return largest, differing


def save_diff(a, b, name):
    """Writes both pictures and their difference next to each other; returns the path."""
    folder = os.environ.get("DUOFLIP_TEST_ARTIFACTS", tempfile.gettempdir())
    path = os.path.join(folder, f"{name}-diff.png")
    w, h = a.size
    sheet = Image.new("RGB", (w * 3, h))
    sheet.paste(a.convert("RGB"), (0, 0))
    sheet.paste(b.convert("RGB"), (w, 0))
    sheet.paste(ImageChops.difference(a.convert("RGB"), b.convert("RGB")).point(lambda v: min(255, v * 8)), (2 * w, 0))
    sheet.save(path)
    return path
