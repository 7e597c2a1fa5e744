#pragma once
// The inputs of one pay month as one value, from the windows to the engine:
// the list below names each input once, and the value (Monatseingaben), the
// engine's fields (LohnFelder.h), its setters (Gehaltsroutinen.h), the
// setting of a whole month (SetzeMonatseingaben) and the reading back
// (TLohnGehalt::EingabenDesMonats) are made from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Currency.h"
#include "Rechengroessen.h"

namespace lx {

using Byte = std::uint8_t;

// The birth year a month takes where the field names none: its preset.
inline constexpr int kGebJahrVorgabe = 1990;

// Every input of a month, in the order SetzeMonatseingaben calls the setters,
// which is the calling contract's (Gehaltsroutinen.h): legal area before
// year, the year before everything it resets, code before month, all the
// transition zone depends on before the SV gross, tax class before factor.
// A row names the setter without "Set" (the field is "F" and the name), the
// member's type in Monatseingaben and its preset, the windows' preset:
//   GLEICH(type, name, preset)             the setter stores the value as given;
//                                          field and setter are made from the row
//   EIGEN(type, parameter, name, preset)   a setter with a rule of its own, or a
//                                          field of another type or start value:
//                                          both are written by hand; the member is
//                                          wider where the driver checks its range
//   MIT_ATZ(type, name, preset)            as GLEICH, set only with partial retirement
#define LX_MONATSEINGABEN(GLEICH, EIGEN, MIT_ATZ)                                                  \
    /* legal area (1 West, 0 East), year, contribution-group code, month */                        \
    GLEICH(Byte, Rechtskreis, 1)                                                                   \
    EIGEN(int, int, Jahr, kLetztesRechenjahr)                                                      \
    EIGEN(std::string, std::string_view, BGR, "1111")                                              \
    EIGEN(int, int, Monat, 1)                                                                      \
    /* social insurance; PKV: 0 statutory, 1 private without, 2 private with employer subsidy */   \
    GLEICH(Byte, Gleitzone, 1)                                                                     \
    GLEICH(Byte, RVVoll, 0)                                                                        \
    EIGEN(Byte, Byte, PVZuschlag, 1)                                                               \
    GLEICH(Byte, Sachsen, 0)                                                                       \
    GLEICH(Byte, MiniRVPflicht, 0)                                                                 \
    GLEICH(Byte, PKVNachSVBrutto, 0)                                                               \
    GLEICH(Currency, PKVBeitrag, 350.00_cur)                                                       \
    GLEICH(Currency, PPVBeitrag, 50.00_cur)                                                        \
    GLEICH(Byte, PKV, 0)                                                                           \
    GLEICH(Byte, KVBes, 0)                                                                         \
    GLEICH(Byte, RVBes, 0)                                                                         \
    GLEICH(Byte, AVBes, 0)                                                                         \
    GLEICH(Byte, PVBes, 0)                                                                         \
    GLEICH(Currency, KVZusatz, 1.30_cur) /* additional health rate, percent */                     \
    GLEICH(Currency, U1Satz, 1.50_cur)                                                             \
    GLEICH(Currency, U2Satz, 0.20_cur)                                                             \
    GLEICH(Currency, KVSatz, 14.60_cur) /* general health rate, also loaded by SetJahr/SetMonat */ \
    GLEICH(Byte, VB, 0)                 /* pension-benefit contribution mode 0, 1, 2 */            \
    GLEICH(Byte, Mehrfach, 0)                                                                      \
    GLEICH(Currency, BruttoAnderer, 0_cur)                                                         \
    /* gross amounts, earlier months, days; the SV gross as given, before the transition zone */   \
    EIGEN(Currency, Currency, SVBrutto, 0_cur)                                                     \
    GLEICH(Currency, SVBruttoEB, 0_cur)                                                            \
    EIGEN(int, int, SVTageVorher, 1)                                                               \
    GLEICH(Currency, StBrutto, 0_cur)                                                              \
    GLEICH(Currency, StBruttoEB, 0_cur)                                                            \
    GLEICH(Currency, StBruttoLMJ, 0_cur)                                                           \
    GLEICH(Currency, Gesamtbrutto, 0_cur)                                                          \
    GLEICH(Byte, StAuto, 1)                                                                        \
    GLEICH(Byte, SVAuto, 1)                                                                        \
    GLEICH(Currency, StBruttoJahr, 0_cur)                                                          \
    GLEICH(Currency, VBBruttoJahr, 0_cur)                                                          \
    GLEICH(Currency, KVBruttoVor, 0_cur)                                                           \
    GLEICH(Currency, RVBruttoVor, 0_cur)                                                           \
    GLEICH(Currency, FBJahr, 0_cur)                                                                \
    GLEICH(Currency, ZVBrutto, 0_cur)                                                              \
    EIGEN(int, Byte, StTage, 30)                                                                   \
    EIGEN(int, Byte, SVTage, 30)                                                                   \
    /* garnishment (the correction is each caller's own step) */                                   \
    GLEICH(Byte, Pfaendung, 0)                                                                     \
    GLEICH(Byte, UnterhaltPers, 0)                                                                 \
    GLEICH(Currency, PfaendVerbleib, 0_cur)                                                        \
    /* tax; KiFB: child allowances in steps of 0.5, held exactly */                                \
    GLEICH(Byte, LZZ, 2)                                                                           \
    EIGEN(int, Byte, StKl, 1)                                                                      \
    GLEICH(Currency, PKPV, 0_cur)                                                                  \
    EIGEN(Currency, Currency, Faktor, 0_cur)                                                       \
    GLEICH(Byte, Konfession, 0)                                                                    \
    GLEICH(Byte, Bundesland, 12)                                                                   \
    GLEICH(Byte, Kammer, 1)                                                                        \
    GLEICH(Byte, ErmKiSt, 1)                                                                       \
    GLEICH(Byte, KRV, 0)                                                                           \
    GLEICH(Currency, KiFB, 0_cur)                                                                  \
    /* the care children: empty where the caller's own step has set them */                        \
    EIGEN(std::optional<Byte>, Byte, PVKinder, std::nullopt)                                       \
    EIGEN(Currency, Currency, StFreibetrag, 0_cur) /* the allowance per month */                   \
    EIGEN(int, int, GebJahr, kGebJahrVorgabe)                                                      \
    /* supplementary pension */                                                                    \
    EIGEN(std::string, std::string_view, ZVArt, "keine")                                           \
    GLEICH(Currency, ZVPStGrenze, 146.00_cur)                                                      \
    GLEICH(Currency, ZVMax56, 0_cur)                                                               \
    GLEICH(Currency, ZVSatzAG, 0_cur)                                                              \
    GLEICH(Currency, ZVSatzAN, 0_cur)                                                              \
    GLEICH(Currency, SanierungsgeldSatz, 1.00_cur)                                                 \
    GLEICH(Byte, ZVUmlage, 0)                                                                      \
    /* pension benefits */                                                                         \
    GLEICH(Currency, VBMax, 0_cur)                                                                 \
    GLEICH(Currency, VBBrutto, 0_cur)                                                              \
    GLEICH(Currency, VBBruttoEB, 0_cur)                                                            \
    GLEICH(int, VBBeginnJahr, kErstesVBBeginnJahr)                                                 \
    EIGEN(int, Byte, VBMonate, 12)                                                                 \
    GLEICH(Currency, VBErsterVers, 0_cur)                                                          \
    GLEICH(Currency, VBEinmal, 0_cur)                                                              \
    /* deferred compensation: the employer-financed amount and the employee's deferral of pay */   \
    GLEICH(Byte, BAVArt, 0)                                                                        \
    GLEICH(Currency, BAVBetrag, 0_cur)                                                             \
    GLEICH(Currency, BAVAN, 0_cur)                                                                 \
    EIGEN(Byte, Byte, BAVStFrei, 1)                                                                \
    GLEICH(Byte, BAVZus1800, 0)                                                                    \
    GLEICH(Currency, BAVPauschal, 1752.00_cur)                                                     \
    GLEICH(Byte, BAVMonatlich, 1)                                                                  \
    /* partial retirement */                                                                       \
    GLEICH(Byte, ATZ, 0)                                                                           \
    MIT_ATZ(Currency, ATZAufstockung, 20.00_cur)                                                   \
    MIT_ATZ(Currency, ATZAufstRV, 80.00_cur)                                                       \
    MIT_ATZ(Currency, ATZRegelentgelt, 0_cur)

// A row kind a use of the list leaves out.
#define LX_OHNE(...)

// One member per input, at the windows' presets.
struct Monatseingaben {
#define LX_MITGLIED(Typ, Name, Vorgabe) Typ Name = Vorgabe;
#define LX_MITGLIED_EIGEN(Typ, Parameter, Name, Vorgabe) Typ Name = Vorgabe;
    LX_MONATSEINGABEN(LX_MITGLIED, LX_MITGLIED_EIGEN, LX_MITGLIED)
#undef LX_MITGLIED
#undef LX_MITGLIED_EIGEN

    friend bool operator==(const Monatseingaben&, const Monatseingaben&) = default;
};

namespace detail {
// A member through a setter of its own parameter type; an empty optional not.
template <class Parameter, class T, class Setter>
void setzeAls(const T& wert, Setter&& setter)
{
    setter(static_cast<Parameter>(wert));
}
template <class Parameter, class T, class Setter>
void setzeAls(const std::optional<T>& wert, Setter&& setter)
{
    if (wert) setter(static_cast<Parameter>(*wert));
}
}  // namespace detail

// Every input of `e` through the engine's setters in the list's order; the
// care children only where given, the partial-retirement amounts only with
// partial retirement on. A template so that tests can record the calls:
// TLohnGehalt::SetEingaben is this on the engine.
template <class Engine>
void SetzeMonatseingaben(Engine& lg, const Monatseingaben& e)
{
#define LX_SETZE(Typ, Name, ...) lg.Set##Name(e.Name);
#define LX_SETZE_EIGEN(Typ, Parameter, Name, ...) \
    detail::setzeAls<Parameter>(e.Name, [&lg](Parameter v) { lg.Set##Name(v); });
#define LX_SETZE_MIT_ATZ(Typ, Name, ...) \
    if (e.ATZ == 1) lg.Set##Name(e.Name);
    LX_MONATSEINGABEN(LX_SETZE, LX_SETZE_EIGEN, LX_SETZE_MIT_ATZ)
#undef LX_SETZE
#undef LX_SETZE_EIGEN
#undef LX_SETZE_MIT_ATZ
}

}  // namespace lx
