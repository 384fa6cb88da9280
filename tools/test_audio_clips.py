"""Every sound the game plays exists, is audible and does not clip.

The names come from the code itself (each "Audio/..." text in src/, a text ending in "_" or "/" standing for a
family that the code completes) and from the heroes' key voices in the title tables. With LUMENFORT_ASSET_DIR set to a built
resource folder, each named clip is also decoded there and measured.
"""
import os
import re
import unittest
from pathlib import Path

import audio_master
from build_audio import AUDIO, ROOT, read_tsv

CLIP_COLUMNS = ["Name", "File", "Kind", "Score"]
CHARACTER_COLUMNS = ["Id", "Kind", "Position", "Role", "StartStar", "Body", "Scale", "Voice", "Main", "Sub",
                     "Costume", "Helmet", "Accessory", "Relic"]
PLAYED = re.compile(r'"(Audio/[A-Za-z0-9_/]+)"')


def shipped_files():
    files = {row["File"]: row for row in read_tsv(AUDIO / "clips.tsv", CLIP_COLUMNS)}
    for row in read_tsv(AUDIO / "voices.tsv", ["Id", "Instrument", "Tempo", "Chord", "Motif"]):
        files[f"Voices/{row['Id']}_0"] = {"Kind": "voice"}
    return files


def played_names():
    """Each clip name in the code, with the file that names it."""
    names = {}
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            for name in PLAYED.findall(path.read_text(encoding="utf-8")):
                names.setdefault(name, path.relative_to(ROOT))
    return names


def key_voices():
    rows = read_tsv(ROOT / "title" / "characters.tsv", CHARACTER_COLUMNS)
    return {f"Voices/character_{row['Id']}_{row['Voice']}": row["Id"] for row in rows if row["Kind"] == "hero"}


class EverySoundTest(unittest.TestCase):
    def test_every_name_the_code_plays_is_shipped(self):
        files = shipped_files()
        names = played_names()
        self.assertTrue(names, "the code plays no clip by name")
        for name, source in names.items():
            with self.subTest(name=name):
                if name.endswith(("_", "/")):
                    self.assertTrue(any(f.startswith(name) for f in files), f"{source}: no clip's name starts with {name}")
                else:
                    self.assertTrue(name in files, f"{source} plays {name}, which assets/audio/clips.tsv lacks")

    def test_every_hero_has_its_key_voice(self):
        files = shipped_files()
        for name, hero in key_voices().items():
            with self.subTest(hero=hero):
                self.assertTrue(name in files, f"{hero}'s key voice {name} is not in assets/audio/voices.tsv")

    @unittest.skipUnless(os.environ.get("LUMENFORT_ASSET_DIR"), "needs a built resource folder")
    def test_every_built_clip_is_audible_and_unclipped(self):
        import soundfile

        folder = Path(os.environ["LUMENFORT_ASSET_DIR"])
        for name, row in shipped_files().items():
            with self.subTest(clip=name):
                path = folder / f"{name}.ogg"
                self.assertTrue(path.exists(), f"{path.name} was not built")
                samples, _ = soundfile.read(path, always_2d=True)
                looping = row["Kind"] == "music" and "loop yes" in (AUDIO / row["Score"]).read_text(encoding="utf-8")
                self.assertEqual(audio_master.faults(samples.T, looping), [])


if __name__ == "__main__":
    unittest.main()
