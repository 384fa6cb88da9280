"""Finishing and measuring: a loop gets its tail folded into its head, every clip is brought to its loudness
under a peak ceiling, and the encoded file is measured again, so that nothing ships clipped, silent or clicking.
"""
import numpy as np

from audio_synth import RATE

CEILING_DB = -1.0  # no decoded sample may come closer to full scale
PEAK_DB = -2.5  # what mastering aims at, leaving room for the encoder's overshoot
LOUDNESS_DB = {"music": -18.0, "sound": -16.0, "voice": -17.0}  # RMS while sounding
AUDIBLE_DB = -36.0  # the quietest RMS that still counts as heard
SILENCE_DB = -60.0  # below the peak, where a one-shot's tail is cut
FADE_SECONDS = 0.012


def decibels(value):
    return 20 * np.log10(max(value, 1e-12))


def fold_loop(mixed, body):
    """The first `body` samples, with whatever rang past the end added back onto the start."""
    out = mixed[:, :body].copy()
    for offset in range(body, mixed.shape[1], body):
        piece = mixed[:, offset : offset + body]
        out[:, : piece.shape[1]] += piece
    return out


def trim_one_shot(mixed):
    """Cuts the silent tail of a sound that plays once and fades its last moments to zero."""
    level = np.abs(mixed).max(axis=0)
    loud = np.nonzero(level > level.max() * 10 ** (SILENCE_DB / 20))[0]
    end = int(loud[-1]) + 1 if len(loud) else mixed.shape[1]
    out = mixed[:, :end].copy()
    fade = min(int(FADE_SECONDS * RATE), end)
    out[:, end - fade :] *= np.linspace(1, 0, fade) ** 2
    return out


def active_rms(samples):
    """RMS over the stretch that sounds (louder than 40 dB below the peak, in 10 ms blocks)."""
    mono = samples if samples.ndim == 1 else samples.mean(axis=0)
    block = RATE // 100
    blocks = mono[: len(mono) // block * block].reshape(-1, block) if len(mono) >= block else mono[None, :]
    power = (blocks**2).mean(axis=1)
    sounding = power[power > power.max() * 1e-4]
    return float(np.sqrt(sounding.mean())) if len(sounding) else 0.0


def master(samples, kind):
    """Scales to the kind's loudness, never past the peak target."""
    samples = samples - samples.mean(axis=1, keepdims=True)
    peak = np.abs(samples).max()
    rms = active_rms(samples)
    if peak == 0:
        return samples
    gain = min(10 ** (PEAK_DB / 20) / peak, 10 ** (LOUDNESS_DB[kind] / 20) / max(rms, 1e-9))
    return samples * gain


def seam_jump(samples):
    """The step from the last sample to the first, and the largest step the signal takes around the seam."""
    edge = np.concatenate([samples[:, -32:], samples[:, :32]], axis=1)
    steps = np.abs(np.diff(edge, axis=1))
    return float(steps[:, 31].max()), float(np.delete(steps, 31, axis=1).max())


def faults(samples, looping):
    """What is wrong with decoded samples (channels x frames); empty when nothing is."""
    found = []
    peak = decibels(np.abs(samples).max())
    if peak >= CEILING_DB:
        found.append(f"peaks at {peak:.2f} dBFS, at or above {CEILING_DB} dBFS")
    rms = decibels(active_rms(samples))
    if rms < AUDIBLE_DB:
        found.append(f"RMS {rms:.1f} dBFS is below the audible floor of {AUDIBLE_DB} dBFS")
    if looping:
        jump, around = seam_jump(samples)
        if jump > 2 * around + 0.002:
            found.append(f"the loop jumps by {jump:.4f} where the signal steps by at most {around:.4f}")
    return found
