"""Reads the art sheets under assets/art and turns each picture into an SVG of its own.

docs/art.md describes the sheet format.
"""

import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

# Every shape inherits the house outline unless it says otherwise.
HOUSE_STYLE = 'stroke="#4a2616" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
NAMED_GRADIENT = re.compile(r"([vhr])((?:-[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?){2,})")
GRADIENT_TAGS = {"v": ("linearGradient", ' x2="0" y2="1"'), "h": ("linearGradient", ""), "r": ("radialGradient", "")}
PALETTE = "palette"


class ArtError(Exception):
    pass


@dataclass
class Picture:
    name: str
    box: list  # left, top, width, height; (0, 0) is the pivot
    slice: list  # nine-slice borders: left, top, right, bottom; empty for an ordinary picture


def xml_id(name):
    return name.replace("/", ".")


def named_gradient(name):
    """The gradient that a name such as "v-ff7a66-de3f3a" spells out."""
    direction, colours = NAMED_GRADIENT.fullmatch(name).groups()
    colours = colours.strip("-").split("-")
    stops = "".join(
        f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="#{c[:6]}" '
        f'stop-opacity="{int(c[6:] or "ff", 16) / 255:.3f}"/>'
        for i, c in enumerate(colours)
    )
    tag, attributes = GRADIENT_TAGS[direction]
    return f'<{tag} id="{name}"{attributes}>{stops}</{tag}>'


class Library:
    """All sheets, with every id made global: "<sheet>/<id>"."""

    def __init__(self, root):
        self.pictures = {}
        self.elements = {}
        self._markup = {}
        for path in sorted(Path(root).rglob("*.svg")):
            self._read(path, path.relative_to(root).with_suffix("").as_posix())

    def _read(self, path, sheet):
        try:
            document = ET.fromstring(re.sub(r' xmlns="[^"]*"', "", path.read_text(encoding="utf-8")))
        except ET.ParseError as error:
            raise ArtError(f"{path}: {error}") from None
        for element in document.iter():
            if "id" not in element.attrib:
                continue
            name = f"{sheet}/{element.get('id')}"
            if name in self.elements:
                raise ArtError(f"{path}: the id {element.get('id')} is used twice")
            self.elements[name] = element
            if "data-box" in element.attrib:
                box = [float(n) for n in element.get("data-box").split()]
                borders = [float(n) for n in element.get("data-slice", "").split()]
                if len(box) != 4 or len(borders) not in (0, 4):
                    raise ArtError(f"{name}: data-box and data-slice take four numbers")
                self.pictures[name] = Picture(name, box, borders)

    def _resolve(self, reference, user):
        sheet, _, local = reference.rpartition("#")
        if NAMED_GRADIENT.fullmatch(local):
            return local
        for candidate in [sheet] if sheet else [user.rpartition("/")[0], PALETTE]:
            if f"{candidate}/{local}" in self.elements:
                return f"{candidate}/{local}"
        raise ArtError(f"{user}: nothing is called {reference}")

    def _linked(self, name):
        """An element's markup with its references made global, and the names it refers to."""
        if name not in self.elements:
            return named_gradient(name), []
        if name not in self._markup:
            needs = []

            def link(match):
                needs.append(self._resolve(match.group(2), name))
                return f"{match.group(1)}#{xml_id(needs[-1])}"

            markup = re.sub(r' id="[^"]*"', "", ET.tostring(self.elements[name], encoding="unicode")).strip()
            markup = re.sub(r"^<\w+", rf'\g<0> id="{xml_id(name)}"', markup)
            self._markup[name] = re.sub(r'(href="|url\()([\w/-]*#[\w-]+)', link, markup), needs
        return self._markup[name]

    def document(self, names, box, body):
        """A standalone SVG of `body`, which may <use> the pictures in `names`."""
        definitions, pending = {}, list(names)
        while pending:
            name = pending.pop()
            if name not in definitions:
                definitions[name], needs = self._linked(name)
                pending += needs
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" '
            f'width="{box[2]}" height="{box[3]}"><defs>{"".join(definitions.values())}</defs>{body}</svg>'
        )

    @staticmethod
    def use(name, transform=""):
        placed = f' transform="{transform}"' if transform else ""
        return f'<use href="#{xml_id(name)}" {HOUSE_STYLE}{placed}/>'

    def standalone(self, name):
        return self.document([name], self.pictures[name].box, self.use(name))
