/*
 * Drives the player-name prompt through a fake platform and checks what lands in the player's
 * staff entry, then calls game::storableName directly. Each data row queues an answer on
 * FakePlatform, runs TOVEK1::InputPlayerName, and compares StaffName[0] with the expected stored
 * form, which covers both the narrowing of wide text and the mending of characters the ranking
 * file cannot carry. The same stored name is then written and read back through data::encodeLines
 * and data::readFields to show the ranking file returns it unchanged. Each test builds its own
 * FakePlatform, and StaffName is shared game state, so tests preset the entries they compare.
 */
#include "core/playername.h"
#include "core/rankingfile.h"
#include "fakeplatform.h"
#include "game/tovek1.h"

#include <QtTest>
#include <optional>

// Registers std::optional<QString> with Qt's meta-type system so it can serve as a QTest column
// type and be read back by QFETCH.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestNameEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedNameIsStoredNarrowAndStorable_data() {
        QTest::addColumn<std::optional<QString>>("typed"); // nullopt: Cancel or the box closed
        QTest::addColumn<QString>("stored");
        // A cancelled box and an accepted empty box both fall back to the same default name, so an
        // empty stored name is never expected.
        QTest::newRow("cancel gives the default name") << std::optional<QString>() << u"Roz"_qs;
        QTest::newRow("empty OK gives the default name") << std::optional(QString()) << u"Roz"_qs;
        QTest::newRow("plain ascii stays") << std::optional(u"Aki"_qs) << u"Aki"_qs;
        QTest::newRow("full-width letters become ascii") << std::optional(u"ＡＫＩ"_qs) << u"AKI"_qs;
        QTest::newRow("katakana becomes half-width") << std::optional(u"アキ"_qs) << u"ｱｷ"_qs;
        QTest::newRow("voiced katakana splits off its mark") << std::optional(u"ガパ"_qs) << u"ｶﾞﾊﾟ"_qs;
        QTest::newRow("hiragana stays") << std::optional(u"あき"_qs) << u"あき"_qs;
        QTest::newRow("kanji stays") << std::optional(u"正社員"_qs) << u"正社員"_qs;
        // A name of only an ideographic space narrows to one ASCII space and is kept, so the
        // emptiness check must not trim whitespace.
        QTest::newRow("a lone ideographic space is a name") << std::optional(u"　"_qs) << u" "_qs;
        QTest::newRow("ascii spaces stay, edges too") << std::optional(u"  "_qs) << u"  "_qs;
        QTest::newRow("a comma stays") << std::optional(u"Aki,Roz"_qs) << u"Aki,Roz"_qs;
        QTest::newRow("a double quote becomes an apostrophe") << std::optional(u"\"Aki\""_qs) << u"'Aki'"_qs;
        QTest::newRow("a full-width double quote too") << std::optional(u"＂Aki＂"_qs) << u"'Aki'"_qs;
        QTest::newRow("an emoji becomes a question mark") << std::optional(u"Aki😀"_qs) << u"Aki?"_qs;
        QTest::newRow("a spacing sound mark becomes half-width") << std::optional(u"ア゛"_qs) << u"ｱﾞ"_qs;
        QTest::newRow("the full-width yen sign becomes a backslash") << std::optional(u"￥"_qs) << u"\\"_qs;
        QTest::newRow("the full-width tilde narrows") << std::optional(u"～"_qs) << u"~"_qs;
        // Linux input methods give 〜 and − where others give ～ and －.
        QTest::newRow("the wave dash narrows like the full-width tilde")
            << std::optional(u"〜"_qs) << u"~"_qs;
        QTest::newRow("the minus sign narrows like the full-width hyphen")
            << std::optional(u"a−b"_qs) << u"a-b"_qs;
        // The six inputs map one to one, in order, onto the six expected characters: the first, ‖,
        // comes back as ∥, and the last, ¥, as a backslash.
        QTest::newRow("other look-alikes take the code page's forms")
            << std::optional(u"‖¬¢£—¥"_qs) << u"∥￢￠￡―\\"_qs;
        // Unlike voiced wa and wo below, the base kana stay full width here, and only the mark
        // becomes half width.
        QTest::newRow("voiced wi and we keep their mark") << std::optional(u"ヸヹ"_qs) << u"ヰﾞヱﾞ"_qs;
        QTest::newRow("voiced wa and wo narrow with their mark") << std::optional(u"ヷヺ"_qs) << u"ﾜﾞｦﾞ"_qs;
        // The combining voiced mark U+3099 is composed with the kana before it, so か followed by
        // it yields the single precomposed が rather than a kana and a stray mark.
        QTest::newRow("a combining sound mark joins its hiragana")
            << std::optional(u"か\u3099"_qs) << u"が"_qs;
        QTest::newRow("a combining sound mark joins its kana")
            << std::optional(u"カ\u3099ハ\u309A"_qs) << u"ｶﾞﾊﾟ"_qs;
        QTest::newRow("the full-width backslash stays") << std::optional(u"＼"_qs) << u"＼"_qs;
        QTest::newRow("curly single quotes become apostrophes") << std::optional(u"‘Aki’"_qs) << u"'Aki'"_qs;
        QTest::newRow("curly double quotes become apostrophes") << std::optional(u"“Aki”"_qs) << u"'Aki'"_qs;
        // The lone combining mark is dropped, as storableName drops it, which leaves nothing; an
        // empty result then takes the default name, just as an empty OK does.
        QTest::newRow("a lone combining mark gives the default name")
            << std::optional(u"\u0301"_qs) << u"Roz"_qs;
    }
    // Runs one row end to end: queue the answer, run the prompt, check the stored name, then check
    // that it survives the ranking file.
    void typedNameIsStoredNarrowAndStorable() {
        QFETCH(std::optional<QString>, typed);
        QFETCH(QString, stored);
        FakePlatform fake;
        // Only a typed answer is queued; a nullopt row leaves the queue empty, and its expected
        // result is the default name, as for Cancel.
        if (typed) fake.inputBoxAnswers.push_back(*typed);
        // Preset so that the comparison proves InputPlayerName overwrote entry 0, instead of
        // leaving an old value that happened to match.
        TOVEK1::StaffName[0] = u"before"_qs;
        TOVEK1::InputPlayerName();
        QCOMPARE(TOVEK1::StaffName[0], stored);
        // Exactly one box per call, whatever the answer, including the empty and cancelled rows.
        QCOMPARE(fake.inputBoxes.size(), 1);
        // Whatever she typed, the ranking file gives the name back as it is shown.
        QStringList values;
        // Five records of three fields each make 15 values; record 3 carries the stored name
        // between other fields, so any comma or quote in it must not shift the field boundaries.
        for (int k = 1; k <= 5; ++k)
            values << u"12"_qs << u"120"_qs << (k == 3 ? stored : u"Reviv"_qs);
        const data::EncodeResult encoded = data::encodeLines(values);
        QVERIFY(encoded.ok);
        // readFields is asked for exactly 15 fields; comparing the whole list catches both a
        // changed name and neighbouring fields pulled out of place.
        QCOMPARE(data::readFields(encoded.bytes, 15).fields, values);
    }

    // With no answer queued, only the wording of the one box that opens is checked.
    void boxAsksWithTheGamesPromptAndTitle() {
        FakePlatform fake;
        TOVEK1::InputPlayerName();
        QCOMPARE(fake.inputBoxes.size(), 1);
        QCOMPARE(fake.inputBoxes[0].prompt,
                 u"名前を入力してください。できれば半角のアルファベットで入力しましょう。"
                 u"あと、あなたは女の子である事を忘れないでください。"_qs);
        QCOMPARE(fake.inputBoxes[0].title, u"名前入力"_qs);
    }

    // Entries 1 to 6 hold distinct markers before the prompt, so any write outside entry 0 shows
    // up as a mismatch.
    void onlyTheStaffRowOfThePlayerChanges() {
        FakePlatform fake;
        for (int k = 1; k <= 6; ++k)
            TOVEK1::StaffName[k] = QString::number(k);
        fake.inputBoxAnswers.push_back(u"Aki"_qs);
        TOVEK1::InputPlayerName();
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(TOVEK1::StaffName[k], QString::number(k));
    }

    // These rows feed already-narrowed text to storableName alone, without the prompt, to pin down
    // each mending rule.
    void storableNameMendsWhatTheFileCannotCarry_data() {
        QTest::addColumn<QString>("narrowed");
        QTest::addColumn<QString>("storable");
        QTest::newRow("double quotes") << u"a\"b\""_qs << u"a'b'"_qs;
        QTest::newRow("an emoji is one question mark") << u"😀x"_qs << u"?x"_qs;
        // The heart and the variation selector U+FE0F after it become a single question mark, not
        // two.
        QTest::newRow("an emoji with its variation selector") << u"❤️"_qs << u"?"_qs;
        // Accented Latin letters lose only the accent, so é becomes e and ü becomes u.
        QTest::newRow("accents the code page lacks are dropped") << u"Zoé Müller"_qs << u"Zoe Muller"_qs;
        QTest::newRow("a lone combining mark is dropped") << u"e\u0301"_qs << u"e"_qs;
        // ゔ is expected as the plain う followed by the spacing sound mark ゛, which keeps the
        // voicing visible.
        QTest::newRow("hiragana vu keeps its voicing") << u"ゔ"_qs << u"う゛"_qs;
        QTest::newRow("hangul becomes question marks") << u"한"_qs << u"?"_qs;
        QTest::newRow("control characters become question marks") << u"a\tb\nc"_qs << u"a?b?c"_qs;
        // A lone high surrogate, 0xD800, is not a whole character; it is expected to become one
        // question mark.
        QTest::newRow("a broken surrogate becomes a question mark") << QString(QChar(0xD800)) << u"?"_qs;
    }
    void storableNameMendsWhatTheFileCannotCarry() {
        QFETCH(QString, narrowed);
        QFETCH(QString, storable);
        QCOMPARE(game::storableName(narrowed), storable);
    }

    // Names already in the stored form must pass through storableName unchanged, so mending never
    // alters a valid name.
    void ordinaryNamesStayUnchanged_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ascii") << u"Vidovud"_qs;
        QTest::newRow("edge spaces and a comma") << u" Aki, Roz "_qs;
        QTest::newRow("apostrophe and backslash") << u"O'Roz\\"_qs;
        QTest::newRow("half-width katakana with marks") << u"ｶﾞﾊﾟｰ"_qs;
        QTest::newRow("hiragana and kanji") << u"あき正社員"_qs;
        QTest::newRow("full-width symbols the code page holds") << u"～－∥￢￠￡―★①"_qs;
        // An empty name stays empty here; the default name comes from the prompt, not from
        // storableName.
        QTest::newRow("empty") << QString();
    }
    void ordinaryNamesStayUnchanged() {
        QFETCH(QString, name);
        QCOMPARE(game::storableName(name), name);
    }
};

QTEST_GUILESS_MAIN(TestNameEntry)
#include "tst_nameentry.moc"
