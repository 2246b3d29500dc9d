#!/usr/bin/env python3
"""What Orca said in a game, from its debug log, with times: seconds from the
fight window's opening. For each announcement of the fight (a notification),
how long it takes to speak and how long until Orca's next words, which cut it
short if they come first. English is measured with espeak-ng at its default
rate, as Orca speaks it here (role word included); Japanese by its reading at
8 morae a second, with the role word as a Japanese Orca says it (通知).

Usage: orca_pace.py ja|en orca.log"""

import re
import subprocess
import sys
import tempfile
import wave

READINGS = {"正社員": "せいしゃいん", "残り": "のこり", "相手": "あいて", "勝ち": "かち", "通知": "つうち",
            "Aki": "あき", "Zovadu": "ぞゔぁどぅ", "10": "じゅう", "0": "ぜろ", "1": "いち", "2": "にい",
            "3": "さん", "4": "よん", "5": "ごお", "6": "ろく", "7": "なな", "8": "はち", "9": "きゅう"}
JOINING = set("ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ")


def morae_seconds(text):
    for word, reading in READINGS.items():
        text = text.replace(word, reading)
    kana = [c for c in text if "\u3041" <= c <= "\u30ff" and c not in JOINING]
    return len(kana) / 8


def espeak_seconds(text):
    with tempfile.NamedTemporaryFile(suffix=".wav") as f:
        subprocess.run(["espeak-ng", "-w", f.name, text], check=True)
        with wave.open(f.name) as w:
            return w.getnframes() / w.getframerate()


def main():
    language, log = sys.argv[1], sys.argv[2]
    said = []
    for line in open(log, encoding="utf-8", errors="replace"):
        m = re.match(r"(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{", line)
        if m and not m.group(4).endswith(" "):  # keys Orca echoed end with a space
            h, mi, s = int(m.group(1)), int(m.group(2)), float(m.group(3))
            said.append((h * 3600 + mi * 60 + s, m.group(4)))
    fight = next((t for t, text in said if " VS " in text and text.endswith("frame.")), said[0][0] if said else 0)
    for i, (t, text) in enumerate(said):
        line = f"{t - fight:7.2f}  {text}"
        if text.startswith("notification ") and t >= fight - 1:
            spoken = text if language == "en" else "通知" + text[len("notification "):]
            length = espeak_seconds(spoken) if language == "en" else morae_seconds(spoken)
            until = said[i + 1][0] - t if i + 1 < len(said) else float("inf")
            verdict = "heard in full" if length <= until else "CUT SHORT"
            line += f"   [{length:.2f} s to speak, {until:.2f} s until the next: {verdict}]"
        print(line)


if __name__ == "__main__":
    main()
