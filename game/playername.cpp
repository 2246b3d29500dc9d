#include "game/playername.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace game {

namespace {

bool codePage932Holds(const QString &text) {
    QStringEncoder encoder("windows-31j");
    QStringDecoder decoder("windows-31j");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return false;
    // Some characters encode only by a best fit and come back as another one.
    const QString back = decoder.decode(bytes);
    return !decoder.hasError() && back == text;
}

char32_t lookAlike(char32_t c) {
    switch (c) {
    case U'"':
        return U'\'';
    case U'〜':
        return U'～';
    case U'−':
        return U'－';
    case U'‖':
        return U'∥';
    case U'¬':
        return U'￢';
    case U'¢':
        return U'￠';
    case U'£':
        return U'￡';
    case U'—':
        return U'―';
    case U'¥':
        return U'\\';
    default:
        return c;
    }
}

QString storableCharacter(char32_t c) {
    const QString one = QString::fromUcs4(&c, 1);
    if (c < 0x20 || c == 0x7F) return QStringLiteral("?");
    if (codePage932Holds(one)) return one;
    if (QChar::category(c) == QChar::Mark_NonSpacing) return QString();
    const QString decomposed = one.normalized(QString::NormalizationForm_D);
    if (decomposed != one && codePage932Holds(decomposed.first(1))) return decomposed.first(1);
    return QStringLiteral("?");
}

} // namespace

QString storableName(const QString &narrowed) {
    QString result;
    result.reserve(narrowed.size());
    for (const char32_t c : narrowed.toUcs4())
        result += storableCharacter(lookAlike(c));
    return result;
}

} // namespace game
