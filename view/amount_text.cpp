// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/amount_text.h"

#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "data/amounts.h"
#include "data/format.h"
#include "res/strings/string_ids.h"

namespace {

// Turns amounts and servings of a meal food into text, and typed text back into an amount.
// IsBlank, used by ParseTypedAmount, takes the space and the characters from tab to carriage
// return.
bool IsBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

QString AmountText(std::int32_t grams)
{
    return QString::number(grams) + u'g';
}

std::uint16_t ParseTypedAmount(const QString& text)
{
    const QString typed = text.left(kTypedAmountDigits);
    qsizetype i = 0;
    while (i < typed.size() && IsBlank(typed[i]))
        ++i;
    bool negative = false;
    if (i < typed.size() && (typed[i] == u'+' || typed[i] == u'-'))
        negative = typed[i++] == u'-';
    int value = 0;
    // Stops at the first other character, so the "g" that AmountText adds is ignored: "12g" gives
    // 12.
    for (; i < typed.size() && typed[i] >= u'0' && typed[i] <= u'9'; ++i)
        value = value * 10 + (typed[i].unicode() - u'0');
    // The cast wraps a negative number: -5 becomes 65531.
    return AcceptedTypedAmount(static_cast<std::uint16_t>(negative ? -value : value));
}

QString ServingsText(double servings)
{
    return ShownNumber(QString::fromStdString(OneDecimalText(servings))) + UiText(figurel::strings::kUnits);
}

QString AddedServingText()
{
    return UiText(figurel::strings::kOneUnit) + u' ';
}
