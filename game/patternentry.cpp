#include "game/tovek1.h"
#include "screens/form4.h"

#include <QCoreApplication>

namespace {

// Labels the entry window for one phase. Button index is the move digit, so
// these captions fix what each digit means in the fight.
void labelPhase(const QString &prompt, const QString &move0, const QString &move1, const QString &move2) {
    Form4 &entry = ui::form<Form4>();
    entry.label(QStringLiteral("Label1")).setCaption(prompt);
    entry.button(QStringLiteral("Command1"), 1).setText(move1);
    entry.button(QStringLiteral("Command1"), 0).setText(move0);
    entry.button(QStringLiteral("Command1"), 2).setText(move2);
}

} // namespace

namespace TOVEK1 {

void EnterPatterns() {
    // Main has already shown the window for the attack phase.
    EntryMode = 1;
    labelPhase(QCoreApplication::translate("TOVEK1", "攻撃パターンを入力してください。"),
               QCoreApplication::translate("TOVEK1", "パイ投げ"),
               QCoreApplication::translate("TOVEK1", "コーヒーかけ"),
               QCoreApplication::translate("TOVEK1", "ひざ蹴り"));
    EntryPattern.clear();
    EntryDisplay.clear();
    ui::waitWhileVisible<Form4>();
    AttackPattern[0] = EntryPattern;

    // The confirm button unloaded the window: labelling it builds a fresh one,
    // with an empty display, no picture and the move buttons enabled.
    EntryMode = 0;
    labelPhase(QCoreApplication::translate("TOVEK1", "守備パターンを入力してください。"),
               QCoreApplication::translate("TOVEK1", "おぼん"),
               QCoreApplication::translate("TOVEK1", "コーヒーカップ"),
               QCoreApplication::translate("TOVEK1", "キャイーン"));
    EntryPattern.clear();
    EntryDisplay.clear();
    ui::form<Form4>().Show();
    ui::waitWhileVisible<Form4>();
    DefencePattern[0] = EntryPattern;
}

} // namespace TOVEK1
