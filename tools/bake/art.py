#!/usr/bin/env python3
"""Bakes every picture to a PNG and writes index.json, which gives each picture's box."""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from cache import Cache
from sheets import ArtError, Library

# Props are baked at twice the canvas's density so that they stay sharp on dense screens. Backdrops are soft
# by design and would cost four times the memory.
BACKDROP_AREA = 600_000


def bake(library, name, output, cache):
    box = library.pictures[name].box
    zoom = "1" if box[2] * box[3] >= BACKDROP_AREA else "2"
    svg = library.standalone(name)

    def render(path):
        if subprocess.run(["rsvg-convert", "--zoom", zoom, "--output", path], input=svg.encode()).returncode:
            raise ArtError(f"{name}: rsvg-convert failed")

    cache.provide(output / f"{name}.png", zoom + svg, render)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for folder in ("source", "output", "cache"):
        parser.add_argument(folder, type=Path)
    arguments = parser.parse_args()

    library, cache = Library(arguments.source), Cache(arguments.cache)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: bake(library, name, arguments.output, cache), library.pictures))
    index = {picture.name: picture.box + picture.slice for picture in library.pictures.values()}
    arguments.output.mkdir(parents=True, exist_ok=True)
    (arguments.output / "index.json").write_text(json.dumps(index, separators=(",", ":")))


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))
