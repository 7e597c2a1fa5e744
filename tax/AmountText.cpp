/*
 * Converts between German amount texts and Currency independent of locale. parseAmount builds the
 * value as a 128-bit count of ten-thousandths and narrows it at the end. formatAmount rounds that
 * raw count to the wanted decimals and splits the digit string. shortestText trims a four-decimal
 * text. StrToCurr and StrToInt turn a failed parse into ConversionError, and BetragAusText passes
 * the text through OhnePunkte first.
 */
#include "AmountText.h"

#include <climits>

#include "Dez.h"
#include "Int128.h"
#include "LxMath.h"

namespace lx {

std::string_view trimBlanks(std::string_view t)
{
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<Currency> parseAmount(std::string_view text)
{
    std::string_view t = trimBlanks(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    Int128 whole = 0;
    Int128 fraction = 0;
    int wholeDigits = 0;
    int fractionDigits = 0;
    bool seenComma = false;
    for (char c : t) {
        if (c == ',' && !seenComma) {
            seenComma = true;
        } else if (!isDigit(c)) {
            return std::nullopt;
        } else if (seenComma) {
            if (++fractionDigits > 4) return std::nullopt;
            fraction = fraction * 10 + (c - '0');
        } else {
            // Checking before the multiplication keeps whole * 10 inside Int128; the real range
            // check on the signed total follows after the loop.
            if (whole > Int128(INT64_MAX)) return std::nullopt;
            whole = whole * 10 + (c - '0');
            ++wholeDigits;
        }
    }
    // A lone sign, a lone comma or an empty text has no digits and is rejected here.
    if (wholeDigits + fractionDigits == 0) return std::nullopt;
    // Pads the fraction to four places: "-3,5" gives fraction 5 with one digit, then 5000, so raw
    // is -(3 * kScale + 5000).
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    Int128 raw = whole * Currency::kScale + fraction;
    if (negative) raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

std::string formatAmount(Currency value, int decimals, bool thousands)
{
    if (decimals < 0 || decimals > 30) throw MoneyError("Unzulässige Anzahl von Dezimalstellen");
    // the ten-thousandths count at `decimals` decimals, halves away from zero
    Int128 mantissa = decimals >= 4 ? checkedMul(value.raw(), pow10(decimals - 4))
                                    : dezdetail::teile<Int128>(value.raw(), pow10(4 - decimals), Round::HalfUp);
    bool negative = mantissa < 0;
    if (negative) mantissa = -mantissa;
    std::string digits = toString(mantissa);
    // Left zeros ensure at least one whole digit: 0,05 at two decimals gives mantissa 5, "5"
    // becomes "005", so "0" and "05".
    if (int(digits.size()) <= decimals) digits.insert(0, std::size_t(decimals + 1 - int(digits.size())), '0');
    std::string wholePart = digits.substr(0, digits.size() - std::size_t(decimals));
    std::string fractionPart = digits.substr(digits.size() - std::size_t(decimals));
    if (thousands) {
        // Inserting from the right keeps earlier positions valid: "1234567" gets "." at 4, then at
        // 1, giving "1.234.567".
        for (int pos = int(wholePart.size()) - 3; pos > 0; pos -= 3) wholePart.insert(std::size_t(pos), ".");
    }
    std::string text = (negative ? "-" : "") + wholePart;
    if (decimals > 0) text += "," + fractionPart;
    return text;
}

std::string shortestText(Currency value)
{
    // The four-decimal text always contains a comma, so trimming zeros stops there at the latest;
    // zero gives "0,0000", then "0," and finally "0".
    std::string s = formatAmount(value, 4, false);
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
    return s;
}

Currency StrToCurr(std::string_view text)
{
    if (auto v = parseAmount(text)) return *v;
    throw ConversionError("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

Currency BetragAusText(std::string_view text)
{
    return StrToCurr(OhnePunkte(text));
}

std::optional<Currency> BetragAusTextOderNichts(std::string_view text)
{
    return parseAmount(OhnePunkte(text));
}

int StrToInt(std::string_view text)
{
    std::string_view t = trimBlanks(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    long long v = 0;
    bool ok = !t.empty();
    for (char c : t) {
        // Stopping once v exceeds INT_MAX keeps v * 10 inside long long.
        if (!isDigit(c) || v > INT_MAX) {
            ok = false;
            break;
        }
        v = v * 10 + (c - '0');
    }
    // Negating before the range check lets "-2147483648" through, since INT_MIN is one further
    // from zero than INT_MAX.
    if (negative) v = -v;
    if (!ok || v > INT_MAX || v < INT_MIN) {
        throw ConversionError("'" + std::string(text) + "' ist kein gültiger Integerwert");
    }
    return static_cast<int>(v);
}

}  // namespace lx
