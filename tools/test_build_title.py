"""The title build: the shipped tables pass, and each rule the game relies on refuses a table broken against it."""
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import build_title  # noqa: E402

# (file, text in it, its broken replacement, what the refusal must say)
BROKEN = [
    ("skills.tsv", "skill_001_1\tAttack\t", "skill_001_1\tAttackMust\t", "no basic attack is AttackMust"),
    ("skills.tsv", "skill_002_3\tAttack\t2\t14\t4", "skill_002_3\tAttack\t2\t14\t2", "Range is 0, 1 or 4"),
    ("skills.tsv", "skill_003_2\tShield\t2\t16\t4\t1.4\t3.0\t0\t\t8\t0\t0", "skill_003_2\tShield\t2\t16\t4\t1.4\t3.0\t0\t\t8\t0\t1",
     "a skill on one's own side is not melee"),
    ("skills.tsv", "Reflect\t2\t16\t0\t0\t0.03", "Reflect\t2\t16\t0\t0\t0.5", "the power of Reflect is seconds"),
    ("skills.tsv", "skill_019_3\tAttack\t3", "skill_019_3\tAttack\t4", "the active Skill3 costs 1 to 3 SP"),
    ("skills.tsv", "BoneWyrm\tMoodEclipse\tcast\t0.4\t0.4", "BoneWyrm\tMoodEclipse\tcast\t0.4\t1.6", "not under 3.5 s"),
    ("stars.tsv", "3\t40\t", "3\t42\t", "MP is a multiple of 4"),
    ("gears.tsv", "wand\tMain\t0\t0\t2\t0", "wand\tMain\t0\t0\t2\t5", "a magical fighter has PATK exactly 0"),
    ("dungeons.tsv", "special\t02\t8\t0\t", "special\t02\t8\t100\t", "one special dungeon pays gold"),
    ("dungeons.tsv", "IG3\t5\t005", "IG3\t4\t005", "ingredient_05_05 is needed but drops nowhere"),
    ("dungeons.tsv", "IG2\t2\tIG3\t2\t001", "IG2\t1\tIG3\t2\t001",
     "ingredient_04_02 first drops in dungeon 3, later than the other ingredients of its upgrade (dungeon 2)"),
    ("curves.tsv", "upgrade\tT1\t1", "upgrade\tT1\tmin(5, 1 + n // 3)", "ingredient_01 has only tier 01"),
    ("curves.tsv", "round(1 + 0.045 * (n - 1), 3)", "round(0.045 * (n - 1), 3)", "the modifiers add up with no implicit base"),
    ("waves.tsv", "15\t4 5 5 6\t5 5 6 6\t5 5 6 6\n", "", "15 wave patterns"),
    ("characters.tsv", "032\thero", "033\thero", "character_032 is a hero"),
    ("settings.json", '"MineSize": [12, 10, 8, 6, 4]', '"MineSize": [12, 10, 8, 6]', "MineSize has 5 entries"),
    ("settings.json", '"VirtualServerTypeList": [3, 3, 0]', '"VirtualServerTypeList": [3, 3, 1]',
     "an available GLOBAL server"),
    ("settings.json", '"GuildRaidBossHpIncrement": 5000000', '"GuildRaidBossHpIncrement": 50000000',
     "hit points times 3 stay inside int32"),
    ("summoning.tsv", "10\t0\t12\t", "10\t0\t\t", "DailySkipTicket has 10 entries"),
    ("temple.tsv", "11\t0\t0\t\n", "", "temple chances have TempleMaxLevel + 2 entries"),
    ("tower.tsv", "41\t50\t", "41\t49\t", "at least 50 tower floors"),
    ("catalogue.tsv", "bundle_skip_02\t", "bundle_skips_02\t", "the catalogue sells bundle_skip_02"),
    ("catalogue.tsv", "bundle_package_starter\tpackage", "bundle_package_starter\tgold", "only packages contain"),
    ("catalogue.tsv", "Growth Support II\tRM:12800\tGE:1280", "Growth Support II\tRM:12800\t",
     "a package gives the gems its shop cell shows"),
    ("token_shops.tsv", "Guild\tingredient_06_04", "Guild\tcharacter_099", "character_099 is a hero or monster"),
    ("token_shops.tsv", "Guild\tingredient_06_04", "Guild\tticket_skip", "a hero's memory pieces or an ingredient"),
    ("token_shops.tsv", "Arena\tcharacter_008\t1", "Arena\tcharacter_008\t5", "sell one unit per offer"),
    ("quests.tsv", "quest_007\t6\t1\t", "quest_007\t6\t2\t", "quest_007 has goal 1"),
    ("quests.tsv", "quest_005\t4\t3\tarena_token", "quest_005\t4\t3\tgem", "a quest pays gold, skip"),
]


class TitleBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        shutil.copytree(build_title.TITLE, self.folder / "title")

    def build(self):
        build_title.build(self.folder / "title", self.folder / "out")

    def test_shipped_tables_give_every_title_data_key_as_text(self):
        self.build()
        data = json.loads((self.folder / "out" / "title" / "title_data.json").read_text(encoding="utf-8"))
        for key in ["setting_json", "hot_time_event_info", "balance_growth_json", "balance_dungeon_normal_json",
                    "balance_dungeon_special_json", "balance_character_json", "balance_skill_json",
                    "balance_dungeon_monster_json", "balance_gacha_bonus_json", "balance_adventure_group_json",
                    "balance_temple_json", "balance_tower_json", "balance_trade_json",
                    "price_unlock_arena_daily_limit", "price_unlock_arena_cooldown", "price_refresh_token_shop",
                    "price_exchange_pickup_character", "hidden_characters", "guild_reward_info",
                    "guild_create_price", "guild_raid_boss_trait_power", "daily_quest_data", "default_temple_data",
                    "vantoric_swtich"]:
            self.assertIsInstance(data[key], str, key)
            json.loads(data[key])
        sample = self.folder / "out" / "Balance Sheets" / "Dummy" / "balance_skill_dummy.json"
        self.assertEqual(json.loads(sample.read_text(encoding="utf-8")), json.loads(data["balance_skill_json"]))

    def test_catalogue_items_carry_what_the_shop_reads(self):
        self.build()
        items = json.loads((self.folder / "out" / "title" / "catalog.json").read_text(encoding="utf-8"))
        by_id = {item["itemId"]: item for item in items}
        self.assertEqual(sum(item["itemId"].startswith("character_") for item in items), 24)
        package = by_id["bundle_package_monthly_hero"]
        self.assertIn("character_032", package["bundleItems"])
        self.assertEqual(package["bundleItems"].count("ticket_gacha"), 5)
        rewards = json.loads(json.loads(by_id["bundle_package_growth_1"]["customData"])["growth_reward_list"])
        self.assertEqual(rewards, [{"ItemId": "gem", "Amount": 300}])
        self.assertEqual(by_id["bundle_skip_02"]["prices"], {"FE": 160})
        self.assertEqual(by_id["ticket_skip"]["uses"], 1)
        self.assertEqual(by_id["bundle_package_first_purchase_4"]["lifetimeSeconds"], 30 * 86400)

    def test_each_broken_rule_refuses_the_build_and_names_file_and_rule(self):
        for name, good, bad, rule in BROKEN:
            with self.subTest(rule=rule):
                self.setUp()
                path = self.folder / "title" / name
                content = path.read_text(encoding="utf-8")
                self.assertIn(good, content)
                path.write_text(content.replace(good, bad, 1), encoding="utf-8")
                with self.assertRaises(SystemExit) as refusal:
                    self.build()
                message = str(refusal.exception.code)
                self.assertIn(rule, message)
                self.assertTrue(any(line.startswith("title/") for line in message.split("\n")), message)


if __name__ == "__main__":
    unittest.main()
