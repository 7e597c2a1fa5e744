/*
 * Helpers for the checked 128-bit money arithmetic: raising MoneyError, checked multiplication,
 * powers of ten and decimal text.
 */
#include "Int128.h"

namespace lx {

void throwOverflow()
{
    throw MoneyError("Überlauf bei einer Betragsberechnung");
}
void throwDivisionByZero()
{
    throw MoneyError("Division durch null");
}

Int128 checkedMul(Int128 a, Int128 b)
{
    Int128 r;
    if (__builtin_mul_overflow(a, b, &r)) throwOverflow();
    return r;
}

Int128 pow10(int n)
{
    if (n < 0 || n > 38) throw MoneyError("Unzulässige Anzahl von Dezimalstellen");
    Int128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

std::string toString(Int128 a)
{
    if (a == 0) return "0";
    bool negative = a < 0;
    // Negating in unsigned arithmetic also handles the most negative Int128, whose magnitude has
    // no signed representation.
    UInt128 u = negative ? UInt128(0) - UInt128(a) : UInt128(a);
    std::string digits;
    while (u != 0) {
        digits.insert(digits.begin(), char('0' + int(u % 10)));
        u /= 10;
    }
    return negative ? "-" + digits : digits;
}

}  // namespace lx
