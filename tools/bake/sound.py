"""What the audio baker and its checker ask of sox, abc2midi and fluidsynth."""

import re
import subprocess
from dataclasses import dataclass

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# Headroom and a small room; the last two only make it start sooner.
SYNTH_SETTINGS = (
    "gain=0.3 reverb.room-size=0.4 reverb.level=0.6 chorus.active=0 dynamic-sample-loading=1 lock-memory=0"
).split()
FLOAT = ("-e", "floating-point", "-b", 32)
JINGLES = {"win", "lose"}  # music that plays once
COOKING = {"sizzle", "toast", "bake", "boil", "pour", "churn", "chop"}  # these lie under the other effects


class AudioError(Exception):
    pass


@dataclass
class Levels:
    peak: float  # all three in dB below full scale
    rms: float
    loudest: float  # the RMS of the loudest 50 ms, which is how a short sound is heard
    seconds: float


def run(*command):
    """Runs a program and returns everything it printed."""
    try:
        done = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except FileNotFoundError:
        raise AudioError(f"{command[0]} is not installed; see docs/sound.md") from None
    if done.returncode:
        raise AudioError(f"{command[0]} failed: {done.stdout}")
    return done.stdout


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise on every bake


def measure(path):
    report = sox(path, "-n", "pad", 0.3, "stats")  # stats overlooks the first quarter second
    labels = ("Pk lev dB", "RMS lev dB", "RMS Pk dB", "Length s")
    peak, rms, loudest, seconds = (float(re.search(rf"{label}\s+(\S+)", report)[1]) for label in labels)
    return Levels(peak, rms, loudest, seconds - 0.3)


def perform(abc, folder):
    """Plays a piece of ABC into `folder`; returns the recording and the MIDI file it was made from."""
    score, midi, recording = folder / "score.abc", folder / "score.mid", folder / "played.wav"
    score.write_text(abc, encoding="utf-8")
    complaints = re.findall(r"^(?:Warning|Error).*", run("abc2midi", score, "-o", midi), re.MULTILINE)
    if complaints:
        raise AudioError("\n".join(complaints))
    options = [word for setting in SYNTH_SETTINGS for word in ("-o", f"synth.{setting}")]
    run("fluidsynth", "-niq", *options, "-r", RATE, "-O", "float", "-F", recording, SOUNDFONT, midi)
    return recording, midi


def written_seconds(midi):
    """How long a piece in one tempo lasts on paper: to the end of its last beat, without the ring after it."""
    data = midi.read_bytes()
    at, longest, tempo = 14, 0, 500_000

    def number():
        nonlocal at
        value = 0
        while True:
            value, at = value << 7 | data[at] & 0x7F, at + 1
            if data[at - 1] < 0x80:
                return value

    while at < len(data):
        end, at, ticks = at + 8 + int.from_bytes(data[at + 4 : at + 8], "big"), at + 8, 0
        while at < end:
            ticks += number()
            status = data[at]  # abc2midi writes a status byte for every event
            if status == 0xFF:
                kind, at = data[at + 1], at + 2
                size = number()
                if kind == 0x51:
                    tempo = int.from_bytes(data[at : at + size], "big")
                at += size
            else:
                at += 2 if status >> 4 in (0xC, 0xD) else 3
        longest = max(longest, ticks)
    return round(longest / int.from_bytes(data[12:14], "big")) * tempo / 1e6


def clip_names(source):
    """The effects that clips.txt lists."""
    return re.findall(r"^(\w+):", (source / "clips.txt").read_text(encoding="utf-8"), re.MULTILINE)
