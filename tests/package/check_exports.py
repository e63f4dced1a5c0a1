"""Every function a host can call through the installed headers links: each non-inline
function (free or member) they declare is a defined, exported symbol of the shared library.
The headers are read as C++17, Qt 6's minimum, and name nothing of the framework inside the
library.

Usage: check_exports.py INCLUDE_DIR LIBRARY [HOST_SOURCE...]

INCLUDE_DIR holds Duoflip/*.h as installed; LIBRARY is libDuoflip.so. With HOST_SOURCEs, also
fails for each such public function that the hosts' sources do not call, so that its calls
stay a link test of all of them (a signal counts when the hosts connect to it). The declarations come
from clang's JSON dump of the headers' syntax tree, with the mangled name clang gives each;
what a host's compiler makes out of the headers itself (inline, constexpr, defaulted, deleted,
pure, template functions, and those with a body in the header) is left out.
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

# The namespace the headers declare their names in, and the framework's, which they must not name.
NAMESPACES = ("Korvane_Duoflip",)
FRAMEWORK = "Platform"
FUNCTION_KINDS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl"}
# Declarations whose members a host's compiler instantiates itself.
TEMPLATE_KINDS = {"ClassTemplateDecl", "FunctionTemplateDecl", "ClassTemplatePartialSpecializationDecl",
                  "TypeAliasTemplateDecl", "VarTemplateDecl"}


def qt_flags():
    out = subprocess.run(["pkg-config", "--cflags", "Qt6Widgets"], check=True, capture_output=True, text=True)
    return shlex.split(out.stdout)


def dumped_objects(text):
    """The JSON objects clang prints one after the other for a filtered dump."""
    decoder = json.JSONDecoder()
    i, objects = 0, []
    while True:
        while i < len(text) and text[i].isspace():
            i += 1
        if i >= len(text):
            return objects
        obj, i = decoder.raw_decode(text, i)
        objects.append(obj)


def namespace_dumps(source, include_dir):
    """The top-level declarations of our namespaces, as clang's JSON nodes."""
    nodes = []
    for name in NAMESPACES:
        command = ["clang++", "-std=c++17", "-fPIC", "-fsyntax-only", "-I", include_dir, *qt_flags(),
                   "-Xclang", "-ast-dump=json", "-Xclang", f"-ast-dump-filter={name}", source]
        out = subprocess.run(command, capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit(f"FAIL: clang could not read the installed headers:\n{out.stderr}")
        # The filter matches every name containing it; only the namespace itself counts.
        nodes += [n for n in dumped_objects(out.stdout) if n.get("kind") == "NamespaceDecl" and n.get("name") == name]
    return nodes


def made_by_the_host(node):
    """Whether a host's own compiler emits the function, so the library need not export it."""
    inner_kinds = {child.get("kind") for child in node.get("inner", [])}
    return (node.get("isImplicit") or node.get("inline") or node.get("constexpr") or node.get("pure")
            or "explicitlyDefaulted" in node or node.get("explicitlyDeleted")
            or node.get("storageClass") == "static" and node["kind"] == "FunctionDecl"
            or "CompoundStmt" in inner_kinds or "mangledName" not in node)


def hidden(node):
    """Qt's Q_OBJECT declares moc's static dispatcher hidden in every class (on this platform
    by a macro that clang's reading of Qt's headers leaves empty); nothing outside calls it."""
    return node.get("name") == "qt_static_metacall"


def declared_functions(node, scope, found, in_class=False, access="public"):
    """(qualified name, mangled name, whether a member) of each function below node that the
    library must define."""
    kind = node.get("kind")
    if kind in TEMPLATE_KINDS or kind == "NamespaceDecl" and not node.get("name"):
        return
    if kind in FUNCTION_KINDS:
        if not made_by_the_host(node) and not hidden(node):
            callable_by_host = access == "public" and not node.get("name", "").startswith(("qt_", "~", "operator")) \
                and node.get("name") != "metaObject"
            found.append((f"{scope}::{node.get('name')}", node["mangledName"], callable_by_host))
        return
    if kind in ("NamespaceDecl", "CXXRecordDecl"):
        scope = f"{scope}::{node.get('name')}" if scope else node.get("name", "")
        in_class = in_class or kind == "CXXRecordDecl"
        # A class's members are private until an access specifier says otherwise.
        access = "private" if node.get("tagUsed") == "class" else "public"
    for child in node.get("inner", []):
        if child.get("kind") == "AccessSpecDecl":
            access = child.get("access", access)
            continue
        declared_functions(child, scope, found, in_class, access)


def exported_symbols(library):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True, capture_output=True, text=True)
    return {line.split()[-1] for line in out.stdout.splitlines() if line.strip()}


def variants(mangled):
    """A constructor or destructor is exported as its complete-object or base-object symbol."""
    names = {mangled}
    for complete, base in (("C1E", "C2E"), ("D1E", "D2E")):
        if complete in mangled:
            names.add(mangled.replace(complete, base))
    return names


def main():
    include_dir, library = sys.argv[1], sys.argv[2]
    headers = sorted(h for h in os.listdir(os.path.join(include_dir, "Duoflip")) if h.endswith(".h"))
    if not headers:
        sys.exit(f"FAIL: no headers in {include_dir}/Duoflip")
    for h in headers:
        with open(os.path.join(include_dir, "Duoflip", h), encoding="utf-8") as f:
            if re.search(rf"\b{FRAMEWORK}\b", f.read()):
                sys.exit(f"FAIL: Duoflip/{h} names the framework ({FRAMEWORK})")
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as source:
        source.write("".join(f"#include <Duoflip/{h}>\n" for h in headers))
        source.flush()
        found = []
        for node in namespace_dumps(source.name, include_dir):
            declared_functions(node, "", found)
    if not found:
        sys.exit("FAIL: no function declarations found in the installed headers")
    symbols = exported_symbols(library)
    missing = sorted({name for name, mangled, _ in found if not variants(mangled) & symbols})
    print(f"{len(set(found))} declarations checked against {os.path.basename(library)}")
    if missing:
        sys.exit("FAIL: declared in the installed headers but not exported:\n  " + "\n  ".join(missing))
    print("every declared function is exported")
    if len(sys.argv) > 3:
        host = ""
        for path in sys.argv[3:]:
            with open(path, encoding="utf-8") as f:
                host += f.read()
        public = {name for name, _, callable_by_host in found if callable_by_host}
        uncalled = sorted(n for n in public if not re.search(rf"\b{n.rsplit('::', 1)[-1]}\(|::{n.rsplit('::', 1)[-1]}\b", host))
        if uncalled:
            sys.exit(f"FAIL: {' '.join(sys.argv[3:])} call none of:\n  " + "\n  ".join(uncalled))
        print(f"the host calls all {len(public)} public functions")


if __name__ == "__main__":
    main()
