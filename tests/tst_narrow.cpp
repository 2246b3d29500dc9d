#include "data/rankingfile.h"
#include "ui/narrow.h"

#include <QtTest>

class TestNarrow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullWidthBecomesHalfWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("narrow");
        QTest::newRow("latin letters") << u"ＡＫＩｒｏ"_qs << u"AKIro"_qs;
        QTest::newRow("digits") << u"０１９"_qs << u"019"_qs;
        QTest::newRow("punctuation") << u"！＃，．＂＇～"_qs << u"!#,.\"'~"_qs;
        QTest::newRow("curly quotes, the code page's full-width ' and \"") << u"‘’“”"_qs << u"''\"\""_qs;
        QTest::newRow("ideographic space") << u"　"_qs << u" "_qs;
        QTest::newRow("katakana") << u"アキ"_qs << u"ｱｷ"_qs;
        QTest::newRow("voiced katakana split into base and mark") << u"ガパヴ"_qs << u"ｶﾞﾊﾟｳﾞ"_qs;
        QTest::newRow("small katakana and long mark") << u"ァッー"_qs << u"ｧｯｰ"_qs;
        QTest::newRow("japanese punctuation") << u"「、。・」"_qs << u"｢､｡･｣"_qs;
        QTest::newRow("spacing sound marks") << u"゛゜"_qs << u"ﾞﾟ"_qs;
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
        QTest::newRow("signs whose narrow forms code page 932 lacks") << u"￠￡￢￣￤"_qs;
        QTest::newRow("arrows and shapes") << u"←↑→↓│■○"_qs;
        QTest::newRow("full-width backslash, which the code page holds apart from \\") << u"＼"_qs;
        QTest::newRow("narrow signs") << u"¢¥"_qs;
        QTest::newRow("wave dash and emoji") << u"〜😀"_qs;
    }
    void othersStayAsTheyAre() {
        QFETCH(QString, text);
        QCOMPARE(ui::narrowFullWidth(text), text);
    }

    void whatCodePage932HoldsItStillHoldsWhenNarrowed() {
        QStringList lost;
        for (char16_t c = 0x20; c < 0xD800; ++c) {
            const QString one(QChar{c});
            if (data::codePage932Holds(one) && !data::codePage932Holds(ui::narrowFullWidth(one)))
                lost.append(one);
        }
        for (char16_t c = 0xE000; c != 0; ++c) {
            const QString one(QChar{c});
            if (data::codePage932Holds(one) && !data::codePage932Holds(ui::narrowFullWidth(one)))
                lost.append(one);
        }
        QCOMPARE(lost.join(u' '), QString());
    }
};

QTEST_GUILESS_MAIN(TestNarrow)
#include "tst_narrow.moc"
