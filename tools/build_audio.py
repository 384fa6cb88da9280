"""Synthesises the game's music, sounds and heroes' voices from the scores in assets/audio as OGG Vorbis, and
writes Audio/clips.json, which maps each clip name that the game uses to its file and its volume group. Each
clip is made again only when its score, its instruments or these tools change, and is measured after encoding.
"""
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
import soundfile

import audio_master
import audio_score
from audio_synth import RATE, Renderer, load_instruments
from pipeline import ASSETS, ROOT, make, output_folder, write

AUDIO = ASSETS / "audio"
TOOLS = [p for p in sorted(Path(__file__).parent.glob("audio_*.py")) if not p.stem.endswith("_test")] + [Path(__file__)]
WORKERS = 3
KINDS = ("music", "sound", "voice")
CHANNELS = {"music": 2, "sound": 1, "voice": 1}
ENCODE_BLOCK = 16384
GROUPS = {"music": "music", "sound": "effects", "voice": "voice"}  # the volume each kind plays at


class Fault(Exception):
    pass


def read_tsv(path, columns):
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        cells = line.split("\t")
        if not line.strip() or line.startswith("#") or cells == columns:
            continue
        if len(cells) != len(columns):
            raise Fault(f"{path.relative_to(ROOT)}:{number}: {len(cells)} columns in place of {len(columns)}")
        rows.append(dict(zip(columns, cells)))
    return rows


def voice_score(row):
    """A hero's call as a score: the motif over a soft chord, once."""
    lines = [
        f"title {row['Id']}",
        f"tempo {row['Tempo']}",
        f"meter {len(row['Motif'].split()) / 2}",
        "reverb 1.2",
        f"voice call {row['Instrument']}",
        "voice under voice_pad play=pad octave=3",
        "section call",
        f"chords {row['Chord']}",
        f"call {row['Motif']}",
    ]
    return "\n".join(lines) + "\n"


def clips():
    """Every clip as (name, file, kind, score path, score text or None)."""
    table = []
    for row in read_tsv(AUDIO / "clips.tsv", ["Name", "File", "Kind", "Score"]):
        if row["Kind"] not in KINDS:
            raise Fault(f"clips.tsv: {row['Name']} has the unknown kind {row['Kind']}")
        table.append((row["Name"], row["File"], row["Kind"], AUDIO / row["Score"], None))
    for row in read_tsv(AUDIO / "voices.tsv", ["Id", "Instrument", "Tempo", "Chord", "Motif"]):
        name = f"{row['Id']}_0"
        table.append((name, f"Voices/{name}", "voice", AUDIO / "voices.tsv", voice_score(row)))
    names = [clip[0] for clip in table]
    doubled = {name for name in names if names.count(name) > 1}
    if doubled:
        raise Fault(f"clip names stand twice: {', '.join(sorted(doubled))}")
    return table


def synthesise(score, instruments, seed_name, kind):
    mixed, body = Renderer(score, instruments, seed_name).render()
    shaped = audio_master.fold_loop(mixed, body) if score.looping else audio_master.trim_one_shot(mixed)
    if CHANNELS[kind] == 1:
        shaped = shaped.mean(axis=0, keepdims=True)
    return audio_master.master(shaped, kind)


def encode(path, samples):
    """Writes OGG Vorbis in blocks: the encoder crashes when handed a long clip in one call."""
    frames = np.ascontiguousarray(samples.T)
    with soundfile.SoundFile(path, "w", RATE, frames.shape[1], format="OGG", subtype="VORBIS") as file:
        for start in range(0, len(frames), ENCODE_BLOCK):
            file.write(frames[start : start + ENCODE_BLOCK])


def build_clip(job):
    """Renders, encodes and measures one clip; returns its fault, or None."""
    name, target, kind, source, text, folder, tools = job
    try:
        score = audio_score.read(source, text)
        instruments = load_instruments(AUDIO / "instruments.ini")
        used = {v.instrument: instruments.get(v.instrument) for v in score.voices.values()}
        recipe = repr((tools, kind, score.sources, sorted((k, repr(v)) for k, v in used.items())))
        path = Path(folder) / f"{target}.ogg"

        def build(path):
            samples = synthesise(score, instruments, name, kind)
            encode(path, samples)
            decoded, _ = soundfile.read(path, always_2d=True)
            found = audio_master.faults(decoded.T, score.looping)
            if found:
                path.unlink()
                raise Fault("; ".join(found))

        make(path, recipe, build)
        return None
    except (Fault, audio_score.ScoreError, KeyError, ValueError) as fault:
        return f"{name} ({source.name}): {fault}"


def remove_others(folder, wanted):
    """Deletes clips, and their stamps, that the tables no longer name."""
    for top in {Path(name).parts[0] for name in wanted}:
        for path in (folder / top).rglob("*.ogg"):
            if path.relative_to(folder).as_posix() not in wanted:
                path.unlink()
                path.with_name(f".{path.name}.recipe").unlink(missing_ok=True)


def main():
    folder = output_folder()
    try:
        table = clips()
    except (Fault, audio_score.ScoreError) as fault:
        sys.exit(str(fault))
    tools = "".join(path.read_text() for path in TOOLS)
    jobs = [(*clip, str(folder), tools) for clip in table]
    with ProcessPoolExecutor(min(WORKERS, os.cpu_count())) as pool:
        failures = [fault for fault in pool.map(build_clip, jobs) if fault]
    if failures:
        sys.exit("Audio faults:\n  " + "\n  ".join(failures))
    remove_others(folder, {f"{target}.ogg" for _, target, *_ in table})
    sheet = {name: {"file": target, "group": GROUPS[kind]} for name, target, kind, *_ in table}
    write(folder / "Audio" / "clips.json", json.dumps(sheet, indent=1))


if __name__ == "__main__":
    np.seterr(all="ignore")
    main()
