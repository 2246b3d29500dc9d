#include "ui/narrow.h"

#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace ui {

namespace {

// ICU would turn the arrows, │, ■, ○ and ￠ ￡ ￢ ￣ ￤ into half-width forms that
// code page 932 lacks; the Japanese system keeps them wide, so they are left
// out of the transliteration.
const icu::Transliterator *fullwidthToHalfwidth() {
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            "[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFFE0-\\uFFE4]; Fullwidth-Halfwidth", UTRANS_FORWARD,
            status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return transliterator.get();
}

} // namespace

QString narrowFullWidth(const QString &text) {
    QString result = text;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case u'￥':
            c = u'\\';
            break; // ICU gives ¥, which code page 932 cannot hold
        case u'゛':
            c = u'ﾞ';
            break; // the spacing sound marks ICU leaves alone
        case u'゜':
            c = u'ﾟ';
            break;
        default:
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
