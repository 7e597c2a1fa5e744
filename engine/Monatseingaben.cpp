// A month's inputs at once, and the inputs as they were given read back in
// the setters' units.

#include "Monatseingaben.h"

#include "Gehaltsroutinen.h"
#include "Lohnsteuer.h"

namespace lx {

void TLohnGehalt::SetEingaben(const Monatseingaben& e)
{
    SetzeMonatseingaben(*this, e);
}

Monatseingaben TLohnGehalt::EingabenDesMonats() const
{
    const LohnEingaben& g = gegeben_;
    Monatseingaben e;
#define LX_LIES(Typ, Name, ...) e.Name = g.F##Name;
    LX_MONATSEINGABEN(LX_LIES, LX_OHNE, LX_LIES)
#undef LX_LIES
    e.Jahr = g.FJahr;
    e.BGR = g.FBGR;
    e.Monat = g.FMonat;
    e.PVZuschlag = g.FPVZuschlag;
    e.SVBrutto = g.FSVBruttoUngek;  // as given, before the transition zone
    e.SVTageVorher = g.FSVTageVorher;
    e.StTage = g.FStTage;
    e.SVTage = g.FSVTage;
    e.StKl = g.FStKl;
    e.Faktor = g.FFaktor;
    e.PVKinder = g.FPVKinder;
    e.StFreibetrag = FreibetragAus(g.FStFreibetrag).periode;  // the field holds the month's allowance times 100
    e.GebJahr = g.FGebJahr;
    e.ZVArt = g.FZVArt;
    e.VBMonate = g.FVBMonate;
    e.BAVStFrei = g.FBAVStFreiArt;
    return e;
}

}  // namespace lx
