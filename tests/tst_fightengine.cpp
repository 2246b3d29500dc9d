/*
 * Tests the fight rules without any window. fight::moveAt reads one character of a pattern as a
 * move, and fight::nextPosition steps a 1-based position through a pattern. A fight::Match is
 * built from four patterns in the order player attack, player defence, opponent attack, opponent
 * defence, and holds a position in each plus both energies, which start at 10. Each playerAttacks
 * or opponentAttacks call compares the attacker's move with the defender's move, and a mismatch
 * costs the defender one energy. Between exchanges the matching ...AttackDone call is made, and
 * fight::markerLeft turns an energy into a scale position.
 */
#include "core/fightengine.h"

#include <QtTest>

class TestFightEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyOneAndTwoReadAsMovesOfTheirOwn_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("move");
        // Positions count from 1, so position 1 of "012" is the '0'.
        QTest::newRow("0") << "012" << 1 << 0;
        QTest::newRow("1") << "012" << 2 << 1;
        QTest::newRow("2") << "012" << 3 << 2;
        QTest::newRow("digit 3") << "3" << 1 << 0;
        QTest::newRow("digit 9") << "19" << 2 << 0;
        QTest::newRow("letter") << "a" << 1 << 0;
        QTest::newRow("space") << " " << 1 << 0;
        // The full-width digit is not the ASCII '1', so it reads as move 0 like any other stray
        // character.
        QTest::newRow("full-width one") << "１" << 1 << 0;
        // Reading past the end of an empty pattern gives move 0 and does not fail.
        QTest::newRow("empty pattern") << "" << 1 << 0;
    }
    void onlyOneAndTwoReadAsMovesOfTheirOwn() {
        QFETCH(QString, pattern);
        QFETCH(int, position);
        QFETCH(int, move);
        QCOMPARE(fight::moveAt(pattern, position), move);
    }

    void positionAdvancesAndWrapsPastTheEnd_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::newRow("middle") << "102" << 1 << 2;
        // Position 3 is the last character of "102", so the next position wraps back to 1.
        QTest::newRow("last wraps to first") << "102" << 3 << 1;
        QTest::newRow("single character") << "2" << 1 << 1;
        // An empty pattern has nothing to step through, so the position stays at 1.
        QTest::newRow("empty stays at 1") << "" << 1 << 1;
    }
    void positionAdvancesAndWrapsPastTheEnd() {
        QFETCH(QString, pattern);
        QFETCH(int, position);
        QFETCH(int, next);
        QCOMPARE(fight::nextPosition(pattern, position), next);
    }

    void patternsOfDifferentLengthsDriftAgainstEachOther() {
        // Defence "12" against attack "102": 1-1, 2-0, 1-2, 2-1, 1-0, 2-2, then again.
        fight::Match match("", "12", "102", "");
        // The lengths 2 and 3 realign only after six exchanges. For example, the third exchange
        // pairs defence position 1 ('1') with attack position 3 ('2'), which is a hit. The moves
        // differ in 2-0, 1-2, 2-1 and 1-0.
        const QList<std::pair<int, int>> expected = {{1, 1}, {2, 0}, {1, 2}, {2, 1}, {1, 0}, {2, 2}};
        // Running the cycle twice shows that it repeats exactly after six exchanges.
        for (int round = 0; round < 2; ++round) {
            for (const auto &[defence, attack] : expected) {
                const fight::Exchange e = match.opponentAttacks();
                QCOMPARE(e.defence, defence);
                QCOMPARE(e.attack, attack);
                match.opponentAttackDone();
            }
        }
        // Four hits in every six exchanges.
        QCOMPARE(match.PlayerEnergy, 10 - 8);
        // Only the opponent attacked, so her energy is untouched.
        QCOMPARE(match.OpponentEnergy, 10);
    }

    void eachSideRunsThroughItsOwnPatterns() {
        // The player's attack exchanges do not move the positions of the other pair.
        fight::Match match("21", "0", "0", "120");
        // "21" alternates 2 and 1 against the three characters of "120". The pairs 2-1, 1-2, 2-0
        // and 1-0 hit, which makes four hits.
        const QList<std::pair<int, int>> expected = {{2, 1}, {1, 2}, {2, 0}, {1, 1}, {2, 2}, {1, 0}};
        for (const auto &[attack, defence] : expected) {
            const fight::Exchange e = match.playerAttacks();
            QCOMPARE(e.attack, attack);
            QCOMPARE(e.defence, defence);
            match.playerAttackDone();
        }
        QCOMPARE(match.OpponentEnergy, 10 - 4);
        // These two positions belong to the opponent's attack exchanges, so six player attacks
        // leave both at 1.
        QCOMPARE(match.PlayerDefencePos, 1);
        QCOMPARE(match.OpponentAttackPos, 1);
    }

    void aBlockedAttackCostsNothingAndAHitCostsOne_data() {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("defence");
        QTest::addColumn<int>("energyLeft");
        QTest::newRow("same move blocks") << "2"
                                          << "2" << 10;
        QTest::newRow("different move hits") << "2"
                                             << "1" << 9;
        QTest::newRow("empty patterns block each other") << ""
                                                         << "" << 10;
        // '7' reads as move 0, so it meets a defence of 0 and is blocked.
        QTest::newRow("stray digit meets the tray") << "7"
                                                    << "0" << 10;
    }
    void aBlockedAttackCostsNothingAndAHitCostsOne() {
        QFETCH(QString, attack);
        QFETCH(QString, defence);
        QFETCH(int, energyLeft);
        // The same pair of patterns is tried in both directions, once as the opponent's attack on
        // the player and once as the player's attack on the opponent.
        fight::Match incoming("", defence, attack, "");
        incoming.opponentAttacks();
        QCOMPARE(incoming.PlayerEnergy, energyLeft);
        QCOMPARE(incoming.OpponentEnergy, 10);

        fight::Match outgoing(attack, "", "", defence);
        outgoing.playerAttacks();
        QCOMPARE(outgoing.OpponentEnergy, energyLeft);
        QCOMPARE(outgoing.PlayerEnergy, 10);
    }

    void theMatchGoesOnWhileBothHaveEnergy() {
        fight::Match match("1", "0", "1", "0");
        QVERIFY(match.goesOn());
        // Each "1" against "0" is a hit, so nine exchanges leave the player with 1 energy and the
        // match still on.
        for (int i = 0; i < 9; ++i)
            match.opponentAttacks();
        QVERIFY(match.goesOn());
        match.opponentAttacks();
        QCOMPARE(match.PlayerEnergy, 0);
        QVERIFY(!match.goesOn());
    }

    void hiddenKeyLeavesTheOpponentOneEvenAfterHerLastEnergy() {
        fight::Match match("1", "", "", "0");
        for (int i = 0; i < 10; ++i)
            match.playerAttacks();
        QCOMPARE(match.OpponentEnergy, 0);
        // Called after the opponent is already at 0, it still leaves her at 1, and that revives
        // the match.
        match.tildeHit();
        QCOMPARE(match.OpponentEnergy, 1);
        QVERIFY(match.goesOn());
    }

    void markerStandsAtTheStartOfItsCell_data() {
        QTest::addColumn<int>("energy");
        QTest::addColumn<float>("left");
        // The scale of the fight screen: left 1200, width 2655 twips, cells of 241.36.
        QTest::newRow("empty") << 0 << 1200.0f;
        // Each cell is 2655 / 11 = 241.36 twips wide, so energy 1 gives 1200 + 241.36 = 1441.36.
        // Full energy stands at the start of the eleventh cell, 1200 + 10 × 241.36.
        QTest::newRow("one") << 1 << 1441.3636f;
        QTest::newRow("five") << 5 << 2406.8181f;
        QTest::newRow("full, on the 10") << 10 << 3613.6364f;
    }
    void markerStandsAtTheStartOfItsCell() {
        QFETCH(int, energy);
        QFETCH(float, left);
        // QCOMPARE on floats compares fuzzily, so the expected values above only need to agree to
        // about five significant digits.
        QCOMPARE(fight::markerLeft(1200.0f, 2655.0f, energy), left);
    }
};

// The rules need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestFightEngine)
#include "tst_fightengine.moc"
