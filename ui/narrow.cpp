#include "ui/narrow.h"

#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace ui {

namespace {

// ICU would turn the arrows, │, ■, ○ and ￠ ￡ ￢ ￣ ￤ into half-width forms that
// code page 932 lacks; the Japanese system keeps them wide, so they are left
// out of the transliteration, as is ＼, which the code page holds apart from \.
const icu::Transliterator *fullwidthToHalfwidth() {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            "[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFF3C\\uFFE0-\\uFFE4]; Fullwidth-Halfwidth",
            UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return transliterator.get();
}

} // namespace

QString narrowFullWidth(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'￥':
            result += u'\\';
            break; // ICU gives ¥, which code page 932 cannot hold
        case u'゛':
            result += u'ﾞ';
            break; // the spacing sound marks ICU leaves alone
        case u'゜':
            result += u'ﾟ';
            break;
        // Code page 932 has the curly quotes as the full-width forms of ' and ".
        case u'‘':
        case u'’':
            result += u'\'';
            break;
        case u'“':
        case u'”':
            result += u'"';
            break;
        // No half-width ヰ or ヱ: the base stays wide, the voicing mark narrows.
        case u'ヸ':
            result += u"ヰﾞ";
            break;
        case u'ヹ':
            result += u"ヱﾞ";
            break;
        default:
            result += c;
            break;
        }
    }
    if (const icu::Transliterator *t = fullwidthToHalfwidth()) {
        icu::UnicodeString u(reinterpret_cast<const UChar *>(result.utf16()), int32_t(result.size()));
        t->transliterate(u);
        result = QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
    }
    return result;
}

} // namespace ui
