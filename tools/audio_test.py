"""Tests of the score reader, the renderer's loop handling and the level checks."""
import tempfile
import unittest
from pathlib import Path

import numpy as np

import audio_master
import audio_score
from audio_synth import RATE, Renderer, styled, settings_of

INSTRUMENTS = {
    "tone": {"harmonics": "1 .3", "attack": ".01", "sustain": ".9", "release": ".3", "reverb": ".3"},
    "kit": {"synth": "drums", "k": "kick pitch=50 decay=.2"},
}

PIECE = """\
tempo 120
meter 4
loop yes
form A B
voice lead tone
voice pad tone play=pad octave=3
voice drums kit
section A
chords C - - - | Am - F -
lead c5 - - e5 | - . g5 c6!
section B
chords G7 - - -
lead b4 - - .
drums k . k .
"""


def score(text, name="piece.score"):
    return audio_score.read(Path(name), text)


class ReadingScores(unittest.TestCase):
    def test_tokens_share_the_bar_and_holds_lengthen_across_bars(self):
        s = score("voice lead tone\nsection A\nlead c5 - - e5 | - . g5 c6! | % | c4+e4 . g4? .\nsection B\nlead b4 - - .\n")
        got = [(n.start, n.length, n.pitch, n.velocity) for n in audio_score.notes(s, "lead")]
        self.assertEqual(
            got,
            [
                (0.0, 3.0, 72, 0.8), (3.0, 2.0, 76, 0.8),  # e5 held over the bar line
                (6.0, 1.0, 79, 0.8), (7.0, 2.0, 84, 1.0),  # the repeated bar opens with a hold, so c6 lasts
                (10.0, 1.0, 79, 0.8), (11.0, 1.0, 84, 1.0),
                (12.0, 1.0, 60, 0.8), (12.0, 1.0, 64, 0.8), (14.0, 1.0, 67, 0.55),
                (16.0, 3.0, 71, 0.8),
            ],
        )

    def test_chords_and_play_styles(self):
        s = score(PIECE)
        spans = [(c.start, c.length, c.tones, c.bass) for c in audio_score.chords(s)]
        self.assertEqual(spans, [(0, 4, (0, 4, 7), 0), (4, 2, (9, 0, 4), 9), (6, 2, (5, 9, 0), 5), (8, 4, (7, 11, 2, 5), 7)])
        self.assertEqual(audio_score.chord_of("F#m7/E"), ((6, 9, 1, 4), 4))
        cases = [("pad", [(0, 52), (0, 55), (0, 60)]), ("fifths:2", [(0, 48), (2, 55)]), ("root", [(0, 48)])]
        for play, expected in cases:
            with self.subTest(play=play):
                p = settings_of(INSTRUMENTS["tone"], {"play": play, "octave": 3.0})
                first = [(n.start, n.pitch) for n in styled(s, p) if n.start < 4]
                self.assertEqual(first, expected)

    def test_a_variation_replaces_only_what_it_writes(self):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "theme.score").write_text(PIECE)
            variation = "from theme.score\ntempo 90\ntranspose 2\nvoice lead tone gain=-3\nsection B\nlead d5 - - -\n"
            s = audio_score.read(Path(folder) / "place.score", variation)
        self.assertEqual((s.settings["tempo"], s.voices["lead"].options), (90.0, {"gain": -3.0}))
        lead = [(n.start, n.pitch) for n in audio_score.notes(s, "lead")]
        self.assertEqual(lead[0], (0.0, 74))  # section A kept, transposed
        self.assertEqual(lead[-1], (8.0, 76))  # section B rewritten
        self.assertEqual(len(audio_score.notes(s, "drums", drums=True)), 2)

    def test_faults_name_file_and_line(self):
        cases = [
            ("voice lead tone\nsection A\nlead c5 | d5\ndrums k", "piece.score:4: no voice is named drums"),
            ("voice lead tone\nsection A\nlead c5 h5", 'piece.score:3: "h5" is not a note'),
            ("voice lead tone\nsection A\nchords Cmaj13", 'piece.score:3: "Cmaj13" is not a chord'),
            ("voice lead tone\nsection A\nlead c5 || d5", "piece.score:3: an empty bar"),
            ("voice lead tone\nvoice bass tone\nsection A\nlead c5 | d5\nbass c3", "section A differ in bars: lead 2, bass 1"),
            ("voice lead tone\nsection A\nlead % | c5", "piece.score:3: % with no bar before it"),
            ("tempo fast", "piece.score:1: tempo takes a float"),
            ("form A B\nvoice lead tone\nsection A\nlead c5", "names the section B"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(audio_score.ScoreError) as caught:
                    s = score(text)
                    list(audio_score.notes(s, "lead"))
                self.assertIn(message, str(caught.exception))


class FinishingAndChecking(unittest.TestCase):
    def test_a_folded_loop_meets_itself_and_a_cut_one_clicks(self):
        held = score("tempo 120\nmeter 4\nloop yes\nvoice pad tone\nsection A\npad a3+e4 - - -\n")
        mixed, body = Renderer(held, INSTRUMENTS, "loop").render()
        folded = audio_master.master(audio_master.fold_loop(mixed, body), "music")
        self.assertEqual(folded.shape[1], body)
        self.assertEqual(audio_master.faults(folded, looping=True), [])
        ringing = mixed[:, : int(body * 0.9)]  # a loop cut while the chord still sounds
        cut = audio_master.master(ringing, "music")
        self.assertTrue(any("loop jumps" in fault for fault in audio_master.faults(cut, looping=True)))

    def test_levels(self):
        t = np.arange(RATE) / RATE
        tone = np.sin(2 * np.pi * 330 * t)[None, :]
        cases = [
            ("full scale", tone * 0.99, "peaks at"),
            ("whisper", tone * 0.005, "below the audible floor"),
            ("mastered", audio_master.master(tone * 40, "sound"), None),
        ]
        for name, samples, fault in cases:
            with self.subTest(name):
                found = " ".join(audio_master.faults(samples, looping=False))
                self.assertIn(fault, found) if fault else self.assertEqual(found, "")

    def test_a_one_shot_ends_in_silence_without_its_dead_tail(self):
        s = score("tempo 120\nmeter 1\nvoice hit kit\nsection A\nhit k\n")
        mixed, _ = Renderer(s, INSTRUMENTS, "hit").render()
        trimmed = audio_master.trim_one_shot(mixed)
        self.assertLess(trimmed.shape[1], mixed.shape[1] // 2)
        self.assertEqual(np.abs(trimmed[:, -1]).max(), 0)


if __name__ == "__main__":
    unittest.main()
