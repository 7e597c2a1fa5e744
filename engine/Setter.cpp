// The plain setters of TLohnGehalt and those with a rule of their own
// (contribution-group code, contribution gross, factor, allowance).

#include <algorithm>
#include <array>
#include <string>

#include "AmountText.h"
#include "Gehaltsroutinen.h"
#include "Gleitzone.h"
#include "Lohnsteuer.h"
#include "Optionen.h"

namespace lx {

namespace {

constexpr int kGebJahrMax = 9999;      // the birth year has four digits; 0: not known
constexpr int kSVTageVorherMax = 330;  // the eleven months before December, 30 days each

// An integer outside the calling contract raises the error that the same
// value given as text would raise, before anything is stored.
int imVertrag(int wert, int von, int bis)
{
    if (wert < von || wert > bis) throw ConversionError("'" + std::to_string(wert) + "' ist kein gültiger Integerwert");
    return wert;
}

}  // namespace

// The setters that store their input as given.
#define LX_SETTER(Typ, Name, ...)         \
    void TLohnGehalt::Set##Name(Typ v)    \
    {                                     \
        setze(&LohnEingaben::F##Name, v); \
    }
LX_MONATSEINGABEN(LX_SETTER, LX_OHNE, LX_SETTER)
#undef LX_SETTER

void TLohnGehalt::SetBGR(std::string_view code)
{
    // Convert all four digits first so that a faulty code changes nothing. The
    // usual code of four ASCII digits needs no conversion of single characters.
    std::array<Byte, 4> ziffern{};
    const bool ziffernfolge = code.size() >= ziffern.size() &&
                              std::all_of(code.begin(), code.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
    for (std::size_t i = 0; i < ziffern.size(); ++i)
        ziffern[i] = ziffernfolge ? Byte(code[i] - '0') : Byte(StrToInt(ZeichenAn(code, i)));
    setze(&LohnEingaben::FBGR, std::string(code));
    setze(&LohnEingaben::FBGRKV, ziffern[0]);
    setze(&LohnEingaben::FBGRRV, ziffern[1]);
    setze(&LohnEingaben::FBGRAV, ziffern[2]);
    setze(&LohnEingaben::FBGRPV, ziffern[3]);
}

void TLohnGehalt::SetGebJahr(int jahr)
{
    setze(&LohnEingaben::FGebJahr, imVertrag(jahr, 0, kGebJahrMax));
}

void TLohnGehalt::SetSVTage(Byte v)
{
    setze(&LohnEingaben::FSVTage, v);
}
void TLohnGehalt::SetStTage(Byte v)
{
    setze(&LohnEingaben::FStTage, v);
}
void TLohnGehalt::SetSVTageVorher(int v)
{
    setze(&LohnEingaben::FSVTageVorher, imVertrag(v, 0, kSVTageVorherMax));
}
void TLohnGehalt::SetPVZuschlag(Byte v)
{
    setze(&LohnEingaben::FPVZuschlag, FJahr < 2005 ? Byte(0) : v);
}
void TLohnGehalt::SetPVKinder(Byte v)
{
    setze(&LohnEingaben::FPVKinder, v);
}
void TLohnGehalt::SetSVBrutto(Currency v)
{
    setze(&LohnEingaben::FSVBruttoUngek, v);
    Currency basis = v;
    if (FGleitzone == 1 && FVB == VBModus::Keiner && v < FGleitzoneOG && !IstMinijob(FBGRKV, FBGRRV)) {
        basis = GleitzoneBemessung(v, {FJahr, FMonat, FGleitzoneOG, FFaktorF, FMehrfach == 1, FBruttoAnderer});
    }
    setze(&LohnEingaben::FSVBrutto, basis);
}

void TLohnGehalt::SetStKl(Byte v)
{
    setze(&LohnEingaben::FStKl, v);
}
void TLohnGehalt::SetStFreibetrag(Currency v)
{
    // An allowance whose year does not fit raises the money overflow here, not in Berechnen.
    const Currency feld = v * 100;
    FreibetragAus(feld);
    setze(&LohnEingaben::FStFreibetrag, feld);
}
void TLohnGehalt::SetFaktor(Currency v)
{
    const bool gilt = FStKl == 4;
    setze(&LohnEingaben::FFaktor, gilt ? v : 0_cur);
    setze(&LohnEingaben::FFaktorAktiv, Byte(gilt && v > 0_cur ? 1 : 0));
}

void TLohnGehalt::SetVBMonate(Byte v)
{
    setze(&LohnEingaben::FVBMonate, v);
}

void TLohnGehalt::SetBAVStFrei(Byte v)
{
    setze(&LohnEingaben::FBAVStFreiArt, v);
}
void TLohnGehalt::SetZVArt(std::string_view v)
{
    setze(&LohnEingaben::FZVArt, std::string(v));
}
void TLohnGehalt::SetPfaendKorrektur(Currency v)
{
    setze(&LohnEingaben::FPfaendKorrektur, v);
}
}  // namespace lx
