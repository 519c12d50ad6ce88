#include "ScoreDate.h"

#include "game/topscores/Windows1252.h"

#include <vector>

namespace ui {

namespace {

constexpr int DateCharacters = 10;

// One part of a date format: a field (d, M or y repeated) or literal text.
struct Piece {
    QChar field; // 'd', 'M', 'y', or null for literal text
    int width = 0;
    QString text;
};

bool IsField(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}

// Splits a QLocale date format into fields and literals. Quoted text is
// literal ('' is a quote); marks that only steer the direction of text are
// dropped, and the narrow and no-break blanks become plain ones.
std::vector<Piece> Parse(const QString& format) {
    std::vector<Piece> pieces;
    auto literal = [&pieces](QChar c) {
        if (c.category() == QChar::Other_Format) {
            return;
        }
        if (c.isSpace()) {
            c = u' ';
        }
        if (pieces.empty() || !pieces.back().field.isNull()) {
            pieces.push_back({});
        }
        pieces.back().text += c;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (IsField(c)) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c) {
                ++end;
            }
            pieces.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == u'\'') {
            qsizetype end = i + 1;
            for (; end < format.size(); ++end) {
                if (format.at(end) == u'\'') {
                    if (end + 1 < format.size() && format.at(end + 1) == u'\'') {
                        literal(u'\'');
                        ++end;
                        continue;
                    }
                    break;
                }
                literal(format.at(end));
            }
            if (end == i + 1) {
                literal(u'\''); // '' outside quotes
            }
            i = end + 1;
        } else {
            literal(c);
            ++i;
        }
    }
    return pieces;
}

QString Digits(int value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// The pieces written out with ASCII digits; month and day names in the
// locale's words.
QString Render(const std::vector<Piece>& pieces, const QLocale& locale, const QDate& date) {
    QString text;
    for (const Piece& piece : pieces) {
        if (piece.field == u'd') {
            text += piece.width <= 2
                        ? Digits(date.day(), piece.width)
                        : locale.dayName(date.dayOfWeek(), piece.width == 3 ? QLocale::ShortFormat
                                                                            : QLocale::LongFormat);
        } else if (piece.field == u'M') {
            text += piece.width <= 2
                        ? Digits(date.month(), piece.width)
                        : locale.monthName(date.month(), piece.width == 3 ? QLocale::ShortFormat
                                                                          : QLocale::LongFormat);
        } else if (piece.field == u'y') {
            text += piece.width == 2 ? Digits(date.year() % 100, 2) : Digits(date.year(), 4);
        } else {
            text += piece.text;
        }
    }
    return text;
}

bool Fits(const QString& text) {
    const std::string utf8 = text.toStdString();
    const std::string bytes = game::ToWindows1252(utf8);
    return bytes.size() <= DateCharacters && game::FromWindows1252(bytes) == utf8;
}

// Drops the blanks of a literal between two fields when it holds a
// separator besides them ("12. 12." becomes "12.12."); a literal of blanks
// alone is the separator and stays.
void DropBlanksBesideSeparators(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) {
        if (piece.field.isNull() && !piece.text.trimmed().isEmpty()) {
            piece.text.remove(u' ');
        }
    }
}

// Drops literal text before the first field and after the last ("2026." to
// "2026", "26 г." to "26").
void DropOuterLiterals(std::vector<Piece>& pieces) {
    while (!pieces.empty() && pieces.back().field.isNull()) {
        pieces.pop_back();
    }
    while (!pieces.empty() && pieces.front().field.isNull()) {
        pieces.erase(pieces.begin());
    }
}

void ShortenYears(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) {
        if (piece.field == u'y') {
            piece.width = 2;
        }
    }
}

bool HasDayMonthAndYear(const std::vector<Piece>& pieces) {
    bool day = false;
    bool month = false;
    bool year = false;
    for (const Piece& piece : pieces) {
        day = day || (piece.field == u'd' && piece.width <= 2);
        month = month || piece.field == u'M';
        year = year || piece.field == u'y';
    }
    return day && month && year;
}

} // namespace

QString ScoreDateText(const QLocale& locale, const QDate& date) {
    const QString shortDate = locale.toString(date, QLocale::ShortFormat);
    if (Fits(shortDate)) {
        return shortDate;
    }
    const std::vector<Piece> format = Parse(locale.dateFormat(QLocale::ShortFormat));
    if (HasDayMonthAndYear(format)) {
        for (bool twoDigitYear : {false, true}) {
            std::vector<Piece> pieces = format;
            if (twoDigitYear) {
                ShortenYears(pieces);
            }
            for (auto shorten :
                 {+[](std::vector<Piece>&) {}, DropBlanksBesideSeparators, DropOuterLiterals}) {
                shorten(pieces);
                const QString text = Render(pieces, locale, date);
                if (Fits(text)) {
                    return text;
                }
            }
        }
    }
    return date.toString(Qt::ISODate);
}

} // namespace ui
