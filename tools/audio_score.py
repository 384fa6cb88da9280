"""Reads score files: a small text notation in which every line is a setting, a voice or a bar group.

A score names its voices (`voice NAME INSTRUMENT key=value...`), then writes sections of bars, one line per
voice, bars split by "|". The tokens of a bar share its beats evenly: "e5 - d5 c5" is a half note and two
quarters in 4/4. "-" holds the note before it (across bars too), "." is a rest, "%" repeats the previous bar,
"d4+f#4" sounds notes together, a trailing "!" accents a note and "?" softens it. The line `chords` holds
chord symbols that voices with a `play=` style turn into pads, arpeggios or bass lines wherever a section
gives them no line of their own. Drum voices write one letter per instrument of their kit ("k", "sh").
`from FILE` starts from another score, so a place can vary a shared theme: its own settings, voices and
section lines replace those of the theme.
"""
import re
from dataclasses import dataclass, field
from pathlib import Path

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
NOTE = re.compile(r"([a-g])(#|b)?(-?\d)$")
CHORD = re.compile(r"([A-G])(#|b)?([a-z0-9]*)(?:/([A-G])(#|b)?)?$")

# Chord qualities as semitones above the root.
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "m7b5": (0, 3, 6, 10),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14),
    "9": (0, 4, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14),
    "m9": (0, 3, 7, 10, 14),
}

VELOCITY = {"": 0.8, "!": 1.0, "?": 0.55}
HOLD, REST, REPEAT = "-", ".", "%"
SETTINGS = {"title": str, "tempo": float, "meter": float, "transpose": int, "loop": str, "reverb": float, "form": str}
DEFAULTS = {"title": "", "tempo": 100.0, "meter": 4.0, "transpose": 0, "loop": "no", "reverb": 1.6, "form": ""}


class ScoreError(Exception):
    """A fault in a score, named with its file and line."""


@dataclass
class Voice:
    name: str
    instrument: str
    options: dict


@dataclass
class Note:
    start: float  # beats from the start of the piece
    length: float  # beats
    pitch: object  # MIDI number, or a drum letter
    velocity: float


@dataclass
class Chord:
    start: float
    length: float
    tones: tuple  # pitch classes above C, root first
    bass: int  # pitch class of the lowest note


@dataclass
class Score:
    settings: dict = field(default_factory=lambda: dict(DEFAULTS))
    voices: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)  # name -> {voice or "chords" -> [(bar tokens, where)]}
    sources: list = field(default_factory=list)  # the texts it was read from, for deciding when to rebuild

    @property
    def looping(self):
        return self.settings["loop"] == "yes"

    @property
    def form(self):
        return self.settings["form"].split() or list(self.sections)

    def seconds(self, beats):
        return beats * 60.0 / self.settings["tempo"]

    def length_in_beats(self):
        return sum(self.section_bars(name) for name in self.form) * self.settings["meter"]

    def section_bars(self, name):
        if name not in self.sections:
            raise ScoreError(f"the form names the section {name}, which the score lacks")
        return max((len(bars) for bars in self.sections[name].values()), default=0)


def pitch_of(token):
    """The MIDI number of a note name such as "c#4" (middle C is c4, 60)."""
    match = NOTE.match(token)
    if not match:
        raise ValueError(f'"{token}" is not a note')
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + NOTE_NAMES[letter] + ACCIDENTALS[accidental or ""]


def chord_of(symbol):
    """(pitch classes root first, bass pitch class) of a chord symbol such as "F#m7/E"."""
    match = CHORD.match(symbol)
    if not match or match.group(3) not in QUALITIES:
        raise ValueError(f'"{symbol}" is not a chord')
    letter, accidental, quality, bass_letter, bass_accidental = match.groups()
    root = NOTE_NAMES[letter.lower()] + ACCIDENTALS[accidental or ""]
    bass = root if bass_letter is None else NOTE_NAMES[bass_letter.lower()] + ACCIDENTALS[bass_accidental or ""]
    return tuple((root + step) % 12 for step in QUALITIES[quality]), bass % 12


def parse_options(words, where):
    options = {}
    for word in words:
        key, equals, value = word.partition("=")
        if not equals:
            raise ScoreError(f"{where}: expected key=value, found {word}")
        try:
            options[key] = float(value)
        except ValueError:
            options[key] = value
    return options


def read(path, text=None):
    """Reads the score at path (or the given text as if it stood there), following `from` lines."""
    path = Path(path)
    text = path.read_text(encoding="utf-8") if text is None else text
    score = Score()
    replaced = set()  # (section, voice) pairs that this file has begun to write
    section = None
    for number, raw in enumerate(text.split("\n"), 1):
        where = f"{path.name}:{number}"
        line = re.sub(r"(^|\s)#.*$", "", raw).strip()  # "#" inside a word is a sharp
        if not line:
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "from":
            if score.voices or score.sections:
                raise ScoreError(f"{where}: `from` must come before voices and sections")
            base = read(path.parent / rest)
            score.settings, score.voices, score.sections = base.settings, base.voices, base.sections
            score.sources += base.sources
        elif word in SETTINGS:
            try:
                score.settings[word] = SETTINGS[word](rest)
            except ValueError:
                raise ScoreError(f"{where}: {word} takes a {SETTINGS[word].__name__}, not {rest}") from None
        elif word == "voice":
            name, instrument, *options = rest.split()
            score.voices[name] = Voice(name, instrument, parse_options(options, where))
        elif word == "section":
            section = rest
            score.sections.setdefault(section, {})
        elif section is None:
            raise ScoreError(f"{where}: unknown setting {word}")
        else:
            if word != "chords" and word not in score.voices:
                raise ScoreError(f"{where}: no voice is named {word}")
            bars = [bar.split() for bar in rest.split("|")]
            if any(not bar for bar in bars):
                raise ScoreError(f"{where}: an empty bar")
            lines = score.sections[section]
            if (section, word) not in replaced:
                lines[word] = []
                replaced.add((section, word))
            lines[word] += [(bar, where) for bar in bars]
    score.sources.append(text)
    check(score, path.name)
    return score


def check(score, name):
    for section, lines in score.sections.items():
        counts = {voice: len(bars) for voice, bars in lines.items()}
        if len(set(counts.values())) > 1:
            listed = ", ".join(f"{voice} {count}" for voice, count in counts.items())
            raise ScoreError(f"{name}: the voices of section {section} differ in bars: {listed}")
    for section in score.form:
        score.section_bars(section)
    chords(score)


def bars_of(score, voice):
    """Every bar of a voice in playing order as (start beat, (tokens, where)), or (start beat, None) where its
    section gives it no line."""
    meter, start = score.settings["meter"], 0.0
    for section in score.form:
        lines = score.sections[section]
        for index in range(score.section_bars(section)):
            bars = lines.get(voice)
            yield start, (bars[index] if bars else None)
            start += meter


def timeline(score, voice, parse):
    """Runs of tokens of one voice: (start, length, parsed token, velocity); holds lengthen the run before them."""
    meter = score.settings["meter"]
    runs, previous = [], None
    for start, bar in bars_of(score, voice):
        if bar is None:
            previous = None
            continue
        tokens, where = bar
        if tokens == [REPEAT]:
            if previous is None:
                raise ScoreError(f"{where}: % with no bar before it")
            tokens = previous
        previous = tokens
        slot = meter / len(tokens)
        for index, token in enumerate(tokens):
            at = start + index * slot
            if token == HOLD:
                if runs and abs(runs[-1][0] + runs[-1][1] - at) < 1e-9 and runs[-1][2] is not None:
                    runs[-1][1] += slot
                continue
            if token == REST:
                runs.append([at, slot, None, 0])
                continue
            mark = token[-1] if token[-1] in "!?" else ""
            try:
                value = parse(token[: len(token) - len(mark)])
            except ValueError as fault:
                raise ScoreError(f"{where}: {fault}") from None
            runs.append([at, slot, value, VELOCITY[mark]])
    return [tuple(run) for run in runs if run[2] is not None]


def chords(score):
    return [Chord(start, length, *value) for start, length, value, _ in timeline(score, "chords", chord_of)]


def notes(score, voice, drums=False):
    """The notes that a voice writes itself, transposed; drum voices keep their letters."""
    if drums:
        hits = timeline(score, voice, lambda token: token)
        return [Note(start, length, letter, velocity) for start, length, token, velocity in hits for letter in token]
    shift = score.settings["transpose"]
    runs = timeline(score, voice, lambda token: [pitch_of(part) for part in token.split("+")])
    return [Note(start, length, pitch + shift, velocity) for start, length, pitches, velocity in runs for pitch in pitches]


def sections_without(score, voice):
    """Beat ranges of the sections in which a voice writes no line of its own."""
    meter, start, ranges = score.settings["meter"], 0.0, []
    for section in score.form:
        length = score.section_bars(section) * meter
        if voice not in score.sections[section]:
            ranges.append((start, start + length))
        start += length
    return ranges
