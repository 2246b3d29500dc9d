/*
 * Checks ui::narrowFullWidth, which maps full-width and other wide characters to half-width forms,
 * in three ways: against hand-picked cases, against code page 932 through data::codePage932Holds,
 * and against ICU's Fullwidth-Halfwidth transliterator over every code point from 0x20 to 0x2FFFF.
 * The data-driven pairs fix what must narrow and what must stay. The two sweeps guard everything
 * else: one proves narrowing never makes a storable character unstorable, and the other lists
 * exactly where the game departs from ICU.
 */
#include "core/narrow.h"
#include "core/rankingfile.h"

#include <QtTest>
#include <memory>
#include <unicode/translit.h>

class TestNarrow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullWidthBecomesHalfWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("narrow");
        QTest::newRow("latin letters") << u"ＡＫＩｒｏ"_qs << u"AKIro"_qs;
        QTest::newRow("digits") << u"０１９"_qs << u"019"_qs;
        QTest::newRow("punctuation") << u"！＃，．＂＇～"_qs << u"!#,.\"'~"_qs;
        // Curly quotes narrow to the ASCII apostrophe and double quote; ICU leaves them as they
        // are, so they appear in the difference list below.
        QTest::newRow("curly quotes, the code page's full-width ' and \"") << u"‘’“”"_qs << u"''\"\""_qs;
        QTest::newRow("ideographic space") << u"　"_qs << u" "_qs;
        QTest::newRow("katakana") << u"アキ"_qs << u"ｱｷ"_qs;
        QTest::newRow("voiced katakana split into base and mark") << u"ガパヴ"_qs << u"ｶﾞﾊﾟｳﾞ"_qs;
        QTest::newRow("small katakana and long mark") << u"ァッー"_qs << u"ｧｯｰ"_qs;
        QTest::newRow("japanese punctuation") << u"「、。・」"_qs << u"｢､｡･｣"_qs;
        QTest::newRow("spacing sound marks") << u"゛゜"_qs << u"ﾞﾟ"_qs;
        // The full-width yen sign ￥ narrows to a backslash, not to the narrow ¥, which the rows
        // below keep as it is.
        QTest::newRow("yen sign becomes backslash") << u"￥100"_qs << u"\\100"_qs;
        QTest::newRow("mixed") << u"ＡＫＩ　アキ"_qs << u"AKI ｱｷ"_qs;
    }
    void fullWidthBecomesHalfWidth() {
        QFETCH(QString, text);
        QFETCH(QString, narrow);
        QCOMPARE(ui::narrowFullWidth(text), narrow);
    }

    void othersStayAsTheyAre_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii with spaces") << u"  Aki, 2 "_qs;
        QTest::newRow("hiragana") << u"あきゔ"_qs;
        QTest::newRow("kanji") << u"正社員"_qs;
        QTest::newRow("half-width katakana") << u"ｱｷｶﾞ"_qs;
        // These full-width signs stay wide even though ICU narrows them, because code page 932
        // lacks their narrow forms.
        QTest::newRow("signs whose narrow forms code page 932 lacks") << u"￠￡￢￣￤"_qs;
        QTest::newRow("arrows and shapes") << u"←↑→↓│■○"_qs;
        // The full-width backslash stays wide, so it does not merge with the ASCII backslash that
        // ￥ now produces.
        QTest::newRow("full-width backslash, which the code page holds apart from \\") << u"＼"_qs;
        QTest::newRow("narrow signs") << u"¢¥"_qs;
        // The wave dash stays unchanged here; the name prompt turns it into a tilde on its own.
        QTest::newRow("wave dash and emoji") << u"〜😀"_qs;
    }
    void othersStayAsTheyAre() {
        QFETCH(QString, text);
        QCOMPARE(ui::narrowFullWidth(text), text);
    }

    void whatCodePage932HoldsItStillHoldsWhenNarrowed() {
        QStringList lost;
        // Covers every BMP code unit from the space up to the surrogates; each one that code page
        // 932 holds must still be held after narrowing.
        for (char16_t c = 0x20; c < 0xD800; ++c) {
            const QString one(QChar{c});
            if (data::codePage932Holds(one) && !data::codePage932Holds(ui::narrowFullWidth(one)))
                lost.append(one);
        }
        // char16_t wraps from 0xFFFF to 0, so this loop runs from 0xE000 through 0xFFFF and then
        // stops; the surrogate range 0xD800–0xDFFF is skipped because a lone surrogate is no
        // character.
        for (char16_t c = 0xE000; c != 0; ++c) {
            const QString one(QChar{c});
            if (data::codePage932Holds(one) && !data::codePage932Holds(ui::narrowFullWidth(one)))
                lost.append(one);
        }
        // Joining the lost characters with spaces makes a failure print each one, while an empty
        // list compares equal to an empty string.
        QCOMPARE(lost.join(u' '), QString());
    }

    // Every character narrows as ICU's own Fullwidth-Halfwidth transliterator
    // narrows it, but for those the game keeps wide or maps itself.
    void agreesWithIcusFullwidthHalfwidthElsewhere() {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::Transliterator> icu(
            icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
        QVERIFY(U_SUCCESS(status) && icu);
        // One character a line: the rules look at no neighbours, and the line feed stays.
        QStringList all;
        // Starting at 0x20 keeps the line feed, 0x0A, out of the items, so splitting on it later
        // gives one item per code point; surrogates are left out because they cannot stand alone.
        for (char32_t c = 0x20; c < 0x30000; ++c)
            if (c < 0xD800 || c >= 0xE000) all.append(QString::fromUcs4(&c, 1));
        const QString text = all.join(u'\n');
        // The UTF-16 units are handed over as they are, since UChar and QChar are both 16-bit
        // units.
        icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        icu->transliterate(u);
        const QStringList byIcu =
            QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length()).split(u'\n');
        const QStringList byGame = ui::narrowFullWidth(text).split(u'\n');
        // Equal counts on both sides show that neither transform merged, split or dropped a line.
        QCOMPARE(byIcu.size(), all.size());
        QCOMPARE(byGame.size(), all.size());
        QString differ;
        for (qsizetype i = 0; i < all.size(); ++i)
            if (byGame[i] != byIcu[i]) differ += all[i];
        // This is the exact set, in code point order, of characters the game narrows differently
        // from ICU; adding or removing a special case in narrowFullWidth changes this string.
        QCOMPARE(differ, u"‘’“”←↑→↓│■○゛゜ヸヹ＼￠￡￢￣￤￥"_qs);
    }
};

QTEST_GUILESS_MAIN(TestNarrow)
#include "tst_narrow.moc"
