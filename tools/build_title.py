"""Turns the designer's tables in title/ into the title data, the catalogue and the backend's content files.

The tables are checked first: a fault names its file, row and rule, and stops the build.

Written under RESOURCES (the folder named on the command line):
  title/title_data.json   one object: title data key -> text; every value is the text the backend hands out
                          (JSON texts for tables and records, decimal texts for single numbers).
  title/catalog.json      a list of catalogue items, each
                            {"itemId": id, "displayName": name, "customData": text of a JSON object of texts,
                             "bundleItems": [ids, repeats allowed], "bundleCurrencies": {code: amount},
                             "prices": {code: amount} (RM is the real-money price in fen),
                             "uses": uses a unit adds to a stacking consumable (0: held as one instance),
                             "lifetimeSeconds": how long a held package lasts (0: for ever)}
  title/coupons.json      the codes a player may type: {"code", "items", "currencies", "until" (0: for ever)}
  title/news.json         {"id", "time" (seconds since 1970), "title", "body"}, newest first
  title/account_rules.json what a new account starts with: {"startHeroes", "startCurrencies", "startItems"}
  title/attendance.json, token_shops.json, ads.json, one_time_rewards.json, progression.json
                          what the backend's scripts hand out or grant; their shapes are in the functions below.
  Balance Sheets/Dummy/*  the six balance texts, for a battle started on its own.
  Dummy Data/dummy_data   a sample battle record.
  nick_name_list          the word lists of the name maker.
"""
import datetime
import json
import math
import re
import sys
from pathlib import Path

from pipeline import ASSETS, ROOT, write

TITLE = ROOT / "title"
NICK_NAMES = ASSETS / "text" / "nick_names.tsv"

SKILL_TYPES = [
    "Attack", "AttackMust", "AttackSuck", "AttackFire", "AttackIce", "AttackPoison", "AttackCurse", "AttackStun",
    "AttackDebuffATK", "AttackDebuffPDEF", "AttackDebuffMDEF", "AttackDebuffCRI", "AttackDebuffFLEE",
    "AttackDebuffHIT", "AttackDebuffSPRE", "Heal", "HealBuffPDEF", "HealBuffMDEF", "HealBuffSPRE",
    "HealBuffFearless", "BuffATK", "BuffPDEF", "BuffMDEF", "BuffCRI", "BuffFLEE", "BuffHIT", "BuffSPRE", "Taunt",
    "Shield", "Fearless", "Reflect",
]
OWN_SIDE_WORDS = ["Buff", "Heal", "Shield", "Fearless", "Reflect", "Taunt"]
STATS = ["HP", "HPRE", "SPRE", "PATK", "PDEF", "MATK", "MDEF", "CRI", "FLEE", "HIT"]
GEAR_SLOTS = ["Main", "Sub", "Costume", "Helmet", "Accessory", "Relic"]
# Lengths of the rig's clips in seconds; a skill's wind-up, delays, clip and run must end within SKILL_TIME_LIMIT.
CLIP_SECONDS = {"slash": 0.9, "thrust": 0.8, "shoot": 1.0, "cast": 1.2, "leap": 1.3, "ClearAnimation": 1.5}
RUN_SECONDS = 0.8
RELEASE_WAIT = 0.5
SKILL_TIME_LIMIT = 3.5
BASIC_COOLDOWN = (3.5, 4.5)
MAX_TIMED_POWER = 5  # the seconds that Fearless and Reflect may add at the highest skill level
LEVEL_ROWS = 100
HIGHEST_MONSTER_LEVEL = 99
TOWER_FLOORS = 50
INT32 = 2**31 - 1
FORBIDDEN_IN_IDS = ["gold", "gem", "potion"]
VISUAL_CLIPS = {"DisplayAnimation": "display", "WaitAnimation": "wait", "MoveAnimation": "move",
                "ClearAnimation": "clear", "HitAnimation": "hit", "StunAnimation": "stun", "DieAnimation": "die"}
SUMMON_BENEFITS = ["DailySkipTicket", "FeatherChargeSpeed", "ArenaCooltime", "MineBattleCooltime",
                   "ArenaTokenChopCooltime", "HeroTokenChopCooltime", "GuildTokenShopCooltime"]
CHINESE_SERVER, GLOBAL_SERVER = 3, 0
REQUIRED_CATALOGUE = [
    "exp_potion_small", "exp_potion_normal", "exp_potion_big", "bundle_gacha_normal_01", "bundle_gacha_normal_10",
    "bundle_gacha_special_01", "bundle_gacha_special_10", "free_gem_ad", "ticket_nickname_change", "ticket_skip",
    "ticket_gacha", "ticket_booster", "bundle_feather_01", "bundle_feather_02", "bundle_gold_01", "bundle_gold_02",
    "bundle_gold_03", "bundle_skip_01", "bundle_skip_02", "bundle_exp_potion_01", "bundle_exp_potion_02",
    "bundle_exp_potion_03", "bundle_package_daily_30", "bundle_package_growth_1", "bundle_package_growth_2",
    "bundle_package_monthly_hero", "bundle_package_first_purchase", "bundle_package_first_purchase_2",
    "bundle_package_first_purchase_3", "bundle_package_first_purchase_4",
]
PACKAGE_CLASSES = {"package", "subscription", "growth"}
QUEST_REWARDS = {"gold", "skip", "guild_token", "arena_token"}
DAILY_QUESTS = [f"quest_{n:03}" for n in range(1, 8)]


class Row(dict):
    """One table row; remembers where it stands so that a fault can point at it."""

    def __init__(self, cells, where):
        super().__init__(cells)
        self.where = where


class Faults:
    """Collects every broken rule before stopping, so that one build shows them all."""

    def __init__(self):
        self.lines = []

    def add(self, where, rule):
        self.lines.append(f"{where}: {rule}")

    def check(self, holds, where, rule):
        if not holds:
            self.add(where, rule)


def read_table(folder, name):
    path = folder / f"{name}.tsv"
    rows, header = [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
            continue
        cells += [""] * (len(header) - len(cells))
        rows.append(Row(zip(header, cells), f"{path.relative_to(folder.parent)}:{number}"))
    return rows


def formula(text, n):
    """A curve cell: a Python expression of n with a few arithmetic helpers and nothing else."""
    names = {"n": n, "min": min, "max": max, "round": round, "int": int, "floor": math.floor, "ceil": math.ceil}
    return eval(text, {"__builtins__": {}}, names)  # noqa: S307: the expressions are the designers' own


def number(text):
    value = float(text or 0)
    return int(value) if value.is_integer() and "." not in text else value


def pairs(text):
    """'GE:100 GD:5' -> {"GE": 100, "GD": 5}."""
    return {code: int(amount) for code, amount in (item.split(":") for item in text.split())}


def repeated_items(text):
    """'ticket_gacha x5 character_032' -> five ticket_gacha and one character_032."""
    items, words = [], text.split()
    for word in words:
        if word.startswith("x") and word[1:].isdigit() and items:
            items += [items[-1]] * (int(word[1:]) - 1)
        else:
            items.append(word)
    return items


def custom_data(text):
    return dict(item.strip().split("=", 1) for item in text.split(";") if item.strip())


def character_id(short):
    return f"character_{short}"


class Title:
    """The tables of one title folder, read once."""

    def __init__(self, folder):
        self.folder = folder
        names = ["characters", "stats", "skills", "gears", "ingredients", "curves", "stars", "dungeons",
                 "monster_rows", "waves", "rewards", "tower", "summoning", "temple", "temples", "trade", "values",
                 "hot_time", "switches", "catalogue", "growth_support", "quests", "attendance", "token_shops",
                 "ads", "coupons", "news", "new_player"]
        for name in names:
            setattr(self, name, read_table(folder, name))
        self.settings = json.loads((folder / "settings.json").read_text(encoding="utf-8"))
        self.value = {row["Key"]: row["Value"] for row in self.values}
        self.heroes = [row for row in self.characters if row["Kind"] == "hero"]
        self.monsters = [row for row in self.characters if row["Kind"] == "monster"]
        self.stat_of = {row["Id"]: row for row in self.stats}
        self.skill_of = {row["Id"]: row for row in self.skills}
        self.gear_of = {row["Id"]: row for row in self.gears}

    def curve(self, table, column, n):
        for row in self.curves:
            if row["Table"] == table and row["Column"] == column:
                return formula(row["Formula"], n)
        raise KeyError(f"{table}.{column}")

    @property
    def max_rank(self):
        return self.settings["MaxRank"]

    def tower_floors(self):
        for band in self.tower:
            for floor in range(int(band["From"]), int(band["To"]) + 1):
                yield band, floor


# ---- balance texts ----

def character_balance(title):
    visual, stat = [], []
    for row in title.characters:
        clips = {field: clip for field, clip in VISUAL_CLIPS.items()}
        visual.append({"CharacterId": character_id(row["Id"]), **clips, "BodyType": int(row["Body"]),
                       "Scale": float(row["Scale"]), "KeyVoice": int(row["Voice"])})
        base = title.stat_of[row["Id"]]
        stat.append({"CharacterId": character_id(row["Id"]), "Position": row["Position"],
                     **{name: int(base[name]) for name in STATS},
                     "Skill1": base["Skill1"], "Skill2": base["Skill2"], "Skill3": base["Skill3"]})
    return {"CharacterVisualInfo": visual, "CharacterStatInfo": stat}


def skill_balance(title):
    return {"SkillInfo": [{
        "SkillId": row["Id"], "SP": int(row["SP"]), "Cooldown": float(row["Cooldown"]), "Range": int(row["Range"]),
        "ATKFactor": float(row["ATK"]), "LevelFactor": float(row["LV"]), "AdditionalFactor": float(row["Extra"]),
        "Type": row["Type"], "Target": row["Target"], "Duration": float(row["Duration"]),
        "IsResetSP": row["ResetSP"] == "1", "IsMelee": row["Melee"] == "1", "IsJumping": row["Jump"] == "1",
        "EffectTemplate": row["Effect"], "MoodTemplate": row["Mood"], "SkillAnimation": row["Animation"],
        "FireDelay": float(row["FireDelay"]), "ApplyDelay": float(row["ApplyDelay"]),
    } for row in title.skills]}


def growth_balance(title):
    growth = []
    for row in title.characters:
        gears = {f"S{k}": row[slot] for k, slot in enumerate(GEAR_SLOTS, 1)}
        growth.append({"Id": row["Id"], "SS": int(row["StartStar"]), **gears})
    levels = [{column: title.curve("level", column, n) for column in ("C", "S", "CM")}
              for n in range(1, LEVEL_ROWS + 1)]
    stars = [{"MP": int(row["MP"]), "GP": int(row["GP"]), "CM": float(row["CM"]), "SCM": float(row["SCM"])}
             for row in title.stars]
    upgrades = [{column: title.curve("upgrade", column, n)
                 for column in ("T1", "C1", "T2", "C2", "T3", "C3", "CM", "GM", "GP")}
                for n in range(title.max_rank + 1)]
    return {
        "CharacterGrowthInfo": growth,
        "GearStatInfo": [{"Id": row["Id"], **{name: int(row[name]) for name in STATS}} for row in title.gears],
        "GearIngredientInfo": [{"Id": row["Id"], "I1": row["I1"], "I2": row["I2"], "I3": row["I3"]}
                               for row in title.gears],
        "LevelUpInfo": levels, "StarUpInfo": stars, "UpgradeInfo": upgrades,
    }


def ticket_reward_row(row):
    return {"Id": row["Id"], "RT": int(row["RT"]), "SG": int(row["SG"]), "GI": int(row["GI"]),
            "SE": int(row["SE"]), "EI": int(row["EI"]),
            **{f"R{k}P": row[f"R{k}P"] for k in (1, 2, 3)}, **{f"R{k}T": int(row[f"R{k}T"] or 0) for k in (1, 2, 3)},
            **{f"H{k}R": row[f"H{k}R"] for k in (1, 2, 3)}}


def dungeon_balance(title, kind):
    rows = [ticket_reward_row(row) for row in title.dungeons if row["Kind"] == kind]
    if kind == "special":
        return {"DungeonTicketRewardInfo": rows}
    patterns = [{"IG1": row["IG1"], "IG2": row["IG2"], "IG3": row["IG3"]} for row in title.rewards]
    return {"DungeonTicketRewardInfo": rows, "DungeonRewardPatternInfo": patterns}


def monster_balance(title):
    mobs = []
    for row in title.monster_rows:
        mob = {"DungeonId": row["DungeonId"], "Pattern": 0}
        for k in range(1, 7):
            elite = k > 3
            extra_level = int(row["EliteLevel"]) if elite else 0
            extra_rank = int(row["EliteRank"]) if elite else 0
            mob.update({f"Slot{k}": character_id(row[f"Slot{k}"]),
                        f"Slot{k}StartRank": int(row["RankFrom"]) + extra_rank,
                        f"Slot{k}EndRank": int(row["RankTo"]) + extra_rank,
                        f"Slot{k}StartLevel": int(row["LevelFrom"]) + extra_level,
                        f"Slot{k}EndLevel": int(row["LevelTo"]) + extra_level})
        mobs.append(mob)
    waves = []
    for row in title.waves:
        wave = {}
        for w in (1, 2, 3):
            for place, slot in enumerate(row[f"Wave{w}"].split(), 1):
                wave[f"Wave{w}Position{place}"] = f"Slot{slot}"
        waves.append(wave)
    return {"DungeonMobInfo": mobs, "MobPattern1": waves}


# ---- the gateway's own tables and the other title data ----

def summon_benefits(title):
    benefit = {"RequiredExp": [int(row["RequiredExp"]) for row in title.summoning]}
    for name in SUMMON_BENEFITS:
        benefit[name] = [int(row[name]) for row in title.summoning if row[name]]
    return benefit


def temple_balance(title):
    buffs = [int(row["Buff"]) for row in title.temple if row["Buff"]]
    return {"TempleMaxLevel": len(buffs) - 1, "RequireGem": int(title.value["temple_require_gem"]),
            "ProbabilityTable": [int(row["Chance"]) for row in title.temple],
            "ProbabilityBonusTable": [int(row["Bonus"]) for row in title.temple], "BuffValueTable": buffs}


def default_temples(title):
    return {"TempleList": [{"IsLocked": row["Locked"] == "true", "TempleId": row["TempleId"],
                            "TempleTypeIndex": int(row["Type"]), "Level": 0, "TryCount": 0}
                           for row in title.temples]}


def tower_balance(title):
    rewards, monsters = [], []
    for band, floor in title.tower_floors():
        rewards.append({"Floor": floor, "Gem": formula(band["Gem"], floor), "Gold": formula(band["Gold"], floor)})
        monster = {"Floor": floor, "Buff": formula(band["Buff"], floor), "Level": formula(band["Level"], floor)}
        for k in range(1, 5):
            monster.update({f"Slot{k}": character_id(band[f"Slot{k}"]), f"Slot{k}Rank": formula(band["Rank"], floor),
                            f"Slot{k}Star": int(band["Star"])})
        monsters.append(monster)
    return {"MaxFloor": len(rewards), "RewardTable": rewards, "MonsterTable": monsters}


def trade_balance(title):
    texts = {"RegionId", "UnlockClearDungeonId"}
    return {"TradeRegionInfoList": [{key: value if key in texts else int(value) for key, value in row.items()}
                                    for row in title.trade]}


def adventure_balance(title):
    return {"MasterCharacterGemReward": int(title.value["adventure_master_gem"]),
            "UnlockExpReward": int(title.value["adventure_unlock_exp"]),
            "RankUpExpReward": int(title.value["adventure_rank_up_exp"]),
            "LevelUpExpReward": int(title.value["adventure_level_up_exp"])}


def int_list(text):
    return [int(item) for item in text.split(",") if item.strip()]


def guild_rewards(title):
    return {"GuildBattleRewardInfo": int_list(title.value["guild_battle_rewards"]),
            "CreateGuildPrice": int(title.value["guild_create_price"]),
            "GuildRaidBossTraitPower": int(title.value["guild_raid_boss_trait_power"])}


def daily_quests(title):
    return [{"QuestId": row["QuestId"], "Type": int(row["Type"]), "GoalValue": int(row["GoalValue"]),
             "Reward": {"ItemId": row["ItemId"], "ItemCode": row["ItemCode"], "ItemCount": int(row["ItemCount"])}}
            for row in title.quests]


def hot_time(title):
    return [{"EventId": row["EventId"], "IsOn": row["IsOn"] == "true", "StartTimeStamp": int(row["StartTimeStamp"]),
             "EndTimeStamp": int(row["EndTimeStamp"]), "Weight": int(row["Weight"])} for row in title.hot_time]


def text(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def balance_texts(title):
    return {
        "balance_growth_json": growth_balance(title),
        "balance_dungeon_normal_json": dungeon_balance(title, "main"),
        "balance_dungeon_special_json": dungeon_balance(title, "special"),
        "balance_character_json": character_balance(title),
        "balance_skill_json": skill_balance(title),
        "balance_dungeon_monster_json": monster_balance(title),
    }


def title_data(title):
    switches = "{" + ",".join(f'"{row["Key"]}":"{row["Value"]}"' for row in title.switches) + "}"
    hidden = [item.strip() for item in title.value["hidden_characters"].split(",") if item.strip()]
    records = {
        "setting_json": title.settings,
        "hot_time_event_info": hot_time(title),
        **balance_texts(title),
        "hidden_characters": {"HiddenCharacterList": hidden},
        "balance_gacha_bonus_json": summon_benefits(title),
        "guild_reward_info": guild_rewards(title),
        "daily_quest_data": daily_quests(title),
        "balance_adventure_group_json": adventure_balance(title),
        "balance_temple_json": temple_balance(title),
        "balance_tower_json": tower_balance(title),
        "balance_trade_json": trade_balance(title),
        "default_temple_data": default_temples(title),
    }
    numbers = ["price_unlock_arena_daily_limit", "price_unlock_arena_cooldown", "price_refresh_token_shop",
               "price_exchange_pickup_character", "guild_create_price", "guild_raid_boss_trait_power"]
    data = {key: text(value) for key, value in records.items()}
    data.update({key: str(int(title.value[key])) for key in numbers})
    data["vantoric_swtich"] = switches
    return data


# Classes whose held units stack their uses on one instance, and packages that last only a while.
STACKING_CLASSES = {"ticket", "potion"}
PACKAGE_LIFETIME_DAYS = {"bundle_package_first_purchase_2": 7, "bundle_package_first_purchase_3": 7,
                         "bundle_package_first_purchase_4": 30}


def catalogue(title):
    growth_rewards = {}
    for row in title.growth_support:
        growth_rewards.setdefault(row["Package"], []).append({"ItemId": row["ItemId"], "Amount": int(row["Amount"])})
    items = [{"itemId": character_id(row["Id"]), "displayName": row["Role"].split(":")[0]} for row in title.heroes]
    for row in title.catalogue:
        item = {"itemId": row["Id"], "displayName": row["Name"], "prices": pairs(row["Prices"])}
        custom = custom_data(row["Custom"])
        if row["Id"] in growth_rewards:
            custom["growth_reward_list"] = text(growth_rewards[row["Id"]])
        if custom:
            item["customData"] = text(custom)
        if row["Gives"] or row["Items"] or row["Class"] in PACKAGE_CLASSES:
            item["bundleItems"] = repeated_items(row["Items"])
            item["bundleCurrencies"] = pairs(row["Gives"])
        if row["Class"] in STACKING_CLASSES:
            item["uses"] = 1
        if row["Id"] in PACKAGE_LIFETIME_DAYS:
            item["lifetimeSeconds"] = PACKAGE_LIFETIME_DAYS[row["Id"]] * 86400
        items.append(item)
    return items


def epoch(moment, end_of_day=False):
    """Seconds since 1970 of "YYYY-MM-DD" or "YYYY-MM-DD HH:MM", read as UTC; 0 for an empty text."""
    if not moment:
        return 0
    shape = "%Y-%m-%d %H:%M" if " " in moment else "%Y-%m-%d"
    seconds = int(datetime.datetime.strptime(moment, shape).replace(tzinfo=datetime.timezone.utc).timestamp())
    return seconds + 86399 if end_of_day and " " not in moment else seconds


def split_gives(gives):
    """Currency codes (two capitals) apart from item ids, which repeat by their amount."""
    currencies = {code: amount for code, amount in gives.items() if re.fullmatch(r"[A-Z]{2}", code)}
    items = [item for item, amount in gives.items() if item not in currencies for _ in range(amount)]
    return items, currencies


def backend_files(title):
    """The content that the backend's scripts hand out beyond the title data."""
    return {
        "attendance": {"DailyRewardList": [{"ItemId": row["ItemId"], "ItemCode": row["ItemCode"],
                                            "ItemCount": int(row["ItemCount"])} for row in title.attendance]},
        "token_shops": {shop: [{"Id": row["ItemId"], "Amount": int(row["Amount"]), "Price": int(row["Price"]),
                                "Weight": int(row["Weight"])} for row in title.token_shops if row["Shop"] == shop]
                        for shop in ("Arena", "Gacha", "Guild")},
        "ads": {row["AdId"]: {"times": int(row["DailyTimes"]), "cooldown": int(row["Cooldown"]),
                              "reward": row["ItemId"], "amount": int(row["Amount"])} for row in title.ads},
        "coupons": [dict(zip(("items", "currencies"), split_gives(pairs(row["Gives"]))), code=row["Code"],
                         until=epoch(row["Until"], end_of_day=True))
                    for row in title.coupons if row["Kind"] == "coupon"],
        "one_time_rewards": [{"Code": row["Code"], "Kind": row["Kind"], "Gives": pairs(row["Gives"]),
                              "Until": row["Until"]} for row in title.coupons if row["Kind"] != "coupon"],
        "news": sorted(({"id": row["Id"], "time": epoch(row["Time"]), "title": row["Title"], "body": row["Content"]}
                        for row in title.news), key=lambda entry: -entry["time"]),
        "account_rules": {
            "startHeroes": [row["Id"] for row in title.new_player if row["Kind"] == "hero"],
            "startCurrencies": {"FP": 1, "DR": 1, **{row["Id"]: int(row["Amount"]) for row in title.new_player
                                                     if row["Kind"] == "currency"}},
            "startItems": {row["Id"]: int(row["Amount"]) for row in title.new_player if row["Kind"] == "item"},
        },
        "progression": {
            "AccountNextExp": [title.curve("account", "NextExp", n) for n in range(1, title.settings["MaxLevel"])],
            "AdventureGroupNextExp": [title.curve("adventure_group", "NextExp", n) for n in range(1, 51)],
        },
    }


def sample_battle(title):
    """The starting team at the third floor of the first dungeon."""
    team = []
    for hero_id in (row["Id"] for row in title.new_player if row["Kind"] == "hero"):
        star = next(int(row["StartStar"]) for row in title.heroes if character_id(row["Id"]) == hero_id)
        team.append({"CharacterId": hero_id,
                     "GrowthInfo": {"Star": star, "SubStar": 0, "Rank": 0, "Level": 3, "Exp": 0},
                     "SlotInfo": {f"Slot{k}": 0 for k in range(1, 7)},
                     "SkillGrowthInfo": {"Skill1Level": 3, "Skill2Level": 3, "Skill3Level": 3}})
    return {"DungeonIndex": 1, "FloorIndex": 3, "IsHard": False, "IsSpecial": False, "CharacterList": [team],
            "EnemyList": [], "BattleNumber": 1}


def nick_names():
    words = {"head": [], "tail": []}
    for line in NICK_NAMES.read_text(encoding="utf-8").split("\n"):
        if line.strip() and not line.startswith("#") and not line.startswith("Part\t"):
            part, word = line.split("\t")
            words[part].append(word)
    return {"HeadWordList": words["head"], "TailWordList": words["tail"]}


# ---- the rules that the game's code relies on ----

def check_growth(title, faults):
    levels = growth_balance(title)
    faults.check(len(levels["LevelUpInfo"]) == LEVEL_ROWS, "title/curves.tsv", f"{LEVEL_ROWS} level rows")
    faults.check(title.settings["MaxLevel"] >= 40, "title/settings.json", "MaxLevel is at least 40")
    faults.check(title.max_rank >= 10, "title/settings.json", "MaxRank is 10 or more")
    faults.check(len(title.stars) == 5, "title/stars.tsv", "five star rows")
    for row in title.stars:
        faults.check(int(row["MP"]) % 4 == 0, row.where, "MP is a multiple of 4")
        faults.check(int(row["Star"]) > 1 or int(row["MP"]) == int(row["GP"]) == 0, row.where,
                     "star row 1 costs nothing: row n is the cost to reach n")
    first_level = levels["LevelUpInfo"][0]
    faults.check(first_level["C"] == first_level["S"] == 0, "title/curves.tsv",
                 "level row 1 costs nothing: row n is the cost to reach n")
    start = first_level["CM"] + float(title.stars[0]["CM"]) + levels["UpgradeInfo"][0]["CM"]
    faults.check(abs(start - 1) < 1e-6, "title/curves.tsv",
                 f"the modifiers add up with no implicit base: a new hero's add up to {start:g}, not 1")


def check_gear_and_ingredients(title, faults):
    families = {row["Family"]: int(row["Tiers"]) for row in title.ingredients}
    faults.check(families.get("01") == 1, "title/ingredients.tsv", "ingredient_01 has only tier 01")
    upgrades = growth_balance(title)["UpgradeInfo"]
    needed = set()
    together = set()  # (gear row, the ingredients that one upgrade of it asks for beside ingredient_01)
    for gear in title.gears:
        faults.check(gear["Slot"] in GEAR_SLOTS, gear.where, "the slot is one of " + ", ".join(GEAR_SLOTS))
        asked = {level: [] for level in range(1, len(upgrades))}
        for k in (1, 2, 3):
            family = gear[f"I{k}"]
            faults.check(family in families, gear.where, f"I{k} names an ingredient family")
            for level, row in enumerate(upgrades[1:], 1):
                tier = row[f"T{k}"]
                faults.check(family != "01" or tier == 1, gear.where,
                             f"ingredient_01 has only tier 01, but upgrade {level} asks tier {tier} of I{k}")
                faults.check(tier <= families.get(family, 0), gear.where,
                             f"upgrade {level} asks tier {tier} of family {family}, which has fewer")
                if row[f"C{k}"]:
                    needed.add((family, 1 if family == "01" else tier, gear.where))
                    if family != "01":
                        asked[level].append((family, tier))
        together.update((gear.where, tuple(pairs)) for pairs in asked.values() if len(pairs) > 1)
    first_drop = {}  # (family, tier) -> the first main dungeon that drops it
    for number, dungeon in enumerate((row for row in title.dungeons if row["Kind"] == "main"), 1):
        for pattern in title.rewards:
            for k in (1, 2, 3):
                family = pattern.get(dungeon[f"R{k}P"], "")
                first_drop.setdefault((family, 1 if family == "01" else int(dungeon[f"R{k}T"] or 0)), number)
    for family, tier, where in sorted(needed):
        faults.check((family, tier) in first_drop, where,
                     f"ingredient_{family}_{tier:02} is needed but drops nowhere")
    # An upgrade waits for the last of its ingredients to drop, so none of them may come a dungeon later.
    for where, pairs in sorted(together):
        dungeons = {pair: first_drop[pair] for pair in pairs if pair in first_drop}
        earliest = min(dungeons.values(), default=0)
        for (family, tier), number in dungeons.items():
            faults.check(number == earliest, where,
                         f"ingredient_{family}_{tier:02} first drops in dungeon {number}, later than the other "
                         f"ingredients of its upgrade (dungeon {earliest})")


def own_side(kind):
    return any(word in kind for word in OWN_SIDE_WORDS)


def check_skill(title, row, faults):
    faults.check(row["Type"] in SKILL_TYPES, row.where, "Type is one of the 31 skill types")
    faults.check(row["Range"] in ("0", "1", "4"), row.where, "Range is 0, 1 or 4")
    if own_side(row["Type"]):
        faults.check(row["Melee"] != "1", row.where, "a skill on one's own side is not melee")
        faults.check(bool(row["Effect"]), row.where, "a skill on one's own side names its own effect")
    if row["Type"] in ("Fearless", "Reflect"):
        highest = float(row["LV"]) * title.settings["MaxLevel"]
        faults.check(float(row["ATK"]) == 0 and highest <= MAX_TIMED_POWER, row.where,
                     f"the power of {row['Type']} is seconds: ATK 0 and at most {MAX_TIMED_POWER} at the top level")
    clip = CLIP_SECONDS.get(row["Animation"])
    faults.check(clip is not None, row.where, "Animation is a clip of the rig: " + ", ".join(CLIP_SECONDS))
    run = RUN_SECONDS if row["Melee"] == "1" else 0
    total = RELEASE_WAIT + float(row["FireDelay"]) + float(row["ApplyDelay"]) + (clip or 0) + run
    faults.check(total < SKILL_TIME_LIMIT, row.where, f"run, delays and clip take {total:.2f} s, not under 3.5 s")


def check_characters(title, faults):
    for row in title.skills:
        check_skill(title, row, faults)
    ids = [row["Id"] for row in title.characters]
    for row in title.characters:
        faults.check(ids.count(row["Id"]) == 1, row.where, "each character id stands once")
        faults.check(row["Position"] in ("FRONT", "CENTER", "REAR"), row.where, "Position is FRONT, CENTER or REAR")
        faults.check(row["Id"] in title.stat_of, row.where, "the character has a stat row")
        full = character_id(row["Id"])
        faults.check(not any(word in full for word in FORBIDDEN_IN_IDS), row.where,
                     "no character id contains gold, gem or potion")
    for hero in title.heroes:
        for slot in GEAR_SLOTS:
            faults.check(hero[slot] in title.gear_of, hero.where, f"the {slot} gear has a gear row")
    for stat in title.stats:
        for k in (1, 2, 3):
            faults.check(stat[f"Skill{k}"] in title.skill_of, stat.where, f"Skill{k} has a skill row")
        basic = title.skill_of.get(stat["Skill1"])
        if basic:
            faults.check(basic["Type"] != "AttackMust", stat.where, "no basic attack is AttackMust")
            low, high = BASIC_COOLDOWN
            faults.check(low <= float(basic["Cooldown"]) <= high, stat.where,
                         f"the basic attack's cooldown is about 4 s ({low} to {high})")
        for k in (2, 3):
            active = title.skill_of.get(stat[f"Skill{k}"])
            if active:
                faults.check(1 <= int(active["SP"]) <= 3, stat.where, f"the active Skill{k} costs 1 to 3 SP")
        hero = next((row for row in title.heroes if row["Id"] == stat["Id"]), None)
        if int(stat["PATK"]) == 0 and hero:
            for slot in GEAR_SLOTS:
                gear = title.gear_of.get(hero[slot])
                faults.check(not gear or int(gear["PATK"]) == 0, stat.where,
                             f"a magical fighter has PATK exactly 0, but its {slot} gear adds some")
    used = {title.skill_of[title.stat_of[hero["Id"]][f"Skill{k}"]]["Type"]
            for hero in title.heroes for k in (1, 2, 3) if title.stat_of.get(hero["Id"], {}).get(f"Skill{k}")
            in title.skill_of}
    missing = [kind for kind in SKILL_TYPES if kind not in used]
    faults.check(not missing, "title/skills.tsv", "the heroes' skills use all 31 types; missing: " + ", ".join(missing))
    for name in ("002", "032"):
        faults.check(any(row["Id"] == name for row in title.heroes), "title/characters.tsv", f"character_{name} is a hero")
    faults.check({int(row["StartStar"]) for row in title.heroes} == {1, 2, 3}, "title/characters.tsv",
                 "heroes start at 1, 2 and 3 stars")
    faults.check(len(title.heroes) == 24, "title/characters.tsv", "24 heroes")
    faults.check(len(title.monsters) >= 24, "title/characters.tsv", "at least 24 monsters")


def check_dungeons(title, faults):
    main = [row for row in title.dungeons if row["Kind"] == "main"]
    special = [row for row in title.dungeons if row["Kind"] == "special"]
    faults.check(len(main) == 8, "title/dungeons.tsv", "8 main dungeon rows")
    faults.check(len(special) == 2, "title/dungeons.tsv", "2 special dungeon rows")
    faults.check(len(title.waves) == 15, "title/waves.tsv", "15 wave patterns")
    faults.check(len(title.rewards) == 15, "title/rewards.tsv", "15 reward patterns")
    faults.check(len(title.monster_rows) == 14, "title/monster_rows.tsv", "14 monster rows")
    pays_gold = [row for row in special if int(row["SG"]) + int(row["GI"]) > 0]
    pays_potions = [row for row in special if int(row["SG"]) == 0 and int(row["SE"]) + int(row["EI"]) > 0]
    faults.check(len(pays_gold) == 1 and len(pays_potions) == 1, "title/dungeons.tsv",
                 "one special dungeon pays gold; the other has gold 0 and pays potions")
    heroes = {row["Id"] for row in title.heroes}
    for row in main:
        for k in (1, 2, 3):
            faults.check(row[f"R{k}P"] in ("IG1", "IG2", "IG3"), row.where, f"R{k}P is IG1, IG2 or IG3")
            faults.check(row[f"H{k}R"] in heroes, row.where, f"H{k}R is a hero")
    monsters = {row["Id"] for row in title.characters}
    for row in title.monster_rows:
        for k in range(1, 7):
            faults.check(row[f"Slot{k}"] in monsters, row.where, f"Slot{k} is a character")
        elite_rank = int(row["RankTo"]) + int(row["EliteRank"])
        faults.check(elite_rank <= title.max_rank, row.where, "ranks stay within MaxRank")
        faults.check(int(row["LevelFrom"]) >= 1, row.where, "levels start at 1 or more")
    for row in title.waves:
        for w in (1, 2, 3):
            slots = row[f"Wave{w}"].split()
            faults.check(len(slots) == 4 and all(slot in "123456" for slot in slots), row.where,
                         f"Wave{w} names four slots from 1 to 6")


def check_tables(title, faults):
    summon = summon_benefits(title)
    faults.check(len(summon["RequiredExp"]) == 11, "title/summoning.tsv", "RequiredExp has 11 entries")
    for name in SUMMON_BENEFITS:
        faults.check(len(summon[name]) == 10, "title/summoning.tsv", f"{name} has 10 entries")
    temple = temple_balance(title)
    faults.check(len(temple["ProbabilityTable"]) == temple["TempleMaxLevel"] + 2, "title/temple.tsv",
                 "temple chances have TempleMaxLevel + 2 entries")
    faults.check(len(temple["BuffValueTable"]) == temple["TempleMaxLevel"] + 1, "title/temple.tsv",
                 "temple buffs have TempleMaxLevel + 1 entries")
    types = [int(row["Type"]) for row in title.temples]
    faults.check(types == [0, 1, 2, 3, 4], "title/temples.tsv", "five default temples in temple-type order")
    tower = tower_balance(title)
    faults.check(tower["MaxFloor"] >= TOWER_FLOORS, "title/tower.tsv", f"at least {TOWER_FLOORS} tower floors")
    floors = [row["Floor"] for row in tower["MonsterTable"]]
    faults.check(floors == list(range(1, len(floors) + 1)), "title/tower.tsv",
                 "a reward and a monster row for each floor, in order")
    monsters = {character_id(row["Id"]) for row in title.characters}
    for band, floor in title.tower_floors():
        faults.check(1 <= formula(band["Level"], floor) <= LEVEL_ROWS, band.where, f"floor {floor}'s level is 1 to 100")
        faults.check(0 <= formula(band["Rank"], floor) <= title.max_rank, band.where, f"floor {floor}'s rank is within MaxRank")
        for k in range(1, 5):
            faults.check(character_id(band[f"Slot{k}"]) in monsters, band.where, f"Slot{k} is a character")


def check_settings(title, faults):
    where, settings = "title/settings.json", title.settings
    faults.check(bool(settings["MinAndroidVersion"]) and bool(settings["MiniOSVersion"]), where,
                 "both minimum versions are set")
    mine = settings["MineSize"]
    faults.check(len(mine) == 5 and all(0 < size <= 100 for size in mine), where, "MineSize has 5 entries of at most 100")
    faults.check(len(settings["ChampionArenaRewardGemList"]) == 7, where, "ChampionArenaRewardGemList has 7 entries")
    faults.check(len(guild_rewards(title)["GuildBattleRewardInfo"]) == 12, "title/values.tsv",
                 "GuildBattleRewardInfo has 12 entries")
    heroes = {character_id(row["Id"]) for row in title.heroes}
    faults.check(settings["PickUpGachaCharacterId"] in heroes, where, "the pick-up is a hero")
    faults.check(settings["IsChampionArenaOpen"] is True, where, "IsChampionArenaOpen is on")
    top = settings["GuildRaidBossMaxTier"]
    faults.check(top > 15, where, "GuildRaidBossMaxTier is above 15")
    faults.check(top * settings["GuildRaidBossHpIncrement"] * 3 <= INT32, where,
                 "the top raid boss's hit points times 3 stay inside int32")
    trait = int(title.value["guild_raid_boss_trait_power"]) + 2 * settings["GuildRaidTraitIncrement"]
    faults.check(trait <= 100, where, "the raid boss's trait power stays at most 100")
    faults.check(settings["GuildRaidTimeDecrement"] < 30, where, "GuildRaidTimeDecrement is under 30")
    servers = list(zip(settings["VirtualServerTypeList"], settings["VirtualServerAvailList"]))
    faults.check(len(servers) == settings["VirtualServerCount"] == len(settings["VirtualServerNewList"]), where,
                 "each virtual server has a type, an open flag and a new flag")
    for kind, name in ((CHINESE_SERVER, "CHINESE"), (GLOBAL_SERVER, "GLOBAL")):
        faults.check((kind, True) in servers, where, f"an available {name} server")


def check_ids(title, faults):
    ids = [row["Id"] for row in title.catalogue]
    for name in REQUIRED_CATALOGUE:
        faults.check(name in ids, "title/catalogue.tsv", f"the catalogue sells {name}")
    faults.check(any(row["Class"] == "package" and "is_special=true" in row["Custom"] and row["Id"] not in
                     REQUIRED_CATALOGUE for row in title.catalogue), "title/catalogue.tsv",
                 "a further normal package is special")
    heroes = {character_id(row["Id"]) for row in title.heroes}
    characters = {character_id(row["Id"]) for row in title.characters}
    for row in title.catalogue:
        faults.check("character" not in row["Id"], row.where, "only heroes have character ids")
        faults.check(("package" in row["Id"]) == (row["Class"] in PACKAGE_CLASSES), row.where,
                     "only packages contain \"package\"")
        faults.check(row["Class"] not in PACKAGE_CLASSES or pairs(row["Gives"]).get("GE", 0) > 0, row.where,
                     "a package gives the gems its shop cell shows")
        for item in repeated_items(row["Items"]):
            faults.check(not item.startswith("character_") or item in heroes, row.where, f"{item} is a hero")
    for table in (title.token_shops, title.attendance):
        for row in table:
            for name in (row.get("ItemId", ""), row.get("ItemCode", "")):
                faults.check(not name.startswith("character_") or name in characters, row.where,
                             f"{name} is a hero or monster")
                if name.startswith("ingredient_"):
                    faults.check(not any(word in name for word in FORBIDDEN_IN_IDS), row.where,
                                 "no ingredient id contains gold, gem or potion")
    families = {row["Family"]: int(row["Tiers"]) for row in title.ingredients}
    for row in title.token_shops:
        item = row["ItemId"]
        parts = item.split("_")
        is_ingredient = len(parts) == 3 and parts[0] == "ingredient" and parts[2].isdigit() and \
            1 <= int(parts[2]) <= families.get(parts[1], 0)
        faults.check(item in heroes or is_ingredient, row.where,
                     "a token shop sells a hero's memory pieces or an ingredient that exists")
        faults.check(row["Shop"] in ("Arena", "Gacha", "Guild"), row.where, "the shop is Arena, Gacha or Guild")
        faults.check(row["Shop"] == "Gacha" or row["Amount"] == "1", row.where,
                     "the arena and guild shops sell one unit per offer")
    quests = {row["QuestId"]: row for row in title.quests}
    for name in DAILY_QUESTS:
        row = quests.get(name)
        faults.check(row is not None, "title/quests.tsv", f"{name} exists")
        if row:
            faults.check(row["ItemId"] in QUEST_REWARDS, row.where, "a quest pays gold, skip, guild_token or arena_token")
    if "quest_007" in quests:
        faults.check(quests["quest_007"]["GoalValue"] == "1", quests["quest_007"].where, "quest_007 has goal 1")


def faults_of(title):
    faults = Faults()
    for check in (check_growth, check_gear_and_ingredients, check_characters, check_dungeons, check_tables,
                  check_settings, check_ids):
        check(title, faults)
    return faults.lines


def build(folder, output):
    title = Title(folder)
    if faults := faults_of(title):
        sys.exit("\n".join(faults))
    out = output / "title"
    write(out / "title_data.json", text(title_data(title)))
    write(out / "catalog.json", text(catalogue(title)))
    for name, content in backend_files(title).items():
        write(out / f"{name}.json", text(content))
    for key, content in balance_texts(title).items():
        sheet = key.removeprefix("balance_").removesuffix("_json")
        write(output / "Balance Sheets" / "Dummy" / f"balance_{sheet}_dummy.json", text(content))
    write(output / "Dummy Data" / "dummy_data.json", text(sample_battle(title)))
    write(output / "nick_name_list.json", text(nick_names()))


def main():
    folder = Path(sys.argv[2]) if len(sys.argv) > 2 else TITLE
    build(folder, Path(sys.argv[1]))


if __name__ == "__main__":
    main()
