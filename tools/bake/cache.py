"""A store of baked files named by what they were made from, shared by all build folders."""

import hashlib
import os
import shutil
import tempfile
from pathlib import Path


class Cache:
    def __init__(self, folder):
        self.folder = Path(os.environ.get("DRAVOLA_BAKE_CACHE", folder))
        self.folder.mkdir(parents=True, exist_ok=True)

    def provide(self, target, recipe, make):
        """Puts at `target` the file that `make(path)` writes, calling it only for a `recipe` not seen before."""
        stored = self.folder / (hashlib.sha256(recipe.encode()).hexdigest() + target.suffix)
        if not stored.exists():
            with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                fresh = Path(scratch) / stored.name
                make(fresh)
                fresh.replace(stored)
        if target.exists() and target.samefile(stored):
            return
        target.parent.mkdir(parents=True, exist_ok=True)
        target.unlink(missing_ok=True)
        try:
            os.link(stored, target)
        except OSError:
            shutil.copyfile(stored, target)
