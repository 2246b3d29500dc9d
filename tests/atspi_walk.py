#!/usr/bin/env python3
"""Plays one game of the real game over AT-SPI, as a screen reader sees it.

Run by atspi_walk.sh inside its own D-Bus session, with the game already
started (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on a virtual display. Keys go to
the focused window through XTEST (xdotool), as the player's would. On every
screen it reads the window the way a screen reader walks it and checks what a
player needs; it prints the walk, and exits non-zero at the first thing missing.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

NAME = "Aki"
SHOWING = pyatspi.STATE_SHOWING
# Seconds to wait on each screen before the keys, as a listening player does
# (for a screen reader running alongside, which speaks each screen first).
PAUSE = float(os.environ.get("ATSPI_WALK_PAUSE", "0"))


def say(*words):
    print(*words, flush=True)


class Missing(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Missing(what)


def key(*keys):
    time.sleep(PAUSE)
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def focused_window():
    """The name of the window that has the X keyboard focus, for reports."""
    found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], check=False,
                           capture_output=True, text=True)
    return found.stdout.strip() or "(none)"


def activate(title):
    # Without --sync, which waits for the window manager without a time limit:
    # the step asks again at its next tick whether the keyboard has come.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    "windowactivate"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def has_focus(window):
    """Whether the keyboard is in the window: one of its controls has the focus.
    Keys sent before that would go elsewhere or be lost."""
    try:
        return any(n.getState().contains(pyatspi.STATE_FOCUSED) for n in walk(window)[1])
    except Exception:  # the window may be going away
        return False


def text_of(acc):
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def value_of(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def walk(acc, depth=0, lines=None, nodes=None):
    """The window as a screen reader walks it: role, name, text or value."""
    if lines is None:
        lines, nodes = [], []
    role = acc.getRoleName()
    if role != "filler":
        line = "  " * depth + role
        if acc.name:
            line += " «" + acc.name + "»"
        text = text_of(acc) if acc.getRole() == pyatspi.ROLE_LABEL else ""
        if text and text != acc.name:
            line += " text «" + text + "»"
        value = value_of(acc)
        if value is not None:
            line += " = %g" % value
        if acc.description:
            line += " (" + acc.description + ")"
        lines.append(line)
        nodes.append(acc)
    if acc.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_BAR):
        return lines, nodes
    for i in range(acc.childCount):
        walk(acc[i], depth + (role != "filler"), lines, nodes)
    return lines, nodes


def read(window, title):
    lines, nodes = walk(window)
    say(f"--- {title}")
    for line in lines:
        say("   " + line)
    labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
    for label in labels:
        expect(label.name or text_of(label), f"{title}: a label with neither name nor text")
    return lines, nodes


class Walk:
    def __init__(self):
        self.app = None
        self.events = []
        self.step = self.await_title
        self.last_step = None
        self.deadline = 0
        self.failure = None
        self.fight_values = {}
        self.pressed = None

    # Events, as a screen reader receives them.
    def on_event(self, event):
        try:
            source = event.source
            self.events.append((time.monotonic(), event.type, source.getRoleName(), source.name,
                                event.detail1))
        except Exception:  # the object may be gone already
            pass

    def window(self, title):
        if self.app is None:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "kelevan":
                    self.app = app
        if self.app is None:
            return None
        for i in range(self.app.childCount):
            w = self.app[i]
            if w is not None and w.name == title and w.getState().contains(SHOWING):
                return w
        return None

    def tick(self):
        try:
            if self.step != self.last_step:  # each screen has a minute
                self.last_step = self.step
                self.deadline = time.monotonic() + 60
            if time.monotonic() > self.deadline:
                raise Missing(f"timed out in {self.step.__name__}")
            if self.step() is False:
                pyatspi.Registry.stop()
                return False
        except Exception as e:  # report and stop the loop
            self.failure = e
            pyatspi.Registry.stop()
            return False
        return True

    def press(self, title, keys, then):
        """Presses keys in the window titled `title` once the keyboard is in it,
        then goes on with the step `then`."""
        def step():
            w = self.window(title)
            if not w:
                return
            if not has_focus(w):
                activate(title)
                return
            key(*keys)
            self.pressed = (time.monotonic(), title, keys, focused_window())
            self.step = then
        step.__name__ = f"press {' '.join(keys)} in {title}"
        self.step = step

    def await_title(self):
        w = self.window("ケレヴァン オープニング")
        if not w:
            return
        lines, _ = read(w, "title")
        expect(w.getRole() == pyatspi.ROLE_FRAME, "title: not a frame")
        expect(any("image «ケレヴァン»" in line for line in lines), "title: the lettering is not named")
        expect(any("push button «Ｓｔａｒｔ»" in line for line in lines), "title: no Start button")
        self.press("ケレヴァン オープニング", ["Return"], self.await_name_box)

    def await_name_box(self):
        w = self.window("名前入力")
        if not w:
            return
        if not has_focus(w):
            activate("名前入力")
            return
        time.sleep(PAUSE)
        subprocess.run(["xdotool", "type", "--delay", "40", NAME], check=True)
        self.step = self.await_name_typed

    def await_name_typed(self):
        # The name is confirmed only once the box holds all of it.
        w = self.window("名前入力")
        if not w or not any(n.getRole() == pyatspi.ROLE_TEXT and text_of(n) == NAME for n in walk(w)[1]):
            return
        self.phase = "攻撃パターンを入力してください。"
        self.press("名前入力", ["Return"], self.await_entry)

    def await_entry(self):
        w = self.window("パターン入力")
        if not w:
            return
        lines, nodes = read(w, "pattern entry")
        expect(w.getRole() == pyatspi.ROLE_DIALOG, "pattern entry: not a dialog")
        expect(any(n.name == self.phase for n in nodes), f"pattern entry: no prompt {self.phase}")
        # The defence entry first says the attack pattern just confirmed.
        opening = self.phase if self.phase.startswith("攻撃") else "攻撃パターン決定、1手：パイ投げ " + self.phase
        expect(w.description.startswith(opening), "pattern entry: the dialog does not begin with its prompt")
        if self.phase.startswith("攻撃"):
            self.mark = len(self.events)
            self.press("パターン入力", ["space"], self.await_one_move)  # the first move: パイ投げ
        else:
            # 決 定 with nothing entered
            self.press("パターン入力", ["Tab", "Tab", "Tab", "space"], self.await_announcement)

    def announced(self, since):
        return [e[3] for e in self.events[since:]
                if e[1].startswith("object:state-changed:showing") and e[2] == "notification" and e[4] == 1]

    def await_one_move(self):
        # The pattern so far is announced as the move is entered.
        w = self.window("パターン入力")
        told = self.announced(self.mark)
        if not told:
            return
        lines, nodes = read(w, "pattern entry, one move")
        expect(told == ["パイ投げ、1手目。"], f"pattern entry: announced {told}")
        expect(any("label «1手：パイ投げ»" in line for line in lines), "pattern entry: the pattern so far")
        expect(any("image «パイ投げ»" in line for line in lines), "pattern entry: the move's picture")
        say("   announced: " + " / ".join(told))
        key("Tab", "Tab", "Tab", "space")  # 決 定
        self.phase = "守備パターンを入力してください。"
        self.step = self.await_defence

    def await_defence(self):
        # The window is built afresh for the defence, under the same caption.
        w = self.window("パターン入力")
        if w and any(n.name == self.phase for n in walk(w)[1]):
            self.step = self.await_entry

    def await_announcement(self):
        w = self.window("試合開始！")
        if not w:
            return
        lines, nodes = read(w, "announcement")
        expect(w.getRole() == pyatspi.ROLE_DIALOG, "announcement: not a dialog")
        names = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        expect(names[:3] == [NAME, "VS", "Zovadu"], f"announcement: names {names}")
        # The defence pattern just confirmed, then the match.
        expect(w.description.startswith(f"守備パターン決定、1手：おぼん {NAME} VS Zovadu、Stage："),
               f"announcement: spoken as {w.description}")
        expect(any(n.startswith("Stage：") and n.endswith("店") for n in names), "announcement: no stage")
        say("   spoken when it opens: " + w.description)
        self.fight_started = len(self.events)
        self.step = self.await_fight

    def await_fight(self):
        w = self.window(f"{NAME} VS Zovadu")
        if not w:
            return
        self.fight = w
        lines, _ = read(w, "fight")
        expect(w.getRole() == pyatspi.ROLE_FRAME, "fight: not a frame")
        self.step = self.follow_fight

    def gauges(self):
        _, nodes = walk(self.fight)
        return {n.name: value_of(n) for n in nodes if n.getRole() == pyatspi.ROLE_SLIDER}

    def follow_fight(self):
        if self.window("ケレヴァン ランキング"):
            self.step = self.check_fight
            return
        try:
            for name, value in self.gauges().items():
                seen = self.fight_values.setdefault(name, [])
                if not seen or seen[-1] != value:
                    seen.append(value)
        except Exception:
            pass  # the window is going away
        return

    def check_fight(self):
        say("--- the fight as it was read, every half second or less")
        for name, values in self.fight_values.items():
            say(f"   {name}: " + " → ".join("%g" % v for v in values))
        player = self.fight_values.get(f"{NAME}のエネルギー", [])
        opponent = self.fight_values.get("Zovaduのエネルギー", [])
        expect(player and player[0] == 10 and player[-1] == 0, "fight: the player's gauge did not fall to 0")
        expect(opponent and opponent[0] == 10 and opponent[-1] == 3, "fight: the opponent's gauge did not fall to 3")
        expect(len(player) > 5, "fight: the gauge was read only at a few values")
        told = self.announced(self.fight_started)
        say("--- the fight as it was announced")
        for text in told:
            say("   " + text)
        values = [e for e in self.events[self.fight_started:] if e[1].endswith("accessible-value")]
        # One text a turn: nine turns, then the result of her knock-out.
        expect(len(told) == 10, f"fight: {len(told)} turns and results told, not 9 + 1")
        expect(told[0] == "コーヒー、残り9。パイ、相手残り9。", "fight: the first turn")
        expect(told[-1] == "Zovaduの勝ち。", "fight: the result")
        expect(len(values) >= 10 + 7, f"fight: only {len(values)} value changes told")
        self.step = self.await_ranking

    def await_ranking(self):
        w = self.window("ケレヴァン ランキング")
        lines, nodes = read(w, "ranking")
        expect(w.getRole() == pyatspi.ROLE_DIALOG, "ranking: not a dialog")
        texts = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        expect(w.description.startswith(f"{NAME}はランキング外です。"), f"ranking: spoken as {w.description}")
        expect(texts[:11] == ["トヴェク店員ランキング", "１", "Vidovud", "２", "Vazov", "３", "Reviv",
                              "４", "Zoze", "５", "Zovadu"], f"ranking: read as {texts}")
        expect(texts[11].startswith("おやおや、残念でしたね。"), "ranking: the message")
        say("   spoken when it opens: " + w.description)
        self.press("ケレヴァン ランキング", ["space"], self.await_title_again)  # ＯＫ！

    def await_title_again(self):
        if self.window("ケレヴァン オープニング"):
            self.press("ケレヴァン オープニング", ["Tab", "space"], self.done)  # End

    def done(self):
        return False

    def report(self):
        """What the walk last did and what it sees now, to tell a lost key from
        a missed event."""
        now = time.monotonic()
        if self.pressed:
            at, title, keys, focus = self.pressed
            say(f"--- last keys {' '.join(keys)} for «{title}», {now - at:.1f} s ago; the keyboard was then in «{focus}»")
        say(f"--- the keyboard is now in «{focused_window()}»")
        try:
            for i in range(self.app.childCount if self.app else 0):
                w = self.app[i]
                if w is not None and w.getState().contains(SHOWING):
                    read(w, f"now showing, focused: {has_focus(w)}")
        except Exception as e:
            say(f"--- the windows could not be read: {e}")
        say("--- the last events")
        for at, kind, role, name, detail in self.events[-12:]:
            say(f"   {now - at:6.1f} s ago {kind} {role} «{name}» {detail}")


def main():
    walk_ = Walk()
    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(walk_.on_event, kind)
    # A screen reader listens before the game starts: a program's accessibility
    # bridge learns what is listened for when it starts, and may miss listeners
    # registered while it does (then it tells nothing, or only some events).
    ready = os.environ.get("ATSPI_WALK_READY")
    if ready:
        with open(ready, "w"):
            pass
    GLib.timeout_add(100, walk_.tick)
    pyatspi.Registry.start()
    if walk_.failure:
        say(f"FAILED: {walk_.failure}")
        walk_.report()
        return 1
    say("the whole game was read over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
