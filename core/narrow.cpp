#include "core/narrow.h"

#include <memory>
#include <unicode/translit.h>
#include <unicode/udata.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

namespace ui {

namespace {

// ICU would turn the arrows, │, ■, ○ and ￠ ￡ ￢ ￣ ￤ into half-width forms that
// code page 932 lacks; the Japanese system keeps them wide, so they are left
// out of the transliteration, as is ＼, which the code page holds apart from \.
const char16_t KeptWide[] = u"[^\\u2190-\\u2193\\u2502\\u25A0\\u25CB\\uFF3C\\uFFE0-\\uFFE4]";

// ICU's Fullwidth-Halfwidth, compiled from the rules in ICU's own data. Asking
// Transliterator::createInstance for it would first register every one of ICU's
// transliterators, megabytes that the game never uses; the registry is only the
// fallback, should this ICU keep its rules elsewhere. Null if ICU has neither.
std::unique_ptr<icu::Transliterator> fullwidthToHalfwidth() {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUResourceBundlePointer data(
        ures_openDirect(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "translit", "root", &status));
    icu::LocalUResourceBundlePointer ids(
        ures_getByKey(data.getAlias(), "RuleBasedTransliteratorIDs", nullptr, &status));
    icu::LocalUResourceBundlePointer entry(
        ures_getByKey(ids.getAlias(), "Fullwidth-Halfwidth", nullptr, &status));
    icu::LocalUResourceBundlePointer file(ures_getByKey(entry.getAlias(), "file", nullptr, &status));
    const icu::UnicodeString rules = icu::ures_getUnicodeStringByKey(file.getAlias(), "resource", &status);
    const icu::UnicodeString direction =
        icu::ures_getUnicodeStringByKey(file.getAlias(), "direction", &status);
    std::unique_ptr<icu::Transliterator> t;
    if (U_SUCCESS(status)) {
        UParseError where;
        t.reset(icu::Transliterator::createFromRules(
            "Fullwidth-Halfwidth", rules, direction == u"REVERSE" ? UTRANS_REVERSE : UTRANS_FORWARD, where,
            status));
    }
    if (U_FAILURE(status) || !t) {
        status = U_ZERO_ERROR;
        t.reset(icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
    }
    if (U_FAILURE(status) || !t) return nullptr;
    auto filter = std::make_unique<icu::UnicodeSet>(icu::UnicodeString(KeptWide), status);
    if (U_FAILURE(status)) return nullptr;
    t->adoptFilter(filter.release());
    return t;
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
    // Made for each call and dropped after it: a name is narrowed once a game.
    if (const std::unique_ptr<icu::Transliterator> t = fullwidthToHalfwidth()) {
        icu::UnicodeString u(reinterpret_cast<const UChar *>(result.utf16()), int32_t(result.size()));
        t->transliterate(u);
        result = QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
    }
    return result;
}

} // namespace ui
