"""Draws every battle map from its place file in assets/art/maps/: four layers (sky, far, middle, ground) for
each variation, as maps/PLACE/LAYER_VV. A variation sets the hour (day, dusk, night) and the props.

Layers are wider than the screen by their share of the camera's travel; the ground meets the field's depth 0
at 80% of the height, where the fighters stand.

A place file holds: "map" (the scene's place name), "sky" (top, middle and horizon colours for each hour),
"skyFeatures" ("indoor", "eclipse", "aurora", "lightning"), "clouds", "far" (a skyline kind and its colour),
"middle" (the shapes of the two rows behind the field, their colours and spacing), "ground" (colours, style and
marks), and "props": one entry for each variation, naming what stands behind the field and on it. "hours"
gives the hour of each variation when it is not day, dusk and night."""
import json
import math
import random

from pipeline import ASSETS, output_folder, rasterize

HEIGHT = 1080
PIXEL_SCALE = 0.75  # the pictures are drawn at this share of 1080 lines and stretched by the renderer
# Width of each layer, in screen widths at 16:9; the view that draws them uses the same shares.
LAYERS = {"sky": 1.1, "far": 1.2, "middle": 1.4, "ground": 1.7}
HORIZON = 640  # where the ground layer's plain begins
FIELD = 864  # the line where depth 0 meets the ground
HOURS = ("day", "dusk", "night")
OUTLINE_DARKEN = 0.45


# --- Colour -------------------------------------------------------------------------------------------------

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexed(values):
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in values)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexed(x + (y - x) * t for x, y in zip(a, b))


def shade(colour, factor):
    return hexed(v * factor for v in rgb(colour))


# How each hour changes a surface: a tint mixed in, and how much light is left.
HOUR_LIGHT = {"day": ("#FFF6E0", 0.0, 1.0), "dusk": ("#FF8A5C", 0.22, 0.86), "night": ("#24306A", 0.5, 0.62)}


def lit(colour, hour, haze=None, haze_amount=0.0):
    tint, amount, light = HOUR_LIGHT[hour]
    colour = shade(mix(colour, tint, amount), light)
    return mix(colour, haze, haze_amount) if haze else colour


def outline(colour):
    return shade(colour, OUTLINE_DARKEN)


# --- Drawing helpers ----------------------------------------------------------------------------------------

class Canvas:
    """One layer's SVG: its width in 1080-line units, gradients, and the shapes drawn in order."""

    def __init__(self, width):
        self.width = width
        self.defs = []
        self.body = []
        self.ids = 0

    def gradient(self, stops, vertical=True, radial=False):
        self.ids += 1
        name = f"g{self.ids}"
        stop_text = "".join(
            f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in
            ((s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops))
        if radial:
            self.defs.append(f'<radialGradient id="{name}">{stop_text}</radialGradient>')
        else:
            end = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
            self.defs.append(f'<linearGradient id="{name}" x1="0" y1="0" {end}>{stop_text}</linearGradient>')
        return f"url(#{name})"

    def add(self, text):
        self.body.append(text)

    def glow(self, x, y, radius, colour, strength=0.8):
        fill = self.gradient([(0, colour, strength), (0.4, colour, strength * 0.35), (1, colour, 0)], radial=True)
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}"/>')

    def svg(self):
        w, h = self.width, HEIGHT
        pw, ph = round(w * PIXEL_SCALE), round(h * PIXEL_SCALE)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {w} {h}">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


def path(points, close=True):
    text = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return text + (" Z" if close else "")


def smooth(points, bottom, width):
    """A closed outline through the points with smooth bends, closed along the bottom."""
    text = f"M0,{bottom} L{points[0][0]:.1f},{points[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        text += f" C{mx:.1f},{y0:.1f} {mx:.1f},{y1:.1f} {x1:.1f},{y1:.1f}"
    return text + f" L{width},{bottom} Z"


def ridge(rng, width, base, height, step, jag=0.0):
    points, x = [], -step
    while x < width + step * 2:
        points.append((x, base - height * (0.45 + 0.55 * rng.random()) - (rng.random() * jag)))
        x += step * (0.7 + 0.6 * rng.random())
    return points


# --- Sky ----------------------------------------------------------------------------------------------------

def draw_sky(canvas, place, hour, rng):
    sky = place["sky"][hour]
    w = canvas.width
    canvas.add(f'<rect width="{w}" height="{HEIGHT}" fill="{canvas.gradient([(0, sky[0]), (0.62, sky[1]), (1, sky[2] if len(sky) > 2 else sky[1])])}"/>')
    features = place.get("skyFeatures", [])
    indoor = "indoor" in features
    if hour == "night" and not indoor:
        for _ in range(140):
            x, y = rng.uniform(0, w), rng.uniform(0, HEIGHT * 0.55) ** 1.0
            r = rng.choice((1.2, 1.6, 2.2, 3.0))
            canvas.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#FFFFFF" opacity="{rng.uniform(0.35, 0.95):.2f}"/>')
    if "eclipse" in features:
        cx, cy = w * 0.62, 230
        canvas.glow(cx, cy, 330, "#C78BFF" if hour != "day" else "#FFD27A", 0.8)
        canvas.add(f'<circle cx="{cx}" cy="{cy}" r="112" fill="#FFE9B0"/>')
        canvas.add(f'<circle cx="{cx + 26}" cy="{cy - 10}" r="106" fill="{shade(sky[0], 0.55)}"/>')
    elif not indoor:
        if hour == "day":
            canvas.glow(w * 0.7, 190, 260, "#FFF3C4", 0.9)
            canvas.add(f'<circle cx="{w * 0.7:.0f}" cy="190" r="62" fill="#FFF8DE"/>')
        elif hour == "dusk":
            canvas.glow(w * 0.3, 560, 420, "#FFB36B", 0.9)
            canvas.add(f'<circle cx="{w * 0.3:.0f}" cy="560" r="88" fill="#FFD690"/>')
        else:
            canvas.glow(w * 0.75, 170, 240, "#BFD4FF", 0.55)
            canvas.add(f'<circle cx="{w * 0.75:.0f}" cy="170" r="54" fill="#F2F4FF"/>'
                       f'<circle cx="{w * 0.75 + 22:.0f}" cy="158" r="48" fill="{sky[0]}" opacity="0.9"/>')
    if "aurora" in features and hour == "night":
        for i, colour in enumerate(("#5CF2C0", "#7FA8FF", "#C48BFF")):
            y = 180 + i * 60
            pts = [(x, y + 50 * math.sin(x / 260 + i)) for x in range(-100, int(w) + 200, 120)]
            canvas.add(f'<path d="{smooth(pts, y + 120, w)}" fill="{colour}" opacity="0.16"/>')
    if "lightning" in features:
        for bolt in range(2):
            x, y = w * (0.25 + 0.45 * bolt) + rng.uniform(-80, 80), 60
            pts = [(x, y)]
            while y < 520:
                x += rng.uniform(-45, 45)
                y += rng.uniform(40, 80)
                pts.append((x, y))
            canvas.glow(pts[0][0], 200, 260, "#B9D6FF", 0.35)
            canvas.add(f'<path d="{path(pts, False)}" stroke="#EAF3FF" stroke-width="5" fill="none" opacity="0.9"/>')
    if indoor:
        draw_vault_wall(canvas, place, hour, rng)
        return
    cloud = mix(sky[1], "#FFFFFF", 0.55 if hour == "day" else 0.2)
    for _ in range(place.get("clouds", 5)):
        cx, cy, s = rng.uniform(0, w), rng.uniform(90, 430), rng.uniform(0.7, 1.6)
        puffs = "".join(
            f'<ellipse cx="{cx + dx * s:.0f}" cy="{cy + dy * s:.0f}" rx="{rx * s:.0f}" ry="{ry * s:.0f}"/>'
            for dx, dy, rx, ry in ((0, 0, 120, 34), (-70, -18, 60, 40), (30, -34, 70, 48), (100, -10, 55, 32)))
        canvas.add(f'<g fill="{cloud}" opacity="{0.75 if hour == "day" else 0.45}">{puffs}</g>')


def draw_vault_wall(canvas, place, hour, rng):
    """An inside place: a back wall of arches lit by its lamps, instead of a sky."""
    w = canvas.width
    stone = lit(place["far"]["color"], "day" if hour == "day" else "dusk")
    canvas.add(f'<rect y="0" width="{w}" height="{HEIGHT}" fill="{canvas.gradient([(0, shade(stone, 0.45)), (1, stone)])}"/>')
    for x in range(0, int(w) + 300, 300):
        canvas.add(f'<path d="M{x + 40},{HORIZON} L{x + 40},300 A110,110 0 0 1 {x + 260},300 L{x + 260},{HORIZON} Z" '
                   f'fill="{shade(stone, 0.5)}" stroke="{outline(stone)}" stroke-width="6"/>')
        canvas.glow(x + 150, 420, 140, "#FFC45A", 0.5 if hour != "day" else 0.35)


# --- Far layer ----------------------------------------------------------------------------------------------

def far_hills(canvas, colour, rng, haze):
    w = canvas.width
    for i, (base, height, amount) in enumerate(((600, 170, 0.55), (650, 120, 0.3))):
        tone = mix(colour, haze, amount)
        canvas.add(f'<path d="{smooth(ridge(rng, w, base, height, 320), HEIGHT, w)}" fill="{tone}"/>')


def far_peaks(canvas, colour, rng, haze, snow="#F4F8FF"):
    w = canvas.width
    for base, height, amount in ((620, 380, 0.55), (660, 260, 0.28)):
        tone = mix(colour, haze, amount)
        x = -200
        while x < w + 200:
            pw, ph = rng.uniform(260, 420), height * rng.uniform(0.6, 1.0)
            top = (x + pw / 2, base - ph)
            canvas.add(f'<path d="{path([(x, base + 60), top, (x + pw, base + 60)])}" fill="{tone}"/>')
            cap = [(top[0] - pw * 0.16, top[1] + ph * 0.3), top, (top[0] + pw * 0.16, top[1] + ph * 0.3),
                   (top[0] + pw * 0.05, top[1] + ph * 0.24), (top[0] - pw * 0.04, top[1] + ph * 0.34)]
            canvas.add(f'<path d="{path(cap)}" fill="{mix(snow, haze, amount)}"/>')
            x += pw * rng.uniform(0.45, 0.75)
    canvas.add(f'<rect y="{HORIZON}" width="{w}" height="{HEIGHT - HORIZON}" fill="{mix(colour, haze, 0.3)}"/>')


def far_dunes(canvas, colour, rng, haze):
    w = canvas.width
    for base, height, amount in ((590, 110, 0.5), (640, 80, 0.25)):
        canvas.add(f'<path d="{smooth(ridge(rng, w, base, height, 420), HEIGHT, w)}" fill="{mix(colour, haze, amount)}"/>')
    tone = mix(shade(colour, 0.8), haze, 0.45)
    for x in (w * 0.18, w * 0.62):
        canvas.add(f'<path d="{path([(x - 170, 560), (x, 330), (x + 170, 560)])}" fill="{tone}"/>'
                   f'<path d="{path([(x, 330), (x + 170, 560), (x + 40, 560)])}" fill="{shade(tone, 0.85)}"/>')


def far_forest(canvas, colour, rng, haze):
    w = canvas.width
    for base, amount, size in ((560, 0.5, 1.3), (630, 0.25, 1.0)):
        tone = mix(colour, haze, amount)
        x = -40
        while x < w + 60:
            h = rng.uniform(150, 240) * size
            canvas.add(f'<path d="{path([(x - 38 * size, base + 30), (x, base - h), (x + 38 * size, base + 30)])}" fill="{tone}"/>')
            x += rng.uniform(28, 52) * size
        canvas.add(f'<rect y="{base + 20}" width="{w}" height="{HEIGHT}" fill="{tone}"/>')


def castle(canvas, x, base, scale, tone, window, rng):
    """A fortress of towers with pointed roofs and lit windows."""
    parts = []
    wall = f'<rect x="{x - 180 * scale:.0f}" y="{base - 120 * scale:.0f}" width="{360 * scale:.0f}" height="{120 * scale + 60:.0f}"/>'
    parts.append(wall)
    for dx, th, tw in ((-170, 230, 56), (-70, 300, 64), (40, 360, 72), (150, 250, 56)):
        tx = x + dx * scale
        top = base - th * scale
        parts.append(f'<rect x="{tx - tw * scale / 2:.0f}" y="{top:.0f}" width="{tw * scale:.0f}" height="{th * scale + 60:.0f}"/>')
        parts.append(f'<path d="{path([(tx - tw * scale * 0.65, top), (tx, top - tw * scale * 1.3), (tx + tw * scale * 0.65, top)])}"/>')
    canvas.add(f'<g fill="{tone}">{"".join(parts)}</g>')
    if window:
        for dx, th in ((-170, 230), (-70, 300), (40, 360), (150, 250)):
            for row in range(2):
                wx, wy = x + dx * scale, base - th * scale + (40 + row * 70) * scale
                canvas.add(f'<rect x="{wx - 6 * scale:.0f}" y="{wy:.0f}" width="{12 * scale:.0f}" height="{20 * scale:.0f}" rx="5" fill="{window}"/>')


def far_castle(canvas, colour, rng, haze, hour, place):
    far_hills(canvas, colour, rng, haze)
    window = None if hour == "day" else "#FFD66B"
    castle(canvas, canvas.width * place["far"].get("at", 0.55), 560, place["far"].get("scale", 1.0),
           mix(shade(colour, 0.75), haze, 0.4), window, rng)


def far_spires(canvas, colour, rng, haze, hour):
    w = canvas.width
    far_peaks(canvas, colour, rng, haze, snow=mix(colour, "#C9D6FF", 0.4))
    tone = mix(shade(colour, 0.6), haze, 0.3)
    for x in (w * 0.22, w * 0.5, w * 0.78):
        h = rng.uniform(380, 480)
        canvas.add(f'<path d="{path([(x - 40, 620), (x - 22, 620 - h), (x, 560 - h - 70), (x + 22, 620 - h), (x + 40, 620)])}" fill="{tone}"/>')
        canvas.glow(x, 560 - h - 60, 70, "#9FD0FF", 0.8 if hour != "day" else 0.5)


def far_volcano(canvas, colour, rng, haze, hour):
    w = canvas.width
    far_peaks(canvas, colour, rng, haze, snow=shade(colour, 0.7))
    x = w * 0.6
    tone = mix(shade(colour, 0.8), haze, 0.2)
    canvas.glow(x, 250, 320, "#FF6A2A", 0.7)
    canvas.add(f'<path d="{path([(x - 420, 640), (x - 80, 260), (x + 80, 260), (x + 420, 640)])}" fill="{tone}"/>')
    canvas.add(f'<path d="M{x - 80},260 Q{x - 30},340 {x - 50},420 Q{x},360 {x + 20},460 Q{x + 40},330 {x + 80},260 Z" fill="#FF8A2A"/>')
    for i in range(3):
        cx = x + rng.uniform(-60, 60)
        canvas.add(f'<ellipse cx="{cx:.0f}" cy="{200 - i * 70}" rx="{90 + i * 30}" ry="{40 + i * 10}" fill="#4A3A44" opacity="0.55"/>')


def far_colosseum(canvas, colour, rng, haze, hour):
    w = canvas.width
    tone = mix(colour, haze, 0.15)
    canvas.add(f'<rect y="300" width="{w}" height="{HEIGHT - 300}" fill="{tone}"/>'
               f'<rect y="290" width="{w}" height="22" fill="{shade(tone, 1.15)}"/>')
    for row, y in enumerate((330, 450)):
        for x in range(0, int(w) + 120, 120):
            canvas.add(f'<path d="M{x + 20},{y + 100} L{x + 20},{y + 40} A40,40 0 0 1 {x + 100},{y + 40} L{x + 100},{y + 100} Z" fill="{shade(tone, 0.55)}"/>')
            for k in range(3):
                cx, cy = x + 35 + k * 25 + rng.uniform(-5, 5), y + 80 + rng.uniform(-6, 6)
                crowd = rng.choice(("#EE5566", "#4FA8E8", "#FFD66B", "#63D68F", "#F6ECD4"))
                canvas.add(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="9" fill="{lit(crowd, hour)}"/>'
                           f'<rect x="{cx - 9:.0f}" y="{cy + 6:.0f}" width="18" height="16" rx="6" fill="{lit(crowd, hour)}"/>')
    for x in range(60, int(w), 360):
        canvas.add(f'<rect x="{x}" y="170" width="8" height="140" fill="{shade(tone, 0.6)}"/>'
                   f'<path d="M{x + 8},175 L{x + 90},195 L{x + 8},230 Z" fill="{lit(rng.choice(("#EE5566", "#4FA8E8", "#FFD66B")), hour)}"/>')
    # Lantern strings across the stands.
    for x in range(0, int(w), 480):
        canvas.add(f'<path d="M{x},260 Q{x + 240},340 {x + 480},260" stroke="{shade(tone, 0.5)}" stroke-width="3" fill="none"/>')
        for k in range(1, 8):
            t = k / 8
            lx, ly = x + 480 * t, 260 + 80 * 4 * t * (1 - t)
            if hour != "day":
                canvas.glow(lx, ly + 10, 26, "#FFC45A", 0.9)
            canvas.add(f'<ellipse cx="{lx:.0f}" cy="{ly + 12:.0f}" rx="9" ry="12" fill="#FFB84A"/>')


def far_clouds(canvas, colour, rng, haze, hour):
    """A sea of clouds below a high place."""
    w = canvas.width
    for base, amount in ((520, 0.5), (600, 0.2)):
        tone = mix(colour, haze, amount)
        shadow = shade(mix(colour, "#8A9AD0", 0.35), 0.92)
        canvas.add(f'<rect y="{base}" width="{w}" height="{HEIGHT - base}" fill="{shadow}"/>')
        # Billows along the top of the cloud sea, lit from above and shaded underneath.
        x = -60
        while x < w + 120:
            r = rng.uniform(50, 110)
            canvas.add(f'<circle cx="{x:.0f}" cy="{base + r * 0.3:.0f}" r="{r:.0f}" fill="{shadow}"/>'
                       f'<circle cx="{x - r * 0.12:.0f}" cy="{base + r * 0.18:.0f}" r="{r * 0.88:.0f}" fill="{tone}"/>')
            x += r * rng.uniform(1.1, 1.6)
    for x in (w * 0.15, w * 0.85):
        canvas.add(f'<path d="{path([(x - 60, 560), (x - 40, 250), (x, 200), (x + 40, 250), (x + 60, 560)])}" fill="{mix(shade(colour, 0.5), haze, 0.5)}"/>')


def far_none(canvas, colour, rng, haze, hour):
    pass


# --- Middle layer -------------------------------------------------------------------------------------------

def tree_round(x, base, s, leaf, trunk):
    edge = outline(leaf)
    return (f'<rect x="{x - 12 * s:.0f}" y="{base - 120 * s:.0f}" width="{24 * s:.0f}" height="{125 * s:.0f}" rx="6" fill="{trunk}" stroke="{outline(trunk)}" stroke-width="4"/>'
            f'<g fill="{leaf}" stroke="{edge}" stroke-width="5">'
            f'<circle cx="{x - 46 * s:.0f}" cy="{base - 150 * s:.0f}" r="{52 * s:.0f}"/><circle cx="{x + 48 * s:.0f}" cy="{base - 148 * s:.0f}" r="{50 * s:.0f}"/>'
            f'<circle cx="{x:.0f}" cy="{base - 200 * s:.0f}" r="{66 * s:.0f}"/></g>'
            f'<circle cx="{x - 18 * s:.0f}" cy="{base - 222 * s:.0f}" r="{26 * s:.0f}" fill="{mix(leaf, "#FFFFFF", 0.25)}" opacity="0.7"/>')


def tree_pine(x, base, s, leaf, trunk, snow=None):
    edge = outline(leaf)
    text = f'<rect x="{x - 9 * s:.0f}" y="{base - 50 * s:.0f}" width="{18 * s:.0f}" height="{55 * s:.0f}" fill="{trunk}"/>'
    for k, (y, half) in enumerate(((-40, 70), (-110, 56), (-175, 40))):
        pts = [(x - half * s, base + y * s), (x, base + (y - 110) * s), (x + half * s, base + y * s)]
        text += f'<path d="{path(pts)}" fill="{leaf}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
        if snow:
            cap = [(x - half * 0.5 * s, base + (y - 55) * s), (x, base + (y - 110) * s), (x + half * 0.5 * s, base + (y - 55) * s)]
            text += f'<path d="{path(cap)}" fill="{snow}"/>'
    return text


def tree_dead(x, base, s, wood, _trunk):
    edge = outline(wood)
    return (f'<path d="M{x - 14 * s:.0f},{base} L{x - 8 * s:.0f},{base - 150 * s:.0f} L{x - 60 * s:.0f},{base - 230 * s:.0f} '
            f'L{x - 2 * s:.0f},{base - 170 * s:.0f} L{x + 10 * s:.0f},{base - 260 * s:.0f} L{x + 18 * s:.0f},{base - 160 * s:.0f} '
            f'L{x + 70 * s:.0f},{base - 210 * s:.0f} L{x + 16 * s:.0f},{base - 120 * s:.0f} L{x + 14 * s:.0f},{base} Z" '
            f'fill="{wood}" stroke="{edge}" stroke-width="5" stroke-linejoin="round"/>')


def palm(x, base, s, leaf, trunk):
    text = f'<path d="M{x - 8 * s:.0f},{base} Q{x + 20 * s:.0f},{base - 120 * s:.0f} {x + 10 * s:.0f},{base - 230 * s:.0f}" stroke="{trunk}" stroke-width="{16 * s:.0f}" fill="none"/>'
    top = (x + 10 * s, base - 230 * s)
    for angle in (-160, -120, -60, -20, 20):
        a = math.radians(angle)
        ex, ey = top[0] + math.cos(a) * 110 * s, top[1] + math.sin(a) * 60 * s + 40 * s
        text += f'<path d="M{top[0]:.0f},{top[1]:.0f} Q{(top[0] + ex) / 2:.0f},{top[1] - 40 * s:.0f} {ex:.0f},{ey:.0f} Q{(top[0] + ex) / 2:.0f},{top[1] - 5 * s:.0f} {top[0]:.0f},{top[1]:.0f} Z" fill="{leaf}" stroke="{outline(leaf)}" stroke-width="3"/>'
    return text


def rock(x, base, s, stone, _other):
    pts = [(x - 70 * s, base), (x - 55 * s, base - 60 * s), (x - 10 * s, base - 95 * s), (x + 45 * s, base - 70 * s), (x + 75 * s, base)]
    light = [(x - 50 * s, base - 58 * s), (x - 10 * s, base - 90 * s), (x + 10 * s, base - 60 * s), (x - 30 * s, base - 40 * s)]
    return (f'<path d="{path(pts)}" fill="{stone}" stroke="{outline(stone)}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="{path(light)}" fill="{mix(stone, "#FFFFFF", 0.22)}"/>')


def column(x, base, s, stone, _other, broken=True):
    top = base - (180 if broken else 300) * s
    text = (f'<rect x="{x - 26 * s:.0f}" y="{top:.0f}" width="{52 * s:.0f}" height="{base - top:.0f}" fill="{stone}" stroke="{outline(stone)}" stroke-width="4"/>'
            f'<rect x="{x - 36 * s:.0f}" y="{base - 18 * s:.0f}" width="{72 * s:.0f}" height="{18 * s:.0f}" fill="{shade(stone, 0.85)}" stroke="{outline(stone)}" stroke-width="4"/>'
            f'<rect x="{x - 14 * s:.0f}" y="{top + 10:.0f}" width="{8 * s:.0f}" height="{base - top - 30:.0f}" fill="{mix(stone, "#FFFFFF", 0.25)}"/>')
    if broken:
        text += f'<path d="{path([(x - 26 * s, top), (x - 6 * s, top - 24 * s), (x + 8 * s, top - 6 * s), (x + 26 * s, top - 30 * s), (x + 26 * s, top)])}" fill="{stone}" stroke="{outline(stone)}" stroke-width="4"/>'
    else:
        text += f'<rect x="{x - 40 * s:.0f}" y="{top - 20 * s:.0f}" width="{80 * s:.0f}" height="{22 * s:.0f}" fill="{shade(stone, 0.9)}" stroke="{outline(stone)}" stroke-width="4"/>'
    return text


def pillar(x, base, s, stone, other):
    return column(x, base, s, stone, other, broken=False)


def crystal(x, base, s, colour, _other):
    text = ""
    for dx, h, lean in ((-30, 150, -12), (0, 220, 0), (32, 130, 14)):
        cx = x + dx * s
        pts = [(cx - 20 * s, base), (cx - 18 * s + lean * s, base - h * s * 0.8), (cx + lean * s, base - h * s), (cx + 18 * s + lean * s, base - h * s * 0.8), (cx + 20 * s, base)]
        text += f'<path d="{path(pts)}" fill="{colour}" stroke="{outline(colour)}" stroke-width="4" stroke-linejoin="round" opacity="0.95"/>'
        text += f'<path d="{path([(cx - 6 * s, base - 10 * s), (cx + lean * s, base - h * s), (cx + 6 * s, base - 20 * s)])}" fill="#FFFFFF" opacity="0.35"/>'
    return text


def reeds(x, base, s, leaf, _other):
    text = ""
    for k in range(7):
        dx = (k - 3) * 10 * s
        h = (90 + 30 * math.sin(k * 2.1)) * s
        text += f'<path d="M{x + dx:.0f},{base} Q{x + dx + 10 * s:.0f},{base - h / 2:.0f} {x + dx + (k - 3) * 6 * s:.0f},{base - h:.0f}" stroke="{leaf}" stroke-width="{5 * s:.1f}" fill="none"/>'
        if k % 2:
            text += f'<ellipse cx="{x + dx + (k - 3) * 6 * s:.0f}" cy="{base - h:.0f}" rx="{5 * s:.0f}" ry="{14 * s:.0f}" fill="{shade(leaf, 0.6)}"/>'
    return text


def chimney(x, base, s, stone, _other):
    return (f'<path d="{path([(x - 50 * s, base), (x - 34 * s, base - 260 * s), (x + 34 * s, base - 260 * s), (x + 50 * s, base)])}" fill="{stone}" stroke="{outline(stone)}" stroke-width="5"/>'
            f'<rect x="{x - 44 * s:.0f}" y="{base - 280 * s:.0f}" width="{88 * s:.0f}" height="{24 * s:.0f}" fill="{shade(stone, 0.8)}" stroke="{outline(stone)}" stroke-width="4"/>'
            f'<ellipse cx="{x:.0f}" cy="{base - 290 * s:.0f}" rx="{30 * s:.0f}" ry="{8 * s:.0f}" fill="#FF9A3A"/>')


def mushroom_big(x, base, s, cap, stem):
    return (f'<path d="M{x - 16 * s:.0f},{base} Q{x - 22 * s:.0f},{base - 90 * s:.0f} {x - 10 * s:.0f},{base - 130 * s:.0f} L{x + 12 * s:.0f},{base - 130 * s:.0f} Q{x + 24 * s:.0f},{base - 60 * s:.0f} {x + 18 * s:.0f},{base} Z" fill="{stem}" stroke="{outline(stem)}" stroke-width="4"/>'
            f'<path d="M{x - 90 * s:.0f},{base - 120 * s:.0f} Q{x:.0f},{base - 250 * s:.0f} {x + 90 * s:.0f},{base - 120 * s:.0f} Z" fill="{cap}" stroke="{outline(cap)}" stroke-width="5"/>'
            + "".join(f'<circle cx="{x + dx * s:.0f}" cy="{base - dy * s:.0f}" r="{r * s:.0f}" fill="#FFF4D8" opacity="0.85"/>' for dx, dy, r in ((-40, 145, 11), (8, 175, 14), (48, 140, 9))))


MIDDLE_SHAPES = {"round": tree_round, "pine": tree_pine, "dead": tree_dead, "palm": palm, "rock": rock,
                 "column": column, "pillar": pillar, "crystal": crystal, "reeds": reeds, "chimney": chimney,
                 "mushroom": mushroom_big}


# --- Props --------------------------------------------------------------------------------------------------

def prop_lantern(x, base, s, hour, colour):
    glow = 1.0 if hour == "night" else 0.7 if hour == "dusk" else 0.35
    wood = lit("#5A3A2A", hour)
    return (f'<rect x="{x - 5 * s:.0f}" y="{base - 170 * s:.0f}" width="{10 * s:.0f}" height="{170 * s:.0f}" fill="{wood}" stroke="{outline(wood)}" stroke-width="3"/>'
            f'<path d="M{x:.0f},{base - 165 * s:.0f} L{x + 40 * s:.0f},{base - 165 * s:.0f}" stroke="{wood}" stroke-width="{8 * s:.0f}"/>',
            (x + 38 * s, base - 140 * s, 90 * s, "#FFC45A", glow),
            f'<rect x="{x + 26 * s:.0f}" y="{base - 158 * s:.0f}" width="{24 * s:.0f}" height="{34 * s:.0f}" rx="{6 * s:.0f}" fill="#FFD66B" stroke="{outline("#E59A2B")}" stroke-width="3"/>')


def prop_torch(x, base, s, hour, colour):
    wood = lit("#4A3A3A", hour)
    return (f'<path d="{path([(x - 10 * s, base - 120 * s), (x + 10 * s, base - 120 * s), (x + 5 * s, base), (x - 5 * s, base)])}" fill="{wood}" stroke="{outline(wood)}" stroke-width="3"/>'
            f'<path d="M{x - 14 * s:.0f},{base - 120 * s:.0f} Q{x - 16 * s:.0f},{base - 160 * s:.0f} {x:.0f},{base - 185 * s:.0f} Q{x + 16 * s:.0f},{base - 160 * s:.0f} {x + 14 * s:.0f},{base - 120 * s:.0f} Z" fill="#FF9A3A"/>',
            (x, base - 145 * s, 110 * s, colour or "#FF9A3A", 0.9 if hour != "day" else 0.5),
            f'<path d="M{x - 7 * s:.0f},{base - 122 * s:.0f} Q{x:.0f},{base - 165 * s:.0f} {x + 7 * s:.0f},{base - 122 * s:.0f} Z" fill="#FFE9A0"/>')


def simple(body):
    def draw(x, base, s, hour, colour):
        return body(x, base, s, hour, colour), None, ""
    return draw


def body_barrel(x, base, s, hour, colour):
    wood = lit(colour or "#9A6A3A", hour)
    return (f'<rect x="{x - 30 * s:.0f}" y="{base - 80 * s:.0f}" width="{60 * s:.0f}" height="{80 * s:.0f}" rx="{14 * s:.0f}" fill="{wood}" stroke="{outline(wood)}" stroke-width="4"/>'
            + "".join(f'<rect x="{x - 31 * s:.0f}" y="{base - y * s:.0f}" width="{62 * s:.0f}" height="{7 * s:.0f}" fill="{lit("#5A5A6A", hour)}"/>' for y in (66, 20)))


def body_crate(x, base, s, hour, colour):
    wood = lit(colour or "#B07A44", hour)
    e = outline(wood)
    return (f'<rect x="{x - 38 * s:.0f}" y="{base - 70 * s:.0f}" width="{76 * s:.0f}" height="{70 * s:.0f}" fill="{wood}" stroke="{e}" stroke-width="4"/>'
            f'<path d="M{x - 38 * s:.0f},{base - 70 * s:.0f} L{x + 38 * s:.0f},{base:.0f} M{x + 38 * s:.0f},{base - 70 * s:.0f} L{x - 38 * s:.0f},{base:.0f}" stroke="{e}" stroke-width="4"/>')


def body_banner(x, base, s, hour, colour):
    cloth = lit(colour or "#EE5566", hour)
    pole = lit("#6A5040", hour)
    return (f'<rect x="{x - 4 * s:.0f}" y="{base - 240 * s:.0f}" width="{8 * s:.0f}" height="{240 * s:.0f}" fill="{pole}"/>'
            f'<path d="M{x + 4 * s:.0f},{base - 230 * s:.0f} L{x + 70 * s:.0f},{base - 230 * s:.0f} L{x + 70 * s:.0f},{base - 110 * s:.0f} L{x + 37 * s:.0f},{base - 130 * s:.0f} L{x + 4 * s:.0f},{base - 110 * s:.0f} Z" fill="{cloth}" stroke="{outline(cloth)}" stroke-width="4"/>'
            f'<circle cx="{x + 37 * s:.0f}" cy="{base - 185 * s:.0f}" r="{14 * s:.0f}" fill="{lit("#FFD66B", hour)}"/>'
            f'<circle cx="{x:.0f}" cy="{base - 244 * s:.0f}" r="{8 * s:.0f}" fill="{lit("#FFD66B", hour)}"/>')


def body_fence(x, base, s, hour, colour):
    wood = lit(colour or "#A87A4A", hour)
    posts = "".join(f'<rect x="{x + dx * s - 6 * s:.0f}" y="{base - 60 * s:.0f}" width="{12 * s:.0f}" height="{60 * s:.0f}" fill="{wood}" stroke="{outline(wood)}" stroke-width="3"/>' for dx in (-90, -30, 30, 90))
    rails = "".join(f'<rect x="{x - 100 * s:.0f}" y="{base - y * s:.0f}" width="{200 * s:.0f}" height="{9 * s:.0f}" fill="{wood}" stroke="{outline(wood)}" stroke-width="3"/>' for y in (50, 28))
    return posts + rails


def body_haystack(x, base, s, hour, colour):
    hay = lit(colour or "#E8C060", hour)
    return (f'<path d="M{x - 70 * s:.0f},{base} Q{x - 70 * s:.0f},{base - 110 * s:.0f} {x:.0f},{base - 120 * s:.0f} Q{x + 70 * s:.0f},{base - 110 * s:.0f} {x + 70 * s:.0f},{base} Z" fill="{hay}" stroke="{outline(hay)}" stroke-width="4"/>'
            + "".join(f'<path d="M{x + dx * s:.0f},{base - 20 * s:.0f} L{x + dx * s + 8 * s:.0f},{base - 80 * s:.0f}" stroke="{shade(hay, 0.8)}" stroke-width="3"/>' for dx in (-40, -10, 25)))


def body_windmill(x, base, s, hour, colour):
    wall = lit("#F0E2C4", hour)
    roof = lit(colour or "#C8543A", hour)
    hub = (x, base - 250 * s)
    blades = "".join(
        f'<path d="{path([hub, (hub[0] + math.cos(math.radians(a)) * 160 * s, hub[1] + math.sin(math.radians(a)) * 160 * s), (hub[0] + math.cos(math.radians(a + 14)) * 160 * s, hub[1] + math.sin(math.radians(a + 14)) * 160 * s)])}" fill="{lit("#F6ECD4", hour)}" stroke="{outline(wall)}" stroke-width="3"/>'
        for a in (20, 110, 200, 290))
    return (f'<path d="{path([(x - 60 * s, base), (x - 40 * s, base - 230 * s), (x + 40 * s, base - 230 * s), (x + 60 * s, base)])}" fill="{wall}" stroke="{outline(wall)}" stroke-width="4"/>'
            f'<path d="{path([(x - 52 * s, base - 226 * s), (x, base - 300 * s), (x + 52 * s, base - 226 * s)])}" fill="{roof}" stroke="{outline(roof)}" stroke-width="4"/>'
            f'<rect x="{x - 14 * s:.0f}" y="{base - 60 * s:.0f}" width="{28 * s:.0f}" height="{60 * s:.0f}" rx="{12 * s:.0f}" fill="{lit("#6A4A3A", hour)}"/>'
            + blades + f'<circle cx="{hub[0]:.0f}" cy="{hub[1]:.0f}" r="{12 * s:.0f}" fill="{lit("#6A4A3A", hour)}"/>')


def body_tent(x, base, s, hour, colour):
    cloth = lit(colour or "#E8D0A0", hour)
    return (f'<path d="{path([(x - 100 * s, base), (x, base - 150 * s), (x + 100 * s, base)])}" fill="{cloth}" stroke="{outline(cloth)}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{path([(x - 22 * s, base), (x, base - 110 * s), (x + 22 * s, base)])}" fill="{shade(cloth, 0.5)}"/>'
            f'<path d="M{x - 100 * s:.0f},{base - 10 * s:.0f} L{x + 100 * s:.0f},{base - 10 * s:.0f}" stroke="{lit("#C84A3A", hour)}" stroke-width="{8 * s:.0f}"/>')


def body_bones(x, base, s, hour, colour):
    bone = lit("#EFE6D0", hour)
    return (f'<path d="M{x - 60 * s:.0f},{base - 10 * s:.0f} Q{x:.0f},{base - 90 * s:.0f} {x + 60 * s:.0f},{base - 10 * s:.0f}" stroke="{bone}" stroke-width="{10 * s:.0f}" fill="none"/>'
            f'<ellipse cx="{x + 70 * s:.0f}" cy="{base - 22 * s:.0f}" rx="{26 * s:.0f}" ry="{20 * s:.0f}" fill="{bone}" stroke="{outline(bone)}" stroke-width="3"/>'
            f'<circle cx="{x + 64 * s:.0f}" cy="{base - 24 * s:.0f}" r="{5 * s:.0f}" fill="{outline(bone)}"/>')


def body_cactus(x, base, s, hour, colour):
    green = lit(colour or "#5FA05A", hour)
    e = outline(green)
    return (f'<rect x="{x - 16 * s:.0f}" y="{base - 150 * s:.0f}" width="{32 * s:.0f}" height="{150 * s:.0f}" rx="{16 * s:.0f}" fill="{green}" stroke="{e}" stroke-width="4"/>'
            f'<path d="M{x - 16 * s:.0f},{base - 70 * s:.0f} L{x - 44 * s:.0f},{base - 70 * s:.0f} L{x - 44 * s:.0f},{base - 120 * s:.0f}" stroke="{green}" stroke-width="{18 * s:.0f}" fill="none" stroke-linecap="round"/>'
            f'<path d="M{x + 16 * s:.0f},{base - 95 * s:.0f} L{x + 40 * s:.0f},{base - 95 * s:.0f} L{x + 40 * s:.0f},{base - 130 * s:.0f}" stroke="{green}" stroke-width="{16 * s:.0f}" fill="none" stroke-linecap="round"/>')


def body_urn(x, base, s, hour, colour):
    clay = lit(colour or "#C8784A", hour)
    return (f'<path d="M{x - 18 * s:.0f},{base - 90 * s:.0f} L{x + 18 * s:.0f},{base - 90 * s:.0f} Q{x + 50 * s:.0f},{base - 50 * s:.0f} {x + 22 * s:.0f},{base:.0f} L{x - 22 * s:.0f},{base:.0f} Q{x - 50 * s:.0f},{base - 50 * s:.0f} {x - 18 * s:.0f},{base - 90 * s:.0f} Z" fill="{clay}" stroke="{outline(clay)}" stroke-width="4"/>'
            f'<path d="M{x - 34 * s:.0f},{base - 50 * s:.0f} L{x + 34 * s:.0f},{base - 50 * s:.0f}" stroke="{lit("#3A6A8A", hour)}" stroke-width="{7 * s:.0f}"/>')


def body_chest(x, base, s, hour, colour):
    wood = lit("#8A4A2A", hour)
    gold = lit("#FFD66B", hour)
    return (f'<rect x="{x - 50 * s:.0f}" y="{base - 60 * s:.0f}" width="{100 * s:.0f}" height="{60 * s:.0f}" fill="{wood}" stroke="{outline(wood)}" stroke-width="4"/>'
            f'<path d="M{x - 50 * s:.0f},{base - 60 * s:.0f} Q{x:.0f},{base - 110 * s:.0f} {x + 50 * s:.0f},{base - 60 * s:.0f} Z" fill="{shade(wood, 1.15)}" stroke="{outline(wood)}" stroke-width="4"/>'
            f'<rect x="{x - 8 * s:.0f}" y="{base - 70 * s:.0f}" width="{16 * s:.0f}" height="{22 * s:.0f}" fill="{gold}"/>'
            + "".join(f'<rect x="{x + dx * s:.0f}" y="{base - 84 * s:.0f}" width="{8 * s:.0f}" height="{84 * s:.0f}" fill="{gold}"/>' for dx in (-40, 32)))


def body_gold(x, base, s, hour, colour):
    gold = lit("#FFC845", hour)
    coins = "".join(
        f'<ellipse cx="{x + dx * s:.0f}" cy="{base - dy * s:.0f}" rx="{16 * s:.0f}" ry="{8 * s:.0f}" fill="{gold}" stroke="{outline(gold)}" stroke-width="2"/>'
        for dx, dy in ((-50, 6), (-20, 8), (10, 6), (40, 8), (-35, 22), (-5, 24), (25, 22), (-20, 38), (10, 40), (-5, 54)))
    return f'<path d="M{x - 70 * s:.0f},{base} Q{x:.0f},{base - 120 * s:.0f} {x + 70 * s:.0f},{base} Z" fill="{shade(gold, 0.85)}"/>' + coins


def body_ice(x, base, s, hour, colour):
    return crystal(x, base, s * 0.6, lit(colour or "#9FE0FF", hour), None)


def body_obelisk(x, base, s, hour, colour):
    stone = lit("#5A6080", hour)
    rune = colour or "#7FD8FF"
    return (f'<path d="{path([(x - 30 * s, base), (x - 22 * s, base - 200 * s), (x, base - 240 * s), (x + 22 * s, base - 200 * s), (x + 30 * s, base)])}" fill="{stone}" stroke="{outline(stone)}" stroke-width="4"/>'
            + "".join(f'<path d="M{x - 8 * s:.0f},{base - y * s:.0f} L{x + 8 * s:.0f},{base - (y + 12) * s:.0f} L{x - 4 * s:.0f},{base - (y + 24) * s:.0f}" stroke="{rune}" stroke-width="{4 * s:.0f}" fill="none"/>' for y in (50, 100, 150)))


def body_statue(x, base, s, hour, colour):
    stone = lit(colour or "#8A8AA0", hour)
    e = outline(stone)
    return (f'<rect x="{x - 40 * s:.0f}" y="{base - 50 * s:.0f}" width="{80 * s:.0f}" height="{50 * s:.0f}" fill="{shade(stone, 0.8)}" stroke="{e}" stroke-width="4"/>'
            f'<path d="M{x - 24 * s:.0f},{base - 50 * s:.0f} L{x - 20 * s:.0f},{base - 150 * s:.0f} L{x - 40 * s:.0f},{base - 190 * s:.0f} L{x:.0f},{base - 170 * s:.0f} L{x + 40 * s:.0f},{base - 190 * s:.0f} L{x + 20 * s:.0f},{base - 150 * s:.0f} L{x + 24 * s:.0f},{base - 50 * s:.0f} Z" fill="{stone}" stroke="{e}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="{x:.0f}" cy="{base - 196 * s:.0f}" r="{20 * s:.0f}" fill="{stone}" stroke="{e}" stroke-width="4"/>')


def body_cauldron(x, base, s, hour, colour):
    iron = lit("#3A3A4A", hour)
    brew = colour or "#7CFF8A"
    return (f'<path d="M{x - 60 * s:.0f},{base - 70 * s:.0f} Q{x - 66 * s:.0f},{base:.0f} {x:.0f},{base:.0f} Q{x + 66 * s:.0f},{base:.0f} {x + 60 * s:.0f},{base - 70 * s:.0f} Z" fill="{iron}" stroke="{outline(iron)}" stroke-width="4"/>'
            f'<ellipse cx="{x:.0f}" cy="{base - 70 * s:.0f}" rx="{62 * s:.0f}" ry="{14 * s:.0f}" fill="{brew}"/>'
            + "".join(f'<circle cx="{x + dx * s:.0f}" cy="{base - dy * s:.0f}" r="{r * s:.0f}" fill="{brew}" opacity="0.8"/>' for dx, dy, r in ((-20, 95, 9), (14, 112, 7), (4, 135, 5))))


def body_flowers(x, base, s, hour, colour):
    text = ""
    for k, dx in enumerate((-40, -15, 10, 35)):
        petal = lit(("#FF8AB0", "#FFD66B", "#FFFFFF", "#B48BFF")[k], hour)
        cx, cy = x + dx * s, base - (26 + (k % 2) * 12) * s
        text += f'<path d="M{cx:.0f},{base} L{cx:.0f},{cy:.0f}" stroke="{lit("#4A9A4A", hour)}" stroke-width="{4 * s:.0f}"/>'
        text += "".join(f'<circle cx="{cx + math.cos(a) * 8 * s:.0f}" cy="{cy + math.sin(a) * 8 * s:.0f}" r="{6 * s:.0f}" fill="{petal}"/>' for a in (0, 1.57, 3.14, 4.71))
        text += f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{4 * s:.0f}" fill="#FFB84A"/>'
    return text


def body_signpost(x, base, s, hour, colour):
    wood = lit("#9A6A3A", hour)
    e = outline(wood)
    return (f'<rect x="{x - 6 * s:.0f}" y="{base - 150 * s:.0f}" width="{12 * s:.0f}" height="{150 * s:.0f}" fill="{wood}" stroke="{e}" stroke-width="3"/>'
            f'<path d="{path([(x - 60 * s, base - 140 * s), (x + 50 * s, base - 140 * s), (x + 70 * s, base - 122 * s), (x + 50 * s, base - 104 * s), (x - 60 * s, base - 104 * s)])}" fill="{wood}" stroke="{e}" stroke-width="4"/>'
            f'<path d="{path([(x + 60 * s, base - 90 * s), (x - 50 * s, base - 90 * s), (x - 70 * s, base - 72 * s), (x - 50 * s, base - 54 * s), (x + 60 * s, base - 54 * s)])}" fill="{shade(wood, 0.9)}" stroke="{e}" stroke-width="4"/>')


def prop_campfire(x, base, s, hour, colour):
    wood = lit("#6A4028", hour)
    logs = (f'<path d="M{x - 50 * s:.0f},{base} L{x + 40 * s:.0f},{base - 24 * s:.0f} M{x + 50 * s:.0f},{base} L{x - 40 * s:.0f},{base - 24 * s:.0f}" stroke="{wood}" stroke-width="{14 * s:.0f}" stroke-linecap="round"/>')
    flame = (f'<path d="M{x - 30 * s:.0f},{base - 14 * s:.0f} Q{x - 34 * s:.0f},{base - 70 * s:.0f} {x:.0f},{base - 110 * s:.0f} Q{x + 34 * s:.0f},{base - 70 * s:.0f} {x + 30 * s:.0f},{base - 14 * s:.0f} Z" fill="#FF8A2A"/>'
             f'<path d="M{x - 14 * s:.0f},{base - 14 * s:.0f} Q{x:.0f},{base - 60 * s:.0f} {x:.0f},{base - 70 * s:.0f} Q{x + 14 * s:.0f},{base - 40 * s:.0f} {x + 14 * s:.0f},{base - 14 * s:.0f} Z" fill="#FFE08A"/>')
    return logs, (x, base - 50 * s, 180 * s, "#FF9A3A", 0.95 if hour != "day" else 0.45), flame


def prop_wisp(x, base, s, hour, colour):
    tone = colour or "#9CFFD8"
    return "", (x, base - 120 * s, 60 * s, tone, 0.9 if hour != "day" else 0.5), f'<circle cx="{x:.0f}" cy="{base - 120 * s:.0f}" r="{10 * s:.0f}" fill="#FFFFFF"/>'


def prop_brazier(x, base, s, hour, colour):
    iron = lit("#4A4048", hour)
    flame = colour or "#FF8A2A"
    return (f'<path d="{path([(x - 14 * s, base), (x - 6 * s, base - 90 * s), (x + 6 * s, base - 90 * s), (x + 14 * s, base)])}" fill="{iron}" stroke="{outline(iron)}" stroke-width="3"/>'
            f'<path d="M{x - 40 * s:.0f},{base - 100 * s:.0f} L{x + 40 * s:.0f},{base - 100 * s:.0f} L{x + 24 * s:.0f},{base - 80 * s:.0f} L{x - 24 * s:.0f},{base - 80 * s:.0f} Z" fill="{iron}" stroke="{outline(iron)}" stroke-width="3"/>',
            (x, base - 130 * s, 140 * s, flame, 0.95 if hour != "day" else 0.55),
            f'<path d="M{x - 30 * s:.0f},{base - 100 * s:.0f} Q{x - 26 * s:.0f},{base - 150 * s:.0f} {x:.0f},{base - 180 * s:.0f} Q{x + 26 * s:.0f},{base - 150 * s:.0f} {x + 30 * s:.0f},{base - 100 * s:.0f} Z" fill="{flame}"/>'
            f'<path d="M{x - 12 * s:.0f},{base - 100 * s:.0f} Q{x:.0f},{base - 140 * s:.0f} {x + 12 * s:.0f},{base - 100 * s:.0f} Z" fill="#FFE9A0"/>')


PROPS = {"lantern": prop_lantern, "torch": prop_torch, "campfire": prop_campfire, "wisp": prop_wisp,
         "brazier": prop_brazier, "barrel": simple(body_barrel), "crate": simple(body_crate),
         "banner": simple(body_banner), "fence": simple(body_fence), "haystack": simple(body_haystack),
         "windmill": simple(body_windmill), "tent": simple(body_tent), "bones": simple(body_bones),
         "cactus": simple(body_cactus), "urn": simple(body_urn), "chest": simple(body_chest),
         "gold": simple(body_gold), "ice": simple(body_ice), "obelisk": simple(body_obelisk),
         "statue": simple(body_statue), "cauldron": simple(body_cauldron), "flowers": simple(body_flowers),
         "signpost": simple(body_signpost),
         "reeds": simple(lambda x, base, s, hour, colour: reeds(x, base, s * 1.3, lit(colour or "#6A8A44", hour), None))}


def draw_props(canvas, names, hour, base_of, scale, rng, spots):
    """Props stand at the given share of the layer's width, each with its light drawn over it."""
    for name, at in zip(names, spots):
        entry = name if isinstance(name, list) else [name, None]
        kind, colour = entry[0], entry[1] if len(entry) > 1 else None
        x = canvas.width * at + rng.uniform(-30, 30)
        base = base_of(x)
        back, light, front = PROPS[kind](x, base, scale, hour, colour)
        canvas.add(f'<ellipse cx="{x:.0f}" cy="{base:.0f}" rx="{60 * scale:.0f}" ry="{12 * scale:.0f}" fill="#000000" opacity="0.22"/>')
        canvas.add(back)
        if light:
            canvas.glow(*light)
        canvas.add(front)


# --- Layers -------------------------------------------------------------------------------------------------

FAR = {"hills": lambda c, col, r, h, hour, p: far_hills(c, col, r, h),
       "peaks": lambda c, col, r, h, hour, p: far_peaks(c, col, r, h),
       "dunes": lambda c, col, r, h, hour, p: far_dunes(c, col, r, h),
       "forest": lambda c, col, r, h, hour, p: far_forest(c, col, r, h),
       "castle": lambda c, col, r, h, hour, p: far_castle(c, col, r, h, hour, p),
       "spires": lambda c, col, r, h, hour, p: far_spires(c, col, r, h, hour),
       "volcano": lambda c, col, r, h, hour, p: far_volcano(c, col, r, h, hour),
       "colosseum": lambda c, col, r, h, hour, p: far_colosseum(c, col, r, h, hour),
       "clouds": lambda c, col, r, h, hour, p: far_clouds(c, col, r, h, hour),
       "none": lambda c, col, r, h, hour, p: far_none(c, col, r, h, hour)}


def horizon_haze(place, hour):
    sky = place["sky"][hour]
    return sky[2] if len(sky) > 2 else sky[1]


def draw_far(canvas, place, hour, rng):
    far = place["far"]
    FAR[far["kind"]](canvas, lit(far["color"], hour), rng, horizon_haze(place, hour), hour, place)


def draw_middle(canvas, place, hour, rng, variation):
    middle = place["middle"]
    w = canvas.width
    bank = lit(middle["bank"], hour)
    haze = horizon_haze(place, hour)
    ground_y = HORIZON + 10
    pts = [(x, ground_y + rng.uniform(-25, 5)) for x in range(-100, int(w) + 200, 180)]
    # The shapes stand in two rows: the back one hazier and smaller.
    for row, (scale, amount, y) in enumerate(((0.75, 0.35, ground_y - 10), (1.0, 0.08, ground_y + 12))):
        x = rng.uniform(-40, 80)
        while x < w + 60:
            kind = rng.choice(middle["shapes"])
            colours = middle["colours"][kind]
            first = mix(lit(colours[0], hour), haze, amount)
            second = mix(lit(colours[1], hour), haze, amount)
            s = scale * rng.uniform(0.85, 1.2) * middle.get("scale", 1)
            canvas.add(MIDDLE_SHAPES[kind](x, y, s, first, second))
            x += rng.uniform(*middle.get("gap", (170, 320))) * scale
    canvas.add(f'<path d="{smooth(pts, HEIGHT, w)}" fill="{bank}"/>')
    canvas.add(f'<rect y="{ground_y + 10}" width="{w}" height="{HEIGHT}" fill="{bank}"/>')
    props = place["props"][variation - 1].get("middle", [])
    if props:
        spots = [0.08 + 0.84 * (i + 0.5) / len(props) for i in range(len(props))]
        draw_props(canvas, props, hour, lambda x: ground_y + 6, 0.9, rng, spots)


def draw_ground(canvas, place, hour, rng, variation):
    ground = place["ground"]
    w = canvas.width
    top, bottom = lit(ground["colors"][0], hour), lit(ground["colors"][1], hour)
    canvas.add(f'<rect y="{HORIZON}" width="{w}" height="{HEIGHT - HORIZON}" fill="{canvas.gradient([(0, top), (1, bottom)])}"/>')
    canvas.add(f'<rect y="{HORIZON}" width="{w}" height="14" fill="{shade(top, 0.82)}"/>')
    # Soft patches of light and shade, flattened by the distance, give the plain its depth.
    for _ in range(14):
        y = rng.uniform(HORIZON + 40, HEIGHT - 40)
        near = (y - HORIZON) / (HEIGHT - HORIZON)
        tone = mix(top, "#FFFFFF", 0.18) if rng.random() < 0.5 else shade(bottom, 0.9)
        canvas.add(f'<ellipse cx="{rng.uniform(0, w):.0f}" cy="{y:.0f}" rx="{120 + 380 * near:.0f}" '
                   f'ry="{10 + 40 * near:.0f}" fill="{tone}" opacity="0.35"/>')
    style = ground.get("style", "grass")
    if style == "tiles":
        line = shade(bottom, 0.78)
        for k in range(7):
            y = HORIZON + (HEIGHT - HORIZON) * (k / 6) ** 1.6
            canvas.add(f'<rect y="{y:.0f}" width="{w}" height="4" fill="{line}"/>')
        for x in range(-int(w), int(w * 2), 160):
            canvas.add(f'<path d="M{w / 2 + (x - w / 2) * 0.4:.0f},{HORIZON} L{x:.0f},{HEIGHT}" stroke="{line}" stroke-width="4"/>')
    if "path" in ground:
        band = lit(ground["path"], hour)
        canvas.add(f'<path d="M0,{FIELD - 70} C{w * 0.3:.0f},{FIELD - 100} {w * 0.7:.0f},{FIELD - 40} {w},{FIELD - 80} L{w},{FIELD + 90} C{w * 0.7:.0f},{FIELD + 60} {w * 0.3:.0f},{FIELD + 110} 0,{FIELD + 80} Z" fill="{band}" opacity="0.85"/>')
    if "water" in ground:
        water = lit(ground["water"], hour)
        for _ in range(6):
            cx, cy = rng.uniform(0, w), rng.uniform(HORIZON + 30, HORIZON + 130)
            canvas.add(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rng.uniform(120, 260):.0f}" ry="{rng.uniform(14, 26):.0f}" fill="{water}" opacity="0.85"/>'
                       f'<ellipse cx="{cx - 30:.0f}" cy="{cy - 4:.0f}" rx="60" ry="4" fill="#FFFFFF" opacity="0.3"/>')
        for _ in range(4):
            cx, cy = rng.uniform(0, w), rng.uniform(FIELD + 120, HEIGHT - 30)
            canvas.add(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{rng.uniform(160, 300):.0f}" ry="{rng.uniform(24, 40):.0f}" fill="{water}" opacity="0.85"/>')
    if "cracks" in ground:
        glow = ground["cracks"]
        for _ in range(9):
            x, y = rng.uniform(0, w), rng.uniform(HORIZON + 60, HEIGHT - 20)
            pts = [(x, y)]
            for _ in range(4):
                x += rng.uniform(30, 70)
                y += rng.uniform(-14, 14)
                pts.append((x, y))
            canvas.add(f'<path d="{path(pts, False)}" stroke="{glow}" stroke-width="6" fill="none" stroke-linecap="round" opacity="0.9"/>')
    speck = [lit(c, hour) for c in ground.get("specks", [])]
    for _ in range(ground.get("speckCount", 90) if speck else 0):
        x, y = rng.uniform(0, w), rng.uniform(HORIZON + 20, HEIGHT)
        near = (y - HORIZON) / (HEIGHT - HORIZON)
        colour = rng.choice(speck)
        if style == "grass":
            h = 8 + 16 * near
            canvas.add(f'<path d="M{x - 6 * near - 3:.0f},{y:.0f} L{x:.0f},{y - h:.0f} L{x + 3:.0f},{y - 2:.0f} L{x + 6 + 6 * near:.0f},{y - h * 0.8:.0f} L{x + 8 + 4 * near:.0f},{y:.0f} Z" fill="{colour}"/>')
        else:
            canvas.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{4 + 16 * near:.0f}" ry="{2 + 6 * near:.0f}" fill="{colour}" opacity="0.8"/>')
    # The nearest strip of ground, darker, with a few large stones at the edges of the view.
    canvas.add(f'<rect y="{HEIGHT - 90}" width="{w}" height="90" fill="{canvas.gradient([(0, bottom, 0), (1, shade(bottom, 0.7), 0.9)])}"/>')
    stone = lit(ground.get("stone", "#8A8478"), hour)
    for at in (0.04, 0.33, 0.67, 0.96):
        x = w * at + rng.uniform(-80, 80)
        s = rng.uniform(0.8, 1.3)
        canvas.add(rock(x, HEIGHT + 10, s, stone, None))
    props = place["props"][variation - 1].get("ground", [])
    # Props stand along the back of the field and at its near corners, clear of the fighters' line.
    spots = [0.06, 0.94, 0.3, 0.7, 0.18, 0.82][:len(props)]
    back = HORIZON + 70
    draw_props(canvas, props, hour, lambda x: back, 1.05, rng, spots)


def pictures():
    out = {}
    for source in sorted((ASSETS / "art" / "maps").glob("*.json")):
        place = json.loads(source.read_text(encoding="utf-8"))
        name = place["map"]
        for variation in range(1, len(place["props"]) + 1):
            hour = place.get("hours", HOURS)[variation - 1]
            for layer, share in LAYERS.items():
                canvas = Canvas(round(1920 * share))
                rng = random.Random(f"{name}/{layer}/{variation if layer != 'far' else 0}")
                if layer == "sky":
                    draw_sky(canvas, place, hour, rng)
                elif layer == "far":
                    draw_far(canvas, place, hour, rng)
                elif layer == "middle":
                    draw_middle(canvas, place, hour, rng, variation)
                else:
                    draw_ground(canvas, place, hour, rng, variation)
                out[output_folder() / "maps" / name / f"{layer}_{variation:02}.png"] = canvas.svg()
    return out


def main():
    rasterize(pictures())


if __name__ == "__main__":
    main()
