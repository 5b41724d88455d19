#!/usr/bin/env python3
"""Writes every sound of the game under assets/, one Ogg Vorbis file per sound key
(the key is the file's stem, so "combo" is assets/combo.ogg):

- the effects, synthesised by sounds.py;
- the music loop "bgm", composed in music.py;
- the cheer, voices of espeak-ng over synthesised applause;
- the praise voices: the English words spoken by espeak-ng, and the Portuguese words
  of the Brazilian praise test as "praise_spanish_<index>".

Needs python3, sox (with Ogg Vorbis) and espeak-ng; nothing is downloaded. Runs are
reproducible (sox -R, seeded noise), so:

    python3 tools/audio/make_audio.py            # writes the sounds
    python3 tools/audio/make_audio.py --check    # fails when the files differ from a fresh run
    python3 tools/audio/make_audio.py --only combo,bgm   # just these keys
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sounds  # noqa: E402
from synth import mix, normalise, trim_tail, write_wav  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

PRAISE = [
    "good", "cool", "great", "pretty", "amazing", "awesome", "bravo", "perfect", "unbelievable", "admirable",
    "brilliant", "professional", "fantastic", "flawless", "exquisite", "marvelous", "impressive", "incredible",
    "wonderful", "unique", "outstanding", "remarkable", "splendid", "stunning", "superb", "talented", "terrific",
    "wow",
]
# The words the praise test shows in place of the English ones, index for index.
PRAISE_PT = [
    "Bom", "Legal", "Ótimo", "Bonito", "Espantoso", "Increíble", "Bravo", "Perfeito", "Inacreditável", "Admirável",
    "Brilhante", "Profissional", "Fantástico", "Impecável", "Requintado", "Exótico", "Impressionante", "Incrível",
    "Maravilhoso", "Único", "Excecional", "Notável", "Esplêndido", "Deslumbrante", "Soberbo", "Talentoso", "Terrível",
    "Uau",
]

# Every sound key, in the order of the game's list.
KEYS = (["cargo_click", "cargo_place", "btn_click", "cargo_paired", "ad_locker_break", "combo", "rwd_collect",
         "progress_bar", "game_win", "bgm", "rwd_fly", "chest_open", "freeze", "magic_bar", "shuffle", "more_time",
         "pop_panel", "cheer", "fly_box"]
        + ["praise_" + w for w in PRAISE]
        + ["praise_spanish_%d" % i for i in range(28)]
        + ["lucky_wheel", "lucky_wheel_end"])
assert len(KEYS) == 77 and len(set(KEYS)) == 77

VOICE_EN = ["-v", "en+f3", "-s", "150", "-p", "62", "-a", "160"]
VOICE_PT = ["-v", "pt-br+f3", "-s", "145", "-p", "62", "-a", "160"]
EFFECT_QUALITY = "3"
MUSIC_QUALITY = "4"


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def to_ogg(wav, ogg, quality, extra=()):
    # -R: repeatable mode (fixed stream serial, seeded dither), so reruns give equal bytes.
    run(["sox", "-R", wav, "-C", quality, ogg, *extra])


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        raw = w.readframes(w.getnframes())
        rate = w.getframerate()
    count = len(raw) // 2
    values = memoryview(raw).cast("h")
    return [values[i] / 32768.0 for i in range(count)], rate


def speak(text, voice, wav):
    run(["espeak-ng", *voice, "-w", wav, text])


def make_effect(key, tmp, out):
    recipe, peak = sounds.EFFECTS[key]
    samples = normalise(trim_tail(recipe(), sounds.SR), peak)
    wav = os.path.join(tmp, key + ".wav")
    write_wav(wav, samples, sounds.SR)
    to_ogg(wav, out, EFFECT_QUALITY)


def make_voice(text, voice, tmp, out):
    raw = os.path.join(tmp, "voice.wav")
    speak(text, voice, raw)
    # Trim the silence at both ends, normalise to -1 dBFS, fade the edges a little.
    to_ogg(raw, out, EFFECT_QUALITY, ["silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%",
                                      "fade", "t", "0.03", "reverse", "fade", "t", "0.005", "gain", "-n", "-1"])


def make_cheer(tmp, out):
    sr = sounds.SR
    crowd = sounds.applause(1.8, 17)
    crowd = [v * 0.35 for v in crowd]
    shouts = [("Yay!", "en+f2", "70", "160", 0.00), ("Hooray!", "en+m3", "45", "170", 0.08),
              ("Woo hoo!", "en+f4", "80", "175", 0.18), ("Yay!", "en+m1", "55", "150", 0.27),
              ("Hooray!", "en+f3", "75", "180", 0.35), ("Yeah!", "en+m2", "40", "160", 0.12)]
    for i, (text, voice, pitch, speed, at) in enumerate(shouts):
        wav = os.path.join(tmp, "shout%d.wav" % i)
        speak(text, ["-v", voice, "-p", pitch, "-s", speed, "-a", "150"], wav)
        samples, rate = read_wav(wav)
        assert rate == sr, "espeak-ng speaks at %d Hz" % rate
        mix(crowd, samples, at, sr, 0.28)
    samples = normalise(trim_tail(crowd, sr), 0.8)
    wav = os.path.join(tmp, "cheer.wav")
    write_wav(wav, samples, sr)
    to_ogg(wav, out, EFFECT_QUALITY)


def make_bgm(tmp, out):
    samples = normalise(music.render(), 0.8)
    wav = os.path.join(tmp, "bgm.wav")
    write_wav(wav, samples, music.SR)
    to_ogg(wav, out, MUSIC_QUALITY)
    check_loop(out, tmp)


def check_loop(ogg, tmp):
    """The decoded loop keeps its exact length and joins its end to its start as smoothly
    as it runs anywhere else."""
    back = os.path.join(tmp, "bgm_back.wav")
    run(["sox", ogg, "-b", "16", back])
    samples, rate = read_wav(back)
    assert rate == music.SR, rate
    assert len(samples) == music.LENGTH, "bgm decodes to %d samples, not %d" % (len(samples), music.LENGTH)
    steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    typical = steps[int(len(steps) * 0.999)]
    seam = abs(samples[0] - samples[-1])
    assert seam <= typical, "the loop point jumps by %.4f (99.9%% of steps are below %.4f)" % (seam, typical)


def build(key, tmp, out_dir):
    out = os.path.join(out_dir, key + ".ogg")
    if key in sounds.EFFECTS:
        make_effect(key, tmp, out)
    elif key == "bgm":
        make_bgm(tmp, out)
    elif key == "cheer":
        make_cheer(tmp, out)
    elif key.startswith("praise_spanish_"):
        make_voice(PRAISE_PT[int(key.rsplit("_", 1)[1])], VOICE_PT, tmp, out)
    elif key.startswith("praise_"):
        make_voice(key[len("praise_"):].capitalize() + "!", VOICE_EN, tmp, out)
    else:
        raise KeyError(key)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare a fresh run with the files in assets/")
    parser.add_argument("--only", default="", help="comma-separated keys to make (default: all)")
    parser.add_argument("--out", default=ASSETS, help="folder to write to (default: assets/)")
    args = parser.parse_args()
    keys = [k for k in args.only.split(",") if k] or KEYS
    unknown = [k for k in keys if k not in KEYS]
    if unknown:
        sys.exit("unknown sound keys: " + ", ".join(unknown))
    for tool in ("sox", "espeak-ng"):
        if shutil.which(tool) is None:
            sys.exit(tool + " is needed (Debian package of the same name)")

    with tempfile.TemporaryDirectory() as tmp:
        out_dir = os.path.join(tmp, "out") if args.check else args.out
        os.makedirs(out_dir, exist_ok=True)
        for key in keys:
            build(key, tmp, out_dir)
        if args.check:
            differ = [k for k in keys if not os.path.exists(os.path.join(ASSETS, k + ".ogg"))
                      or not filecmp.cmp(os.path.join(out_dir, k + ".ogg"), os.path.join(ASSETS, k + ".ogg"),
                                         shallow=False)]
            if differ:
                sys.exit("differ from a fresh run: " + ", ".join(differ))
            print("all %d sounds match" % len(keys))
        else:
            print("wrote %d sounds to %s" % (len(keys), out_dir))


if __name__ == "__main__":
    main()
