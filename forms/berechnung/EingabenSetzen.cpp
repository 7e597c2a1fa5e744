#include "EingabenSetzen.h"

#include "Kennzeichen.h"
#include "Rechengroessen.h"

namespace lx {

namespace {

// Before 2010 the flag only tells the special table; from 2010 the general
// table also tells West from East.
Byte krvCode(const BerechnungsEingaben& w)
{
    if (!VorsorgepauschaleAb2010(w.Jahr)) return w.allgemeineTabelle ? 0 : 1;
    return !w.allgemeineTabelle ? 2 : w.Rechtskreis == 1 ? 0 : 1;
}

}  // namespace

Monatseingaben MonatseingabenAus(const BerechnungsEingaben& w)
{
    Monatseingaben e = w;
    const bool mehrfach = w.Mehrfach == 1 && w.BruttoAnderer != 0_cur;
    e.Mehrfach = Byte(mehrfach ? 1 : 0);
    e.BruttoAnderer = mehrfach ? w.BruttoAnderer : 0_cur;
    e.PKV = Code(PKVStatusFuer(w.KVBes));
    e.PKPV = w.pkpvWieSV ? w.PKVBeitrag + w.PPVBeitrag : w.PKPV;
    e.KRV = krvCode(w);
    e.PVKinder = std::nullopt;
    // The pension block's fields count only with pension benefits.
    if (!w.vbBlock()) {
        const Monatseingaben vorgabe;
        e.VBBruttoEB = 0_cur;
        e.VBBeginnJahr = vorgabe.VBBeginnJahr;
        e.VBMonate = vorgabe.VBMonate;
        e.VBErsterVers = 0_cur;
        e.VBEinmal = 0_cur;
    }
    if (w.BAVArt == Code(BAVArt::Keine)) {
        e.BAVBetrag = 0_cur;
        e.BAVAN = 0_cur;
    }
    return e;
}

void SetzeEingaben(TLohnGehalt& lg, const BerechnungsEingaben& w)
{
    lg.SetEingaben(MonatseingabenAus(w));
}

}  // namespace lx
