#pragma once
// The fields of the payroll engine, grouped by who writes them: the inputs
// (written only by the setters), the legal values of the year and month
// (written by SetJahr/SetMonat) and the results of a computation. TLohnGehalt
// derives from all three, so callers read every field by its own name.

#include <string>

#include "Currency.h"
#include "Monatseingaben.h"

namespace lx {

// Inputs as the setters last gave them. A computation adjusts some of them in
// place (tax gross, contribution gross, ...) and shows the adjusted values
// afterwards; the next computation starts again from the given ones.
struct LohnEingaben {
    // One field per input of the list (Monatseingaben.h) whose setter stores
    // it as given, at 0.
#define LX_FELD(Typ, Name, ...) Typ F##Name{};
    LX_MONATSEINGABEN(LX_FELD, LX_OHNE, LX_FELD)
#undef LX_FELD

    // The fields of the setters with a rule of their own.
    int FJahr = 0;
    std::string FBGR;
    Byte FMonat = 0;
    Byte FPVZuschlag = 0;
    Currency FSVBrutto;       // after the transition-zone reduction
    Currency FSVBruttoUngek;  // before it
    int FSVTageVorher = 0;
    Byte FStTage = 30;
    Byte FSVTage = 30;
    Byte FStKl = 0;
    Currency FFaktor;
    Byte FPVKinder = 0;
    Currency FStFreibetrag;  // monthly tax allowance times 100
    int FGebJahr = 0;        // birth year, 0 = not known
    std::string FZVArt;
    Byte FVBMonate = 0;
    Byte FBAVStFreiArt = 0;

    // What the setters derive: the code's four digits (health, pension,
    // unemployment, care), whether the factor applies; and the garnishment
    // correction, each caller's own step.
    Byte FBGRKV = 0;
    Byte FBGRRV = 0;
    Byte FBGRAV = 0;
    Byte FBGRPV = 0;
    Byte FFaktorAktiv = 0;
    Currency FPfaendKorrektur;

    friend bool operator==(const LohnEingaben&, const LohnEingaben&) = default;
};

// Legal values of the engine's year and month.
struct LohnKonstanten {
    Currency FBBGKV;  // monthly ceiling health and care
    Currency FBBGRV;  // monthly ceiling pension and unemployment, West or East
    Currency FPKVZuschussMax;
    Currency FPPVZuschussMax;
    Currency FFaktorF;
    Currency FGleitzoneOG;
    Currency FRVSatz;
    Currency FAVSatz;
    Currency FPVSatz;
    Currency FInsolvenzSatz;
    Currency FKVSatzZuschuss;

    friend bool operator==(const LohnKonstanten&, const LohnKonstanten&) = default;
};

// Results and intermediate values of the last computation.
struct LohnErgebnisse {
    Currency FBBGKVAnteil;
    Currency FBBGRVAnteil;
    Byte FMinijob = 0;

    Currency FLSt;
    Currency FLStEB;
    Currency FLStLMJ;
    Currency FKiStEv;
    Currency FKiStRk;
    Currency FKiStEvEB;
    Currency FKiStRkEB;
    Currency FKiStEvLMJ;
    Currency FKiStRkLMJ;
    Currency FSolZ;
    Currency FSolZEB;
    Currency FSolZLMJ;
    Byte FAlter1 = 0;
    Byte FVmtBegrenzt = 0;

    Currency FKVBasis;
    Currency FRVBasis;
    Currency FKVBasisEB;
    Currency FRVBasisEB;

    Currency FKVAN, FKVAG, FKVANEB, FKVAGEB;
    Currency FRVAN, FRVAG, FRVANEB, FRVAGEB;
    Currency FAVAN, FAVAG, FAVANEB, FAVAGEB;
    Currency FPVAN, FPVAG, FPVANEB, FPVAGEB;
    Currency FPVKinderAbschlag;  // care rate of the employee side after the child discount

    Currency FU1;
    Currency FU2;
    Currency FInsolvenz;

    Currency FZVUmlageSatz;
    Currency FZVAG;
    Currency FZVZusatzumlage;
    Currency FSanierungsgeld;
    Currency FZVAN;
    Currency FZVStPfl;
    Currency FZVPauschal;
    Currency FZVSVPfl;

    Currency FBAVStLfd;
    Currency FBAVStEB;
    Currency FBAVPauschBasis;
    Currency FBAVSVLfd;
    Currency FBAVSVEB;
    Byte FBAVGrenzeProz = 0;

    Currency FVBGrenze;
    Currency FKammerbeitrag;
    Currency FPfaendBetrag;

    Currency FATZAufstBetrag;
    Currency FATZRVBasis;
    Currency FATZRVBeitrag;

    friend bool operator==(const LohnErgebnisse&, const LohnErgebnisse&) = default;
};

}  // namespace lx
