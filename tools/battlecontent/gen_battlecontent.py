#!/usr/bin/env python3
"""Writes the battlefield templates assets/Prefabs/Game/<Kind>.json (on the shared bases
assets/Prefabs/Game/_<Base>.json), the skeletons assets/Skeletons/<Kind>.skel.json and the kinds'
entries in assets/Prefabs/Game/PoolManager.json from the category tables of this folder: every
module that defines KINDS is one (see content.py for what a table defines).

Deterministic: the same tables give byte-identical files. Run from anywhere:
    python3 tools/battlecontent/gen_battlecontent.py          # writes
    python3 tools/battlecontent/gen_battlecontent.py --check  # lists stale files, exit 1 if any
"""

import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
GAME_DIR = os.path.join(ROOT, "assets", "Prefabs", "Game")
SKELETON_DIR = os.path.join(ROOT, "assets", "Skeletons")
POOL_FILE = os.path.join(GAME_DIR, "PoolManager.json")
NOT_TABLES = {"gen_battlecontent", "content"}
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from content import GAME  # noqa: E402


def dump(document):
    return json.dumps(document, indent=2, ensure_ascii=False) + "\n"


def categories():
    """Every module of this folder that defines KINDS, in file-name order."""
    names = sorted(f[:-3] for f in os.listdir(HERE) if f.endswith(".py") and f[:-3] not in NOT_TABLES)
    modules = [importlib.import_module(name) for name in names]
    return [module for module in modules if hasattr(module, "KINDS")]


def pool_document(tables):
    """PoolManager.json with every table's kinds listed once at their counts; entries of kinds no table
    names keep their place and count."""
    with open(POOL_FILE, encoding="utf-8") as f:
        pool = json.load(f)
    fields = pool["components"][0]["fields"]
    for table in tables:
        for list_name, entries in getattr(table, "POOL", {}).items():
            count_name = list_name.replace("List", "CntList").replace("Charcter", "Character")
            paths = fields.setdefault(list_name, [])
            counts = fields.setdefault(count_name, [])
            for kind, count in entries:
                path = GAME + kind
                if path in paths:
                    counts[paths.index(path)] = count
                else:
                    paths.append(path)
                    counts.append(count)
    return pool


def outputs():
    """Every file the tables describe, as (path, text), in a fixed order."""
    tables = categories()
    files, owners = {}, {}

    def put(path, document, owner):
        if path in files:
            raise SystemExit(f"{os.path.relpath(path, ROOT)} is written by both {owners[path]} and {owner}")
        files[path] = dump(document)
        owners[path] = owner

    for table in tables:
        for name, document in getattr(table, "BASES", {}).items():
            put(os.path.join(GAME_DIR, name + ".json"), document, table.CATEGORY)
        for kind in table.KINDS:
            put(os.path.join(GAME_DIR, kind.name + ".json"), kind.template(), table.CATEGORY)
            put(os.path.join(SKELETON_DIR, kind.name + ".skel.json"), kind.skeleton(), table.CATEGORY)
    files[POOL_FILE] = dump(pool_document(tables))
    return sorted(files.items())


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for path, text in outputs():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if check and stale:
        print("battle content is stale; run python3 tools/battlecontent/gen_battlecontent.py:")
        for path in stale:
            print("  " + path)
        return 1
    if not check:
        print(f"{len(stale)} file(s) written")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
