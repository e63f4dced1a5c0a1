"""The demo's stored layout as text, the switches it stores, and the form tool's pictures of it."""
import os
import re
import subprocess
import tempfile

from PIL import Image

LAYOUT = os.path.join(os.path.dirname(__file__), "..", "..", "demo", "Main.dfm.txt")


def form_tool(demo):
    """The form tool built beside the demo binary."""
    return os.path.join(os.path.dirname(os.path.dirname(demo)), "tools", "duoflip-form", "duoflip-form")


def read_layout():
    with open(LAYOUT, encoding="latin-1") as f:
        return f.read()


def render(tool, layout_text, scale=1):
    """The form tool's picture of a layout given as text, at a device pixel ratio."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "layout.txt")
        target = os.path.join(folder, "layout.png")
        with open(source, "w", encoding="latin-1") as f:
            f.write(layout_text)
        subprocess.run([tool, "render", "--scale", str(scale), source, target], check=True, timeout=60)
        return Image.open(target).convert("RGB")


def with_checked(layout_text, name, checked):
    """The layout with one switch's stored Checked changed."""
    pattern = re.compile(r"(object %s: \w+\n(?:    .*\n)*?    Checked = )\w+" % re.escape(name))
    changed, count = pattern.subn(r"\g<1>" + ("True" if checked else "False"), layout_text)
    assert count == 1, name
    return changed


def stored_switches(layout_text):
    """Each switch the layout stores, by name: its bounds and the stored values that decide
    what it says and whether it takes input (the defaults where a value is not stored)."""
    switches = {}
    for name, body in re.findall(r"^  object (\w+): T\w*Duoflip\n((?:    .*\n)*?)  end\n", layout_text, re.M):
        values = dict(re.findall(r"^    (\w+) = (.*)$", body, re.M))
        text = lambda key, default: values[key][1:-1] if key in values else default  # noqa: E731
        switches[name] = {
            "bounds": tuple(int(values[k]) for k in ("Left", "Top", "Width", "Height")),
            "checked": values.get("Checked") == "True",
            "enabled": values.get("Enabled", "True") == "True",
            "on_text": text("OnText", "ON"),
            "off_text": text("OffText", "OFF"),
            "stored": values,
        }
    return switches
