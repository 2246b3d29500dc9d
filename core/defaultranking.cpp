/*
 * Holds the ranking a fresh install starts with, as one fixed list of fifteen strings taken three
 * at a time.
 */
#include "core/defaultranking.h"

namespace data {

QStringList defaultRanking() {
    // Rows 2 and 5 share the defence "112200", and row 4's patterns are the single digits "10" and
    // "1".
    return {QStringLiteral("2120021"), QStringLiteral("21200210"), QStringLiteral("Vidovud"),
            QStringLiteral("1122"),    QStringLiteral("112200"),   QStringLiteral("Vazov"),
            QStringLiteral("102"),     QStringLiteral("120"),      QStringLiteral("Reviv"),
            QStringLiteral("10"),      QStringLiteral("1"),        QStringLiteral("Zoze"),
            QStringLiteral("12"),      QStringLiteral("112200"),   QStringLiteral("Zovadu")};
}

} // namespace data
