#!/usr/bin/env python3
"""Bakes the tunes to music/*.ogg and the effects to effects/*.wav, and writes index.json, which lists them."""

import argparse
import json
import os
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sound
from cache import Cache
from sound import COOKING, FLOAT, JINGLES, RATE, AudioError, clip_names, measure, perform, sox, written_seconds

# In dB below full scale. Music is levelled by its average, an effect by its loudest moment.
TUNE_LEVEL, JINGLE_LEVEL, EFFECT_LEVEL, COOKING_LEVEL, CEILING = -23, -20, -18, -27, -3
TRIM_TAIL = "reverse silence 1 0.005 -50d fade h 0.02 reverse".split()
STAND_IN = "click"
# A change to the baker makes the cached files stale too.
BAKER = Path(__file__).read_text(encoding="utf-8") + Path(sound.__file__).read_text(encoding="utf-8")


def fold(recording, seconds):
    """Cuts a recording at its last beat and lays what still rings there over its start, so that it loops."""
    tail, loop = recording.with_name("tail.wav"), recording.with_name("loop.wav")
    cut = f"{round(seconds * RATE)}s"
    sox(recording, tail, "trim", cut)
    sox("-m", "-v", 1, recording, "-v", 1, tail, loop, "trim", 0, cut)
    return loop


def trim(recording, *effects):
    trimmed = recording.with_name("trimmed.wav")
    sox(recording, trimmed, *effects, "norm", -6, *TRIM_TAIL)
    return trimmed


def make_music(name, abc, path):
    recording, midi = perform(abc, path.parent)
    if name in JINGLES:
        recording, level = trim(recording), JINGLE_LEVEL
    else:
        recording, level = fold(recording, written_seconds(midi)), TUNE_LEVEL
    levels = measure(recording)
    sox(recording, "-C", 4, path, "gain", min(level - levels.rms, CEILING - levels.peak))


def synthesise(rows, folder):
    """Mixes the rows of one recipe."""
    mix, inputs = folder / "mix.wav", []
    for row in rows.splitlines():
        starts, weight, *effects = row.split()
        for start in starts.split(","):
            layer = folder / f"layer{len(inputs)}.wav"
            sox("-r", RATE, "-n", *FLOAT, layer, *effects, "gain", float(weight) - 15, "pad", start, 0.02)
            inputs += ["-v", 1, layer]
    sox(*(["-m"] if len(inputs) > 3 else []), *inputs, mix)
    return mix


def make_effect(name, recipe, path):
    recording = perform(recipe, path.parent)[0] if recipe.startswith("X:") else synthesise(recipe, path.parent)
    recording = trim(recording, "remix", "-", "highpass", 50, "lowpass", 10000)
    levels, level = measure(recording), COOKING_LEVEL if name in COOKING else EFFECT_LEVEL
    sox(recording, "-b", 16, path, "gain", min(level - levels.loudest, CEILING - levels.peak))


def read_effects(source):
    """Every effect's recipe by name: its rows of recipes.txt, or its phrase of phrases.abc."""
    effects = {}
    for name, row in re.findall(r"^(\w+) +(.*)", (source / "recipes.txt").read_text(encoding="utf-8"), re.MULTILINE):
        effects[name] = effects.get(name, "") + row + "\n"
    for phrase in re.split(r"^(?=X:)", (source / "phrases.abc").read_text(encoding="utf-8"), flags=re.MULTILINE)[1:]:
        effects[re.search(r"^T: *(\w+)", phrase, re.MULTILINE)[1]] = phrase
    for name in clip_names(source):
        if name not in effects:
            print(f"{name} has no recipe, so it sounds like {STAND_IN}", file=sys.stderr)
            effects[name] = effects[STAND_IN]
    return effects


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for folder in ("source", "output", "cache"):
        parser.add_argument(folder, type=Path)
    arguments = parser.parse_args()
    cache = Cache(arguments.cache)

    def bake(file, recipe, make):
        target = arguments.output / file
        try:
            cache.provide(target, BAKER + file + recipe, lambda path: make(target.stem, recipe, path))
        except AudioError as error:
            raise AudioError(f"{file}: {error}") from None

    music = {path.stem: path.read_text(encoding="utf-8") for path in (arguments.source / "music").glob("*.abc")}
    effects = read_effects(arguments.source)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = [pool.submit(bake, f"music/{name}.ogg", abc, make_music) for name, abc in music.items()]
        jobs += [pool.submit(bake, f"effects/{name}.wav", recipe, make_effect) for name, recipe in effects.items()]
    for job in jobs:
        job.result()
    (arguments.output / "index.json").write_text(json.dumps({"music": sorted(music), "effects": sorted(effects)}))


if __name__ == "__main__":
    try:
        main()
    except AudioError as error:
        sys.exit(str(error))
