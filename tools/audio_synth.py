"""Instruments and the renderer that turns a score into samples.

An instrument is a block of assets/audio/instruments.ini. Its `synth` is one of:
- wave: additive; a spectrum of harmonics (optionally shaped by vocal formants) played from a wavetable,
  fading from a bright to a dark spectrum over `tone_decay` seconds, with vibrato, detune and breath noise;
- fm: a sine carrier whose phase a second sine modulates, the modulation fading over `index_decay` seconds;
- noise: noise heard through a band that moves from `band` to `band_to` (Hz), with crackle and flutter;
- drums: one letter per piece of a kit ("k = kick pitch=48 decay=0.4").
Every synth shares the envelope (attack, decay, sustain, release), gain in dB, pan and reverb send.
"""
import configparser
import zlib
from functools import lru_cache

import numpy as np

from audio_score import Note, chords, notes, sections_without

RATE = 44100
TABLE = 2048
TAIL_SECONDS = 3.0
ONSET = 24  # samples over which a drum hit comes in, so that no hit starts with a step

COMMON = {
    "attack": 0.01, "decay": 0.3, "sustain": 0.7, "release": 0.2, "gain": 0.0, "pan": 0.0, "reverb": 0.2,
    "vibrato": 0.0, "vibrato_rate": 5.0, "vibrato_delay": 0.25, "bend": 0.0, "bend_time": 0.0, "detune": 0.0,
    "breath": 0.0, "tone_decay": 0.0, "velocity_tone": 0.5, "octave": 4.0, "shift": 0.0, "hold": 1.0,
    "ratio": 1.0, "index": 1.0, "index_decay": 0.0, "index_floor": 0.0, "crackle": 0.0, "flutter": 0.0,
    "band_to": "", "band": "200 4000", "harmonics": "1", "dark": "", "formants": "", "play": "", "humanize": 1.0,
}


def numbers(text):
    return [float(word) for word in str(text).replace(",", " ").split()]


def load_instruments(path):
    parser = configparser.ConfigParser(inline_comment_prefixes=("#",), interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return {name: dict(parser[name]) for name in parser.sections()}


def settings_of(instrument, options):
    """An instrument's parameters with a voice's overrides, numbers as floats."""
    merged = dict(COMMON)
    merged.update({key: value for key, value in instrument.items()})
    merged.update(options)
    for key, value in merged.items():
        if key in COMMON and isinstance(COMMON[key], float):
            merged[key] = float(value)
    return merged


def frequency(pitch):
    return 440.0 * 2 ** ((pitch - 69) / 12)


def envelope(held, p):
    """Attack, decay towards sustain while held, then a release that ends exactly at silence."""
    release = max(int(p["release"] * RATE), 16)
    total = held + release
    t = np.arange(total) / RATE
    attack = max(p["attack"], 0.001)
    level = np.where(t < attack, np.sin(0.5 * np.pi * np.minimum(t / attack, 1)) ** 2, 1.0)
    after = np.maximum(t - attack, 0)
    sustain = p["sustain"]
    level = level * (sustain + (1 - sustain) * np.exp(-after / max(p["decay"], 1e-3)))
    if held < total:
        at_off = level[min(held, total - 1)]
        r = np.arange(total - held) / release
        level[held:] = at_off * (1 - r) ** 3
    return level


def pitch_curve(count, pitch, p, rng):
    """Frequency of each sample: the note, a bend towards `bend` semitones, delayed vibrato."""
    t = np.arange(count) / RATE
    semitones = np.zeros(count)
    if p["bend"]:
        span = p["bend_time"] or count / RATE
        semitones += p["bend"] * np.minimum(t / span, 1) ** 1.5
    if p["vibrato"]:
        fade = np.clip((t - p["vibrato_delay"]) / 0.3, 0, 1)
        semitones += p["vibrato"] * fade * np.sin(2 * np.pi * p["vibrato_rate"] * t + rng.uniform(0, 6.28))
    return frequency(pitch) * 2 ** (semitones / 12)


@lru_cache(maxsize=512)
def wavetable(amplitudes, formants, f0):
    """One cycle of the harmonics that fit below the Nyquist limit, formant-shaped when formants are given."""
    amps = np.array(amplitudes)
    if formants:
        count = int(5000 / max(f0, 40)) + 1
        amps = np.array([1.0 / (k + 1) ** 0.7 for k in range(count)])
    k = np.arange(1, len(amps) + 1)
    amps = np.where(k * f0 < 0.45 * RATE, amps, 0)
    if formants:
        response = np.full(len(amps), 0.02)
        for centre, gain, width in np.array(formants).reshape(-1, 3):
            response += gain * np.exp(-(((k * f0) - centre) / width) ** 2)
        amps = amps * response
    phases = np.random.default_rng(len(amps)).uniform(0, 2 * np.pi, len(amps))
    phases[0] = 0
    x = np.arange(TABLE) / TABLE
    table = (amps[:, None] * np.sin(2 * np.pi * k[:, None] * x[None, :] + phases[:, None])).sum(axis=0)
    return table / max(np.abs(table).max(), 1e-9)


def read_table(table, freq):
    phase = np.cumsum(freq / RATE) % 1.0 * TABLE
    index = phase.astype(int)
    fraction = phase - index
    return table[index] * (1 - fraction) + table[(index + 1) % TABLE] * fraction


def band_noise(count, bands, rng):
    """Noise whose spectrum each moment lies in bands[i] = (low, high) Hz, made frame by frame."""
    size, hop = 1024, 256
    frames = count // hop + 4
    freqs = np.fft.rfftfreq(size, 1 / RATE)
    where = np.linspace(0, 1, frames)
    low = np.interp(where, np.linspace(0, 1, len(bands)), [band[0] for band in bands])
    high = np.interp(where, np.linspace(0, 1, len(bands)), [band[1] for band in bands])
    edge = 0.25
    mask = 1 / (1 + (low[:, None] / np.maximum(freqs[None, :], 1)) ** (1 / edge))
    mask = mask / (1 + (freqs[None, :] / high[:, None]) ** (1 / edge))
    spectrum = mask * np.exp(1j * rng.uniform(0, 2 * np.pi, mask.shape))
    pieces = np.fft.irfft(spectrum, size, axis=1) * np.hanning(size)[None, :]
    out = np.zeros(frames * hop + size)
    for index in range(frames):
        out[index * hop : index * hop + size] += pieces[index]
    out = out[size // 2 : size // 2 + count]
    return out / max(np.sqrt(np.mean(out**2)), 1e-9) * 0.3


def wave_voice(pitch, count, p, rng, velocity):
    formants = tuple(numbers(p["formants"]))
    f0 = frequency(pitch)
    bright = wavetable(tuple(numbers(p["harmonics"])), formants, round(f0, 1))
    freq = pitch_curve(count, pitch, p, rng)
    out = read_table(bright, freq)
    if p["dark"] or p["tone_decay"]:
        dark_amps = numbers(p["dark"]) or [1.0]
        dark = wavetable(tuple(dark_amps), formants, round(f0, 1))
        t = np.arange(count) / RATE
        brightness = np.exp(-t / p["tone_decay"]) if p["tone_decay"] else np.ones(count)
        brightness = np.clip(brightness * (1 - p["velocity_tone"] * (1 - velocity)), 0, 1)
        out = read_table(dark, freq) * (1 - brightness) + out * brightness
    if p["detune"]:
        out = 0.5 * (out + read_table(bright, freq * 2 ** (p["detune"] / 1200)))
    if p["breath"]:
        out = out + p["breath"] * band_noise(count, [(f0 * 1.5, f0 * 6)], rng)
    return out


def fm_voice(pitch, count, p, rng, velocity):
    freq = pitch_curve(count, pitch, p, rng)
    t = np.arange(count) / RATE
    carrier = 2 * np.pi * np.cumsum(freq / RATE)
    decay = np.exp(-t / p["index_decay"]) if p["index_decay"] else np.ones(count)
    index = p["index"] * (0.5 + 0.5 * velocity) * (p["index_floor"] + (1 - p["index_floor"]) * decay)
    out = np.sin(carrier + index * np.sin(carrier * p["ratio"]))
    if p["detune"]:
        out = 0.5 * (out + np.sin(carrier * 2 ** (p["detune"] / 1200) + index * np.sin(carrier * p["ratio"])))
    return out


def noise_voice(pitch, count, p, rng, velocity):
    scale = 2 ** ((pitch - 60) / 12)
    start = [value * scale for value in numbers(p["band"])]
    end = [value * scale for value in numbers(p["band_to"])] or start
    out = band_noise(count, [tuple(start), tuple(end)], rng) * 3
    if p["crackle"]:
        pops = np.zeros(count)
        places = rng.integers(0, count, int(p["crackle"] * count / RATE))
        pops[places] = rng.uniform(-1, 1, len(places))
        kernel = np.exp(-np.arange(int(0.003 * RATE)) / (0.0006 * RATE))
        out = out + 2 * np.convolve(pops, kernel)[:count]
    if p["flutter"]:
        wobble = np.interp(np.arange(count), np.linspace(0, count, count // 2000 + 2), rng.uniform(0, 1, count // 2000 + 2))
        out = out * (1 - p["flutter"] + p["flutter"] * wobble)
    return out


def sweep_sine(count, start, end, time, partials=((1, 1),)):
    t = np.arange(count) / RATE
    freq = end + (start - end) * np.exp(-t / time)
    phase = 2 * np.pi * np.cumsum(freq / RATE)
    return sum(level * np.sin(ratio * phase) for ratio, level in partials)


def drum_piece(kind, q, rng):
    """One hit of a kit's piece, before its gain."""
    pitch, decay = q.get("pitch", 50.0), q.get("decay", 0.3)
    count = int((decay * 5 + 0.02) * RATE)
    t = np.arange(count) / RATE
    fall = np.exp(-t / decay)
    noise = lambda low, high: band_noise(count, [(low, high)], rng)  # noqa: E731
    if kind == "kick":
        body = sweep_sine(count, pitch * 3.5, pitch, 0.03) * fall
        return body + q.get("click", 0.3) * noise(1500, 6000) * np.exp(-t / 0.004)
    if kind == "snare":
        tone = sweep_sine(count, pitch * 1.4, pitch, 0.01, ((1, 1), (1.6, 0.4))) * np.exp(-t / (decay * 0.5))
        return 0.6 * tone + q.get("snappy", 1.0) * noise(1200, 9000) * fall * 1.6
    if kind == "hat":
        return noise(q.get("low", 7000), 16000) * fall * 2.0
    if kind == "shaker":
        rise = np.minimum(t / 0.012, 1)
        return noise(4000, 12000) * fall * rise * 1.6
    if kind == "clap":
        bursts = sum(np.exp(-np.maximum(t - 0.011 * i, 0) / 0.004) * (t >= 0.011 * i) for i in range(3))
        return noise(900, 5000) * (bursts + fall) * 1.2
    if kind == "rim":
        return sweep_sine(count, pitch * 1.2, pitch, 0.005) * fall + 0.4 * noise(2000, 8000) * np.exp(-t / 0.003)
    if kind in ("tom", "frame"):
        body = sweep_sine(count, pitch * 1.6, pitch, 0.04, ((1, 1), (1.5, 0.25))) * fall
        return body + q.get("skin", 0.25) * noise(300, 3000) * np.exp(-t / 0.02)
    if kind == "timpani":
        body = sweep_sine(count, pitch * 1.08, pitch, 0.08, ((1, 1), (1.5, 0.5), (1.98, 0.3), (2.44, 0.15)))
        return body * fall + 0.3 * noise(100, 1200) * np.exp(-t / 0.03)
    if kind == "crash":
        return noise(q.get("low", 3000), 16000) * fall * np.minimum(t / 0.002, 1) * 1.6
    if kind == "triangle":
        return sweep_sine(count, pitch, pitch, 1, ((1, 1), (2.76, 0.5), (5.4, 0.3))) * fall
    raise ValueError(f"no drum piece is called {kind}")


def kit_of(instrument):
    """The pieces of a drum kit: letter -> (kind, parameters)."""
    kit = {}
    for key, value in instrument.items():
        if len(key) == 1:
            kind, *words = value.split()
            kit[key] = (kind, {w.split("=")[0]: float(w.split("=")[1]) for w in words})
    return kit


class Renderer:
    """Renders one score with one set of instruments into stereo samples."""

    def __init__(self, score, instruments, seed_name):
        self.score = score
        self.instruments = instruments
        self.seed = zlib.crc32(seed_name.encode())
        self.cache = {}

    def note_samples(self, name, p, pitch, seconds, velocity, variant):
        key = (name, tuple(sorted(p.items())), pitch, round(seconds, 3), round(velocity, 2), variant)
        if key not in self.cache:
            rng = np.random.default_rng([self.seed, zlib.crc32(repr(key).encode())])
            synth = p.get("synth", "wave")
            if synth == "drums":
                kind, q = kit_of(p)[pitch]
                out = drum_piece(kind, q, rng) * 10 ** (q.get("gain", 0.0) / 20)
                out[:ONSET] *= np.linspace(0, 1, ONSET)
            else:
                held = max(int(seconds * p["hold"] * RATE), 1)
                level = envelope(held, p)
                make = {"wave": wave_voice, "fm": fm_voice, "noise": noise_voice}[synth]
                out = make(pitch, len(level), p, rng, velocity) * level
            self.cache[key] = out * velocity**1.5
        return self.cache[key]

    def voice_notes(self, voice, p):
        """The voice's own notes, and those its play style draws from the chords where it has no line."""
        drums = p.get("synth") == "drums"
        own = notes(self.score, voice.name, drums)
        if not drums and p["shift"]:
            for note in own:
                note.pitch += int(p["shift"])
        if not p["play"]:
            return own
        ranges = sections_without(self.score, voice.name)
        drawn = [n for n in styled(self.score, p) if any(a <= n.start < b for a, b in ranges)]
        return own + drawn

    def render(self):
        score = self.score
        body = int(score.seconds(score.length_in_beats()) * RATE)
        total = body + int(TAIL_SECONDS * RATE) + RATE
        dry = np.zeros((2, total))
        send = np.zeros((2, total))
        rng = np.random.default_rng(self.seed)
        for voice in score.voices.values():
            if voice.instrument not in self.instruments:
                raise KeyError(f"no instrument is called {voice.instrument}")
            p = settings_of(self.instruments[voice.instrument], voice.options)
            track = np.zeros(total)
            drums = p.get("synth") == "drums"
            for count, note in enumerate(self.voice_notes(voice, p)):
                jitter = rng.normal(0, 0.004 if not drums else 0.002) * p["humanize"]
                velocity = float(np.clip(note.velocity + rng.normal(0, 0.04) * p["humanize"], 0.2, 1.0))
                seconds = score.seconds(note.length)
                variant = count % 3 if p.get("synth") in ("drums", "noise") else 0
                samples = self.note_samples(voice.instrument, p, note.pitch, seconds, round(velocity * 20) / 20, variant)
                at = max(int((score.seconds(note.start) + max(jitter, -0.002)) * RATE), 0)
                end = min(at + len(samples), total)
                track[at:end] += samples[: end - at]
            gain = 10 ** (p["gain"] / 20)
            angle = (np.clip(p["pan"], -1, 1) + 1) * np.pi / 4
            for channel, share in enumerate((np.cos(angle), np.sin(angle))):
                dry[channel] += track * gain * share * np.sqrt(2)
                send[channel] += track * gain * share * np.sqrt(2) * p["reverb"]
        mixed = dry + reverb(send, score.settings["reverb"], self.seed)
        return mixed, body


def reverb(send, seconds, seed):
    """A small hall: decorrelated noise tails per channel, the highs dying sooner than the lows."""
    if not send.any() or seconds <= 0:
        return np.zeros_like(send)
    rng = np.random.default_rng(seed)
    length = int(seconds * RATE)
    t = np.arange(length) / RATE
    out = np.zeros_like(send)
    size = 1 << int(np.ceil(np.log2(send.shape[1] + length)))
    for channel in range(2):
        noise = rng.normal(0, 1, length)
        spectrum = np.fft.rfft(noise)
        cut = len(spectrum) // 8
        low, high = spectrum.copy(), spectrum.copy()
        low[cut:], high[:cut] = 0, 0
        tail = np.fft.irfft(low, length) * np.exp(-6.9 * t / seconds) + np.fft.irfft(high, length) * np.exp(
            -6.9 * t / (seconds * 0.4)
        )
        tail *= np.minimum(t / 0.02, 1)
        tail = np.concatenate([np.zeros(int(0.018 * RATE)), tail])
        tail /= np.sqrt(np.sum(tail**2))
        wet = np.fft.irfft(np.fft.rfft(send[channel], size) * np.fft.rfft(tail, size), size)
        out[channel] = wet[: send.shape[1]] * 0.5
    return out


def voiced(tones, centre):
    """Each pitch class at its pitch nearest below-or-around the centre: a close, smooth voicing."""
    return sorted(centre - 6 + (tone - (centre - 6)) % 12 for tone in tones)


def styled(score, p):
    """Notes that a play style draws from the chord line."""
    style, _, count = p["play"].partition(":")
    meter = score.settings["meter"]
    octave_base = 12 * (int(p["octave"]) + 1)
    shift = score.settings["transpose"]
    out = []
    for chord in chords(score):
        pitches = [pitch + shift for pitch in voiced(chord.tones, octave_base + 7)]
        bass = octave_base + (chord.bass + shift) % 12
        if style == "pad":
            out += [Note(chord.start, chord.length, pitch, 0.7) for pitch in pitches]
        elif style == "strum":
            out += [Note(chord.start + 0.04 * i, chord.length - 0.04 * i, pitch, 0.75) for i, pitch in enumerate(pitches)]
        elif style in ("arp", "pulse", "fifths"):
            step = meter / float(count or 8)
            rising = (pitches + [pitches[0] + 12])[:4] if len(pitches) > 2 else pitches + [pitches[0] + 12, pitches[-1]]
            cycle = {"arp": rising, "pulse": [bass], "fifths": [bass, bass + 7]}[style]
            beats = int(round(chord.length / step))
            for index in range(beats):
                accent = 0.85 if index % int(meter / step or 1) == 0 else 0.7
                out.append(Note(chord.start + index * step, step, cycle[index % len(cycle)], accent))
        elif style == "root":
            out.append(Note(chord.start, chord.length, bass, 0.8))
        else:
            raise ValueError(f"no play style is called {style}")
    return out
