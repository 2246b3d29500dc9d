/*
 * Drives whole games through FakePlatform hooks. The constructor hands act() to onPlayerTurn and
 * starts a half-second watch that records announced opponents. act dispatches on the visible
 * window, and onRanking ends each game by moving current_ to the next script, which onTitle
 * follows.
 */
#include "scriptedplayer.h"

#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QCoreApplication>
#include <stdexcept>

Player::Player(FakePlatform &fake, QList<Game> games) : fake_(fake), games_(std::move(games)) {
    fake_.onPlayerTurn = [this] { return act(); };
    fake_.after(0.5, [this] { watch(); });
}

QStringList Player::opponents(int game) const {
    QStringList names;
    for (const Announced &a : matches)
        if (a.game == game) names << a.opponent;
    return names;
}

bool Player::act() {
    if (showing<Form7>())
        onTitle();
    else if (showing<Form4>())
        onPatternEntry();
    else if (showing<Form6>())
        onRanking();
    else if (showing<Demoform>())
        return false;
    else
        throw std::runtime_error("the game waits, but no window of the player is up");
    return true;
}

void Player::watch() {
    if (showing<Form5>()) {
        const QString name = ui::form<Form5>().label(QStringLiteral("Label2"), 1).caption();
        // One announcement stays up across several polls, so a name counts as a new match only
        // more than 3 s after the last one recorded.
        if (matches.isEmpty() || fake_.now - matches.last().at > 3.0)
            matches.append({current_, name, fake_.now});
    }
    // Polling stops once every scripted game has passed its ranking screen.
    if (current_ < games_.size()) fake_.after(0.5, [this] { watch(); });
}

void Player::onTitle() {
    if (beforeTitleStep) beforeTitleStep();
    // With no game or no title step left, she ends the program.
    if (current_ >= games_.size() || games_[current_].title.isEmpty()) {
        ui::form<Form7>().button(QStringLiteral("Command2")).click();
        return;
    }
    Game &game = games_[current_];
    const Game::Title step = game.title.takeFirst();
    switch (step) {
    case Game::Start:
        // Queued before the click, so the answer is waiting when the name box asks.
        fake_.inputBoxAnswers.push_back(game.name);
        ui::form<Form7>().button(QStringLiteral("Command1")).click();
        break;
    case Game::DataFileYes:
    case Game::DataFileNo:
        fake_.messageBoxAnswers.push_back(step == Game::DataFileYes ? ui::mb::Yes : ui::mb::No);
        ui::form<Form7>().menu(QStringLiteral("DatafileMenu")).trigger();
        // Records StaffName elements 1 to 5 as the menu left them.
        namesAfterDataFileMenu.append(QStringList(TOVEK1::StaffName + 1, TOVEK1::StaffName + 6));
        break;
    case Game::End:
        ui::form<Form7>().button(QStringLiteral("Command2")).click();
        break;
    }
}

void Player::onPatternEntry() {
    const Game &game = games_[current_];
    const QString &pattern = TOVEK1::EntryMode == 1 ? game.attack : game.defence;
    for (QChar digit : pattern)
        ui::form<Form4>().button(QStringLiteral("Command1"), digit.digitValue()).click();
    ui::form<Form4>().button(QStringLiteral("Command2")).click();
}

void Player::onRanking() {
    RankingSeen seen;
    seen.message = ui::form<Form6>().label(QStringLiteral("Label4")).caption();
    for (int k = 0; k < 5; ++k)
        seen.names << ui::form<Form6>().label(QStringLiteral("Label3"), k).caption();
    rankings.append(seen);
    // current_ moves on before OK, so the next title screen serves the next game.
    ++current_;
    ui::form<Form6>().button(QStringLiteral("Command1")).click();
}

bool runProgram() {
    try {
        TOVEK1::Main();
    } catch (const ui::ProgramEnded &) {
        return true;
    }
    return false;
}

void unloadAllWindows() {
    ui::unload<Form1>();
    ui::unload<Form4>();
    ui::unload<Form5>();
    ui::unload<Form6>();
    ui::unload<Form7>();
    ui::unload<Demoform>();
    // Pending deferred deletions are sent now, so the windows are freed before the next game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
