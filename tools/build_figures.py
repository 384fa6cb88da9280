"""Composes every figure's skin atlas ("Skins/" + id) and portrait ("Faces/face_" + id) from the drawn pieces.

The figures table (art/figures/figures.tsv) names, for each figure, its rig, its palette and one piece for each
part. Pieces live in art/figures/_pieces/PART.svg as groups `<g id="NAME">`, drawn in the humanoid rig's region
for that part; a giant figure gets them scaled into its own, larger regions. Face pieces are groups
"STYLE-EXPRESSION", one for each face of the rig.

A shape marked data-tone="ROLE" is drawn in the palette's base colour for that role, with a shadow along its
lower right, a highlight along its upper left and a dark outline of the same hue. Colours written "@ROLE",
"@ROLE_s" (shadow), "@ROLE_l" (light) and "@ROLE_o" (outline) take the palette's tones.
"""
import colorsys
import copy
import csv
import itertools
import json
import math
import re
import xml.etree.ElementTree as ET

from pipeline import ASSETS, output_folder, rasterize

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
FIGURES = ASSETS / "art" / "figures"
PIECES = FIGURES / "_pieces"
RIGS = ASSETS / "rigs"
REFERENCE_RIG = "humanoid"
PORTRAIT_SIZE = 192
# The portrait's side, in widths of the head region: the head and hair fill it, the shoulders show below.
PORTRAIT_ZOOM = 1.2
# The parts of a portrait, back to front: head and shoulders, no weapon.
PORTRAIT_SLOTS = ["hair_back", "cape", "body", "head", "face", "hair_front", "headgear"]
# Columns of the figures table that fill two slots, and slots drawn a little darker because they are farther.
PAIRED = {"legs": ["leg_back", "leg_front"], "arms": ["arm_back", "arm_front"]}
FAR_SLOTS = {"leg_back", "arm_back"}
LIGHT = (-1.0, -1.3)  # where the light comes from, as a shift in region pixels for each unit of depth


def tones(hex_colour):
    """Base, shadow, light and outline of one palette colour."""
    red, green, blue = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    hue, lightness, saturation = colorsys.rgb_to_hls(red, green, blue)

    def towards(target, share):
        gap = (target - hue + 0.5) % 1 - 0.5
        return (hue + gap * share) % 1

    def make(h, l, s):
        r, g, b = colorsys.hls_to_rgb(h, max(0, min(1, l)), max(0, min(1, s)))
        return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))

    return {
        "": make(hue, lightness, saturation),
        "_s": make(towards(0.72, 0.12), lightness * 0.74, saturation * 1.08),
        "_l": make(towards(0.14, 0.12), lightness + (1 - lightness) * 0.42, saturation),
        "_o": make(towards(0.72, 0.08), lightness * 0.3, min(1, saturation * 1.2 + 0.1)),
    }


def read_table(name):
    with open(FIGURES / name, encoding="utf-8") as table:
        rows = csv.DictReader((line for line in table if not line.startswith("#")), delimiter="\t")
        return [{key: value.strip() for key, value in row.items()} for row in rows]


def palette_colours(palette):
    colours = {}
    for role, value in palette.items():
        if role != "name":
            colours.update({role + suffix: tone for suffix, tone in tones(value).items()})
    return colours


class Library:
    """The pieces of every part, with their shading worked out, ready to be coloured by a palette."""

    def __init__(self):
        self.parts = {}
        for path in PIECES.glob("*.svg"):
            root = ET.parse(path).getroot()
            box = [float(v) for v in root.get("viewBox").split()]
            groups = {group.get("id"): group for group in root.iter(f"{{{SVG}}}g") if group.get("id")}
            self.parts[path.stem] = (box[2], box[3], groups)
        self.ids = itertools.count()

    def size(self, part):
        return self.parts[part][:2]

    def has(self, part, name):
        return part in self.parts and name in self.parts[part][2]

    def piece(self, part, name):
        """The SVG text of one piece, with unique ids and its colours still named by role."""
        if not self.has(part, name):
            raise SystemExit(f"no piece \"{name}\" among the {part} pieces")
        group = copy.deepcopy(self.parts[part][2][name])
        del group.attrib["id"]
        self.shade(group)
        return ET.tostring(group, encoding="unicode")

    def shade(self, element):
        for index, child in enumerate(list(element)):
            role = child.get("data-tone")
            if role is None:
                self.shade(child)
                continue
            element.remove(child)
            element.insert(index, self.toned(child, role))

    def toned(self, shape, role):
        """Base, shadow crescent, highlight crescent and outline of one shape."""
        depth = float(shape.attrib.pop("data-depth", "4"))
        width = shape.attrib.pop("data-stroke", "3")
        del shape.attrib["data-tone"]
        for key in ("fill", "stroke", "stroke-width"):
            shape.attrib.pop(key, None)
        number = next(self.ids)
        clip, shadow, light = (f"{kind}{number}" for kind in ("c", "s", "l"))
        outer = ET.Element(f"{{{SVG}}}g")
        definitions = ET.SubElement(outer, f"{{{SVG}}}defs")
        ET.SubElement(definitions, f"{{{SVG}}}clipPath", id=clip).append(copy.deepcopy(shape))
        for mask_id, shift in ((shadow, -depth), (light, depth * 0.6)):
            mask = ET.SubElement(definitions, f"{{{SVG}}}mask", id=mask_id, maskUnits="userSpaceOnUse",
                                 x="-2000", y="-2000", width="4000", height="4000")
            ET.SubElement(mask, f"{{{SVG}}}rect", x="-2000", y="-2000", width="4000", height="4000", fill="#fff")
            hole = copy.deepcopy(shape)
            hole.set("fill", "#000")
            hole.set("transform", f"translate({LIGHT[0] * shift:.2f},{LIGHT[1] * shift:.2f}) "
                     + hole.get("transform", ""))
            mask.append(hole)
        inside = ET.SubElement(outer, f"{{{SVG}}}g", {"clip-path": f"url(#{clip})"})
        for fill, mask in ((f"@{role}", None), (f"@{role}_s", shadow), (f"@{role}_l", light)):
            layer = copy.deepcopy(shape)
            layer.set("fill", fill)
            layer.set("stroke", "none")
            if mask:
                holder = ET.SubElement(inside, f"{{{SVG}}}g", mask=f"url(#{mask})")
                holder.append(layer)
            else:
                inside.append(layer)
        line = copy.deepcopy(shape)
        line.attrib.update({"fill": "none", "stroke": f"@{role}_o", "stroke-width": width,
                            "stroke-linejoin": "round", "stroke-linecap": "round"})
        outer.append(line)
        return outer


def coloured(text, colours, figure):
    def replace(match):
        if match.group(1) not in colours:
            raise SystemExit(f"{figure}: the palette has no colour \"{match.group(1)}\"")
        return colours[match.group(1)]

    return re.sub(r"@([a-z]+(?:_[slo])?)", replace, text)


def slot_pieces(figure, rig):
    """{attachment name: (part, piece name)} for one figure."""
    chosen = {}
    for slot in rig["slots"]:
        name = slot["name"]
        column = next((column for column, slots in PAIRED.items() if name in slots), name)
        piece = figure[column]
        if piece in ("", "-"):
            continue
        if name == "face":
            for attachment in rig["attachments"]:
                if attachment.startswith("face_"):
                    chosen[attachment] = ("face", f"{piece}-{attachment[5:]}")
        else:
            chosen[slot["attachment"]] = (column if column in PAIRED else name, piece)
    return chosen


def fitted(library, part, piece, width, height, far=False):
    """A piece drawn into a box of the given size, scaled from its reference size and centred."""
    reference_width, reference_height = library.size(part)
    scale = min(width / reference_width, height / reference_height)
    dx, dy = (width - reference_width * scale) / 2, (height - reference_height * scale) / 2
    content = library.piece(part, piece)
    if far:
        content = f'<g filter="url(#far)">{content}</g>'
    return (f'<svg width="{width}" height="{height}" viewBox="0 0 {width} {height}" overflow="hidden">'
            f'<g transform="translate({dx:.2f},{dy:.2f}) scale({scale:.4f})">{content}</g></svg>')


# The filter's region is set in the piece's own units and spans the whole box: by default it would be the
# shapes' bounding box, which leaves out the width of their strokes, so that a far limb drawn as a thick
# stroke (a tentacle, a bone) was cut to a sliver or lost.
FAR_FILTER = ('<filter id="far" filterUnits="userSpaceOnUse" x="-512" y="-512" width="1536" height="1536">'
              '<feColorMatrix type="matrix" values="0.8 0 0 0 0 0 0.8 0 0 0 0 0 0.86 0 0 '
              '0 0 0 1 0"/></filter>')


def atlas(library, figure, rig):
    width, height = rig["atlas"]
    parts = []
    far_attachments = {slot["attachment"] for slot in rig["slots"] if slot["name"] in FAR_SLOTS}
    for attachment, (part, piece) in slot_pieces(figure, rig).items():
        x, y, w, h = rig["attachments"][attachment]["region"]
        parts.append(f'<g transform="translate({x},{y})">'
                     f'{fitted(library, part, piece, w, h, attachment in far_attachments)}</g>')
    return (f'<svg xmlns="{SVG}" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{FAR_FILTER}</defs>{"".join(parts)}</svg>')


def local(x, y, degrees):
    radians = math.radians(degrees)
    c, s = math.cos(radians), math.sin(radians)
    return (c, s, -s, c, x, y)


def then(outer, inner):
    a, b, c, d, e, f = outer
    p, q, r, s, t, u = inner
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def setup_pose(rig):
    """Each bone's placement in figure space when no clip plays."""
    world = {}
    for bone in rig["bones"]:
        placed = local(bone.get("x", 0), bone.get("y", 0), bone.get("rotation", 0))
        world[bone["name"]] = then(world[bone["parent"]], placed) if "parent" in bone else placed
    return world


def portrait(library, figure, rig, colours):
    """Head and shoulders in the figure's setup pose, on a soft ground of its own accent colour."""
    world = setup_pose(rig)
    head = world["head"]
    centre_x, centre_y = head[4], head[5] + rig["attachments"]["head"]["y"] * 0.92
    span = rig["attachments"]["head"]["region"][2] * PORTRAIT_ZOOM
    left, top = centre_x - span / 2, centre_y + span / 2
    chosen = slot_pieces(figure, rig)
    layers = []
    for slot in rig["slots"]:
        name = slot["name"]
        attachment = "face_default" if name == "face" else slot["attachment"]
        if name not in PORTRAIT_SLOTS or attachment not in chosen:
            continue
        placed = rig["attachments"][attachment]
        x, y, w, h = placed["region"]
        matrix = then(then(world[slot["bone"]], local(placed["x"], placed["y"], placed.get("rotation", 0))),
                      (1, 0, 0, -1, -w / 2, h / 2))
        # Figure space has y up; the picture has y down from its top-left corner.
        a, b, c, d, e, f = then((1, 0, 0, -1, -left, top), matrix)
        part, piece = chosen[attachment]
        layers.append(f'<g transform="matrix({a:.4f},{b:.4f},{c:.4f},{d:.4f},{e:.2f},{f:.2f})">'
                      f'{fitted(library, part, piece, w, h)}</g>')
    ground = ('<radialGradient id="ground" cx="50%" cy="42%" r="70%">'
              '<stop offset="0" stop-color="@accent_l"/><stop offset="0.7" stop-color="@accent"/>'
              '<stop offset="1" stop-color="@accent_s"/></radialGradient>')
    return (f'<svg xmlns="{SVG}" width="{PORTRAIT_SIZE}" height="{PORTRAIT_SIZE}" viewBox="0 0 {span} {span}">'
            f'<defs>{FAR_FILTER}{ground}</defs><rect width="{span}" height="{span}" fill="url(#ground)"/>'
            f'{"".join(layers)}</svg>')


def main():
    library = Library()
    rigs = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in RIGS.glob("*.json")}
    palettes = {row["name"]: palette_colours(row) for row in read_table("palettes.tsv")}
    pictures = {}
    for figure in read_table("figures.tsv"):
        identifier = figure["id"]
        if figure["palette"] not in palettes:
            raise SystemExit(f"{identifier}: no palette \"{figure['palette']}\"")
        colours = palettes[figure["palette"]]
        rig = rigs[figure["rig"]]
        pictures[output_folder() / "Skins" / f"{identifier}.png"] = coloured(
            atlas(library, figure, rig), colours, identifier)
        pictures[output_folder() / "Faces" / f"face_{identifier}.png"] = coloured(
            portrait(library, figure, rig, colours), colours, identifier)
    rasterize(pictures)


if __name__ == "__main__":
    main()
