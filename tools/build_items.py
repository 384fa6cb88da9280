"""Draws the pictures of every gear piece at each of its five tiers (Items/gear_ID_0T), of every upgrade
ingredient (Items/ingredient_FAMILY_TIER) and of every skill (Skills/ID) from the title's tables.

A gear's shape comes from its kind, its metal and jewels from its tier: stone, green, blue, violet and gold,
the same steps as the rank frames. An ingredient is its family's material in the tier's colour. A skill wears the
hand-drawn badge of its kind, the one the battle's buttons show. A picture drawn by hand in assets/art wins."""
import csv

from pipeline import ASSETS, ROOT, output_folder, rasterize

SIZE = 160
INK = "#1B1533"

# Metal light, metal shade and jewel of each tier, stone to gold.
TIERS = [
    ("#C9C4BC", "#7D776F", "#E8E2D6"),
    ("#9BE3B0", "#3E9C62", "#63D68F"),
    ("#9CD3FF", "#3B7FC4", "#4FA8E8"),
    ("#D8B4FF", "#7C4CC4", "#C77DFF"),
    ("#FFE89A", "#E59A2B", "#FFF3C4"),
]


def tsv(path):
    with open(path, encoding="utf-8") as source:
        lines = [line for line in source if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def svg(body, tier):
    light, shade, jewel = TIERS[tier - 1]
    glow = ""
    if tier >= 4:
        glow = f'<circle cx="80" cy="78" r="66" fill="url(#glow)"/>'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 160 160">'
        f'<defs><linearGradient id="metal" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{shade}"/></linearGradient>'
        f'<radialGradient id="glow"><stop offset="0" stop-color="{jewel}" stop-opacity="0.55"/>'
        f'<stop offset="1" stop-color="{jewel}" stop-opacity="0"/></radialGradient></defs>'
        f'<ellipse cx="80" cy="146" rx="44" ry="8" fill="#0B0D22" opacity="0.35"/>{glow}'
        + body.replace("JEWEL", jewel).replace("SHADE", shade).replace("LIGHT", light)
        + sparkle(tier)
        + "</svg>"
    )


def sparkle(tier):
    """Higher tiers catch the light: one twinkle per tier above the second."""
    spots = [(126, 30), (34, 40), (130, 110)]
    return "".join(
        f'<path d="M{x} {y - 9} L{x + 3} {y - 3} L{x + 9} {y} L{x + 3} {y + 3} L{x} {y + 9} L{x - 3} {y + 3} '
        f'L{x - 9} {y} L{x - 3} {y - 3} Z" fill="#FFFFFF"/>'
        for x, y in spots[: max(0, tier - 2)]
    )


def s(width=6):
    """The ink outline of every drawing."""
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
WOOD = "#9A6234"

# One drawing per kind of gear; "url(#metal)" takes the tier's metal and JEWEL its stone.
SHAPES = {
    "blade": f'<path d="M112 20 L130 30 L70 98 L58 90 Z" fill="url(#metal)" {s()}/>'
             f'<path d="M40 88 L74 118" {s()} fill="none"/><path d="M52 104 L30 130" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M52 104 L30 130" fill="none" {s(4)}/><circle cx="58" cy="102" r="8" fill="JEWEL" {s(4)}/>',
    "mace": f'<path d="M46 128 L90 70" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/><path d="M46 128 L90 70" {s(4)} fill="none"/>'
            f'<circle cx="100" cy="56" r="30" fill="url(#metal)" {s()}/><path d="M100 18 L100 30 M138 56 L126 56 M100 94 L100 82 M62 56 L74 56" {s()}/>'
            f'<circle cx="100" cy="56" r="9" fill="JEWEL" {s(4)}/>',
    "axe": f'<path d="M50 132 L96 30" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/><path d="M50 132 L96 30" {s(4)} fill="none"/>'
           f'<path d="M86 40 C120 30 138 56 128 88 C112 76 96 70 78 66 Z" fill="url(#metal)" {s()}/><circle cx="92" cy="52" r="7" fill="JEWEL" {s(4)}/>',
    "bow": f'<path d="M52 20 C120 40 120 120 52 140" fill="none" stroke="{WOOD}" stroke-width="14" stroke-linecap="round"/>'
           f'<path d="M52 20 C120 40 120 120 52 140" fill="none" {s(4)}/><path d="M52 20 L52 140" stroke="#F6ECD4" stroke-width="3"/>'
           f'<path d="M40 80 L128 80" {s()}/><path d="M128 80 L114 70 L114 90 Z" fill="url(#metal)" {s(4)}/><circle cx="96" cy="80" r="8" fill="JEWEL" {s(4)}/>',
    "spear": f'<path d="M40 136 L104 48" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/><path d="M40 136 L104 48" {s(4)} fill="none"/>'
             f'<path d="M128 16 L120 60 L96 48 Z" fill="url(#metal)" {s()}/><circle cx="100" cy="56" r="7" fill="JEWEL" {s(4)}/>',
    "gun": f'<path d="M24 96 L96 56 L136 40 L140 54 L104 72 L60 112 L40 126 Z" fill="url(#metal)" {s()}/>'
           f'<path d="M40 126 L24 96 L52 94 Z" fill="{WOOD}" {s()}/><circle cx="90" cy="68" r="7" fill="JEWEL" {s(4)}/>',
    "staff": f'<path d="M48 140 L98 44" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/><path d="M48 140 L98 44" {s(4)} fill="none"/>'
             f'<path d="M92 48 C84 24 112 10 124 30 C134 48 116 64 100 58" fill="none" stroke="url(#metal)" stroke-width="12"/>'
             f'<circle cx="108" cy="38" r="14" fill="JEWEL" {s()}/>',
    "book": f'<path d="M28 40 L80 52 L132 40 L132 122 L80 134 L28 122 Z" fill="url(#metal)" {s()}/><path d="M80 52 L80 134" {s()}/>'
            f'<path d="M40 58 L68 64 M40 76 L68 82 M92 64 L120 58 M92 82 L120 76" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="80" cy="40" r="10" fill="JEWEL" {s(4)}/>',
    "harp": f'<path d="M48 132 L48 36 C80 20 120 40 120 76 C120 104 96 120 48 132 Z" fill="none" stroke="url(#metal)" stroke-width="14" stroke-linejoin="round"/>'
            f'<path d="M48 132 L48 36 C80 20 120 40 120 76 C120 104 96 120 48 132 Z" fill="none" {s(4)}/>'
            f'<path d="M64 40 L64 124 M80 36 L80 118 M96 44 L96 110" stroke="#F6ECD4" stroke-width="3"/><circle cx="48" cy="36" r="10" fill="JEWEL" {s(4)}/>',
    "shield": f'<path d="M80 18 L132 36 C132 92 112 122 80 140 C48 122 28 92 28 36 Z" fill="url(#metal)" {s()}/>'
              f'<path d="M80 34 L116 46 C114 88 100 110 80 122 Z" fill="SHADE" opacity="0.5"/><circle cx="80" cy="72" r="14" fill="JEWEL" {s()}/>',
    "orb": f'<path d="M52 132 L108 132 L96 108 L64 108 Z" fill="url(#metal)" {s()}/><circle cx="80" cy="70" r="38" fill="JEWEL" {s()}/>'
           f'<circle cx="66" cy="56" r="12" fill="#FFFFFF" opacity="0.7"/>',
    "quiver": f'<path d="M56 40 L104 40 L112 136 L48 136 Z" fill="url(#metal)" {s()}/><path d="M64 40 L56 14 M80 40 L80 10 M96 40 L104 14" {s()}/>'
              f'<path d="M50 14 L62 14 L56 4 Z M74 10 L86 10 L80 0 Z M98 14 L110 14 L104 4 Z" fill="#F6ECD4" {s(3)}/>'
              f'<circle cx="80" cy="88" r="10" fill="JEWEL" {s(4)}/>',
    "armour": f'<path d="M44 30 L64 22 C72 34 88 34 96 22 L116 30 L136 64 L116 72 L114 136 L46 136 L44 72 L24 64 Z" fill="url(#metal)" {s()}/>'
              f'<path d="M80 44 L80 132" stroke="SHADE" stroke-width="6"/><circle cx="80" cy="64" r="10" fill="JEWEL" {s(4)}/>',
    "robe": f'<path d="M56 24 L104 24 L112 60 L132 136 L28 136 L48 60 Z" fill="url(#metal)" {s()}/><path d="M68 24 L80 56 L92 24" fill="none" {s(4)}/>'
            f'<path d="M40 118 L120 118" stroke="JEWEL" stroke-width="8"/>',
    "helm": f'<path d="M30 110 C30 50 130 50 130 110 L110 110 L110 92 L50 92 L50 110 Z" fill="url(#metal)" {s()}/>'
            f'<path d="M80 36 L80 92" stroke="SHADE" stroke-width="6"/><path d="M80 36 C96 18 116 24 120 36" fill="none" stroke="JEWEL" stroke-width="10" stroke-linecap="round"/>',
    "hood": f'<path d="M80 20 C126 20 136 80 124 132 L36 132 C24 80 34 20 80 20 Z" fill="url(#metal)" {s()}/>'
            f'<path d="M56 128 C52 84 62 60 80 60 C98 60 108 84 104 128 Z" fill="#171B36" {s(4)}/><circle cx="80" cy="40" r="8" fill="JEWEL" {s(4)}/>',
    "circlet": f'<ellipse cx="80" cy="92" rx="56" ry="24" fill="none" stroke="url(#metal)" stroke-width="14"/>'
               f'<ellipse cx="80" cy="92" rx="56" ry="24" fill="none" {s(4)}/><path d="M60 70 L80 36 L100 70 Z" fill="url(#metal)" {s()}/>'
               f'<circle cx="80" cy="62" r="10" fill="JEWEL" {s(4)}/>',
    "amulet": f'<path d="M44 20 C44 70 116 70 116 20" fill="none" stroke="url(#metal)" stroke-width="8"/>'
              f'<path d="M80 66 L112 96 L80 140 L48 96 Z" fill="url(#metal)" {s()}/><circle cx="80" cy="98" r="16" fill="JEWEL" {s()}/>',
    "ring": f'<circle cx="80" cy="96" r="40" fill="none" stroke="url(#metal)" stroke-width="16"/><circle cx="80" cy="96" r="40" fill="none" {s(4)}/>'
            f'<path d="M60 50 L80 24 L100 50 L80 64 Z" fill="JEWEL" {s()}/>',
    "lantern": f'<path d="M60 26 L100 26 L108 44 L52 44 Z" fill="url(#metal)" {s()}/><path d="M56 44 L104 44 L112 120 L48 120 Z" fill="#FFD66B" {s()}/>'
               f'<path d="M80 60 C94 78 92 98 80 106 C68 98 66 78 80 60 Z" fill="#FFFFFF" opacity="0.9"/><path d="M48 120 L112 120 L104 136 L56 136 Z" fill="url(#metal)" {s()}/>'
               f'<path d="M68 26 C68 8 92 8 92 26" fill="none" {s(5)}/><circle cx="80" cy="130" r="5" fill="JEWEL"/>',
    "hourglass": f'<path d="M44 20 L116 20 L116 32 L44 32 Z M44 128 L116 128 L116 140 L44 140 Z" fill="url(#metal)" {s()}/>'
                 f'<path d="M54 32 L106 32 C106 64 86 72 86 80 C86 88 106 96 106 128 L54 128 C54 96 74 88 74 80 C74 72 54 64 54 32 Z" fill="#E8F4FF" {s()}/>'
                 f'<path d="M62 124 L98 124 C94 108 86 100 80 96 C74 100 66 108 62 124 Z" fill="JEWEL"/>',
    "idol": f'<path d="M56 136 L56 84 C56 60 104 60 104 84 L104 136 Z" fill="url(#metal)" {s()}/><circle cx="80" cy="48" r="26" fill="url(#metal)" {s()}/>'
            f'<circle cx="70" cy="46" r="5" fill="JEWEL"/><circle cx="90" cy="46" r="5" fill="JEWEL"/><path d="M44 136 L116 136" {s()}/>',
    "compass": f'<circle cx="80" cy="84" r="52" fill="url(#metal)" {s()}/><circle cx="80" cy="84" r="38" fill="#F6ECD4" {s(4)}/>'
               f'<path d="M80 52 L90 84 L80 116 L70 84 Z" fill="JEWEL" {s(4)}/><path d="M72 24 L88 24 L88 34 L72 34 Z" fill="url(#metal)" {s(4)}/>',
    "charm": f'<path d="M80 28 L80 56" {s()}/><path d="M80 56 C40 40 30 100 80 136 C130 100 120 40 80 56 Z" fill="url(#metal)" {s()}/>'
             f'<circle cx="80" cy="90" r="14" fill="JEWEL" {s()}/>',
}

GEAR_SHAPES = {
    "sword": "blade", "greatsword": "blade", "rapier": "blade", "dagger": "blade",
    "mace": "mace", "hammer": "mace", "axe": "axe",
    "bow": "bow", "crossbow": "bow", "spear": "spear", "musket": "gun",
    "wand": "staff", "staff": "staff", "censer": "lantern", "tome": "book", "harp": "harp",
    "shield": "shield", "buckler": "shield", "offhand": "blade", "quiver": "quiver", "orb": "orb", "charm": "charm",
    "plate": "armour", "leather": "armour", "robe": "robe",
    "helm": "helm", "hood": "hood", "circlet": "circlet",
    "amulet": "amulet", "ring": "ring", "bracelet": "ring", "earring": "amulet",
    "lantern": "lantern", "hourglass": "hourglass", "idol": "idol", "compass": "compass",
}

# The material of each ingredient family.
MATERIALS = {
    "01": f'<path d="M80 20 L120 70 L80 136 L40 70 Z" fill="url(#metal)" {s()}/><path d="M80 20 L100 70 L80 136 Z" fill="SHADE" opacity="0.6"/>',
    "02": f'<path d="M28 100 L60 60 L132 60 L100 100 Z" fill="url(#metal)" {s()}/><path d="M28 100 L100 100 L100 124 L28 124 Z" fill="SHADE" {s()}/>'
          f'<path d="M100 100 L132 60 L132 84 L100 124 Z" fill="LIGHT" {s()}/>',
    "03": f'<rect x="26" y="58" width="108" height="44" rx="20" fill="{WOOD}" {s()}/><ellipse cx="122" cy="80" rx="14" ry="22" fill="url(#metal)" {s()}/>'
          f'<path d="M40 72 L96 72 M48 88 L104 88" stroke="#5A3A12" stroke-width="4" stroke-linecap="round"/>',
    "04": f'<path d="M32 40 L120 32 L128 120 L40 128 Z" fill="url(#metal)" {s()}/><path d="M48 60 L108 54 M50 80 L110 74 M52 100 L112 94" stroke="SHADE" stroke-width="5" stroke-linecap="round"/>',
    "05": f'<path d="M40 120 L120 40" stroke="url(#metal)" stroke-width="22" stroke-linecap="round"/><path d="M40 120 L120 40" {s(4)}/>'
          f'<circle cx="120" cy="40" r="14" fill="JEWEL" {s()}/>',
    "06": f'<path d="M36 44 L124 44 L116 124 L44 124 Z" fill="url(#metal)" {s()}/><circle cx="56" cy="64" r="6" fill="SHADE"/><circle cx="104" cy="64" r="6" fill="SHADE"/>'
          f'<circle cx="56" cy="104" r="6" fill="SHADE"/><circle cx="104" cy="104" r="6" fill="SHADE"/>',
    "07": f'<path d="M80 24 L100 64 L140 70 L110 98 L118 138 L80 118 L42 138 L50 98 L20 70 L60 64 Z" fill="url(#metal)" {s()}/><circle cx="80" cy="84" r="14" fill="JEWEL" {s()}/>',
}

# Each kind of skill: its element's colours and its sign.
# Skill kinds by the start of their type, the first match winning, and the hand-drawn badge of each
# (assets/art/ui/battle/skill_KIND.svg). Any other attack is a slash.
SKILL_KINDS = [
    ("HealBuff", "heal"),
    ("Heal", "heal"),
    ("Shield", "shield"),
    ("Buff", "buff"),
    ("AttackDebuff", "debuff"),
    ("AttackStun", "stun"),
    ("AttackFire", "fire"),
    ("AttackIce", "ice"),
    ("AttackPoison", "poison"),
    ("AttackCurse", "curse"),
    ("AttackSuck", "drain"),
    ("AttackMust", "pierce"),
    ("Taunt", "roar"),
    ("Fearless", "roar"),
    ("Reflect", "reflect"),
]


def skill_svg(kind, target_range):
    badge = next((name for prefix, name in SKILL_KINDS if kind.startswith(prefix)), "slash")
    source = (ASSETS / "art" / "ui" / "battle" / f"skill_{badge}.svg").read_text(encoding="utf-8")
    opening = source.index(">", source.index("<svg")) + 1
    inner = source[opening : source.rindex("</svg>")]
    # A skill that reaches a whole side wears a dashed ring inside its frame.
    whole_side = (
        f'<rect x="18" y="18" width="{SIZE - 36}" height="{SIZE - 36}" rx="24" fill="none" stroke="#FFFFFF" '
        'stroke-width="4" stroke-dasharray="8 8" opacity="0.8"/>'
        if target_range == "4"
        else ""
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
        f'<svg width="{SIZE}" height="{SIZE}" viewBox="0 0 208 208">{inner}</svg>{whole_side}</svg>'
    )


def hand_drawn(resource):
    return (ASSETS / "art" / f"{resource}.svg").exists()


def main():
    out = output_folder()
    pictures = {}
    for row in tsv(ROOT / "title" / "gears.tsv"):
        shape = SHAPES[GEAR_SHAPES[row["Id"]]]
        for tier in range(1, 6):
            resource = f"Items/gear_{row['Id']}_0{tier}"
            if not hand_drawn(resource):
                pictures[out / f"{resource}.png"] = svg(shape, tier)
    for row in tsv(ROOT / "title" / "ingredients.tsv"):
        for tier in range(1, int(row["Tiers"]) + 1):
            resource = f"Items/ingredient_{row['Family']}_{tier:02}"
            if not hand_drawn(resource):
                pictures[out / f"{resource}.png"] = svg(MATERIALS[row["Family"]], tier)
    for row in tsv(ROOT / "title" / "skills.tsv"):
        resource = f"Skills/{row['Id']}"
        if not hand_drawn(resource):
            pictures[out / f"{resource}.png"] = skill_svg(row["Type"], row["Range"])
    rasterize(pictures)


if __name__ == "__main__":
    main()
