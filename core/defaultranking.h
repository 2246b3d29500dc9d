#pragma once

#include <QStringList>

namespace data {

// The ranking a fresh install starts with, as the ranking file holds it: the
// fifteen values of rows 1 to 5, row by row attack pattern, defence pattern,
// name.
QStringList defaultRanking();

} // namespace data
