// The date written with a top score: the user's short date, in a form that
// fits the table's ten single-byte (Windows-1252) characters.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ui {

// `date` as `locale` writes it in short form when that fits ten Windows-1252
// characters. Otherwise a shorter form in the same order with ASCII digits:
// without the blanks that stand beside a separator, without a separator
// before the first or after the last field, with a two-digit year; ISO 8601
// (yyyy-MM-dd) when none of these fits. Day, month and year are always whole.
QString ScoreDateText(const QLocale& locale, const QDate& date);

} // namespace ui
