#pragma once
// A player for whole games on the test platform: she acts on whichever window
// waits for her (title, pattern entry, ranking) from a script of games, answers
// the name box, and notes every match as the announcement shows it.

#include "fakeplatform.h"
#include "ui/form.h"

#include <QList>
#include <QStringList>
#include <functional>

template <class F> bool showing() {
    return ui::isLoaded<F>() && ui::form<F>().Visible();
}

// One game as the player plays it: what she does on the title screen, her name
// and her two patterns (digits = move buttons).
struct Game {
    enum Title { Start, DataFileYes, DataFileNo, End };
    QList<Title> title = {Start};
    QString name;
    QString attack = QStringLiteral("0");
    QString defence = QStringLiteral("0");
};

// What the ranking screen showed when the player pressed OK.
struct RankingSeen {
    QString message;
    QStringList names;
};

// A match as the announcement showed it.
struct Announced {
    int game;
    QString opponent;
    double at;
};

class Player {
public:
    // Takes the turns of `fake`'s player; after the last game she ends the
    // program from the title screen.
    Player(FakePlatform &fake, QList<Game> games);

    QList<RankingSeen> rankings;
    QList<Announced> matches;
    QList<QStringList> namesAfterDataFileMenu;
    std::function<void()> beforeTitleStep; // e.g. someone edits the file outside the game

    QStringList opponents(int game) const;

    // Acts on the window in front of her; false while only the demo runs.
    // Throws std::runtime_error when the game waits and none of her windows is up.
    bool act();

private:
    void watch();
    void onTitle();
    void onPatternEntry();
    void onRanking();

    FakePlatform &fake_;
    QList<Game> games_;
    int current_ = 0;
};

// Runs the program until it ends; true when it ended through the immediate end.
bool runProgram();

// Unloads every window of the game and deletes them, so that the next game
// builds each afresh, as a new process would.
void unloadAllWindows();
