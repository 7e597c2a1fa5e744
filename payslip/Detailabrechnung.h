#pragma once
// The detailed payslip: a fixed-width text built from the working engine's
// fields, the entry rows and what the windows hold beside them (DetailEingaben).
// The builder only reads; what it writes back into controls comes out as
// optional texts, for the caller to apply.

#include <optional>
#include <string>
#include <vector>

#include "Currency.h"
#include "Gehaltsroutinen.h"
#include "Optionen.h"
#include "Rechengroessen.h"

namespace lx {

// Kind of an entry row (the row's image index).
enum class Postenart { Zahlung = 0, Sachbezug = 1, Abzug = 2 };

// One row of the entry dialog's pay-item list.
struct Posten {
    std::string bezeichnung;  // the pay item's name
    Currency betrag;
    // its marks: wage tax, social insurance, supplementary pension, one-off
    // payment, multi-year pay, net, pension benefit
    bool lst = false, sv = false, zv = false, eb = false, lmj = false, nt = false, vb = false;
    Postenart art = Postenart::Zahlung;
};

// Part time: the weekly hours and those of full time.
struct Teilzeitstunden {
    Currency teilzeit;
    Currency vollzeit;
};

// An interruption of pay continuation: its days as the fields show them and
// its reason, empty for the usual text.
struct Unterbrechung {
    std::string von;
    std::string bis;
    std::string grund;
};

// The names the payslip gives the options' supplementary scheme: its own
// name for an individual scheme, else the options' and the main window's.
struct ZVNamen {
    std::string optionen;
    std::string haupt;
};

// Everything besides the engine that the payslip reads: the entry rows, what
// the run left, the switches that only the payslip takes (as codes and
// amounts) and the windows' texts it prints as they stand. The month's
// inputs it reads from the engine, which holds them as the run gave them.
struct DetailEingaben {
    std::vector<Posten> posten;
    // the entry dialog's totals
    Currency gesamtbrutto;
    Currency steuerbrutto;
    Currency steuerbruttoEB;

    // the run: net to gross, the gross-up of net-marked items (with the net
    // amounts of the one-off and multi-year ones), the gross field's amount
    // after either, the net field's amount
    bool nettoModus = false;
    bool hochgerechnet = false;
    Currency ntSummeEBZ;
    Currency ntSummeLMJ;
    Currency brutto;
    Currency netto;

    // garnishment on; its special calculation ran, and the second engine's amount
    bool pfaendung = false;
    bool sonderberechnung = false;
    Currency pfaendBetragZweit;

    Umlagen umlagen = Umlagen::NurU2;
    std::optional<Currency> freibetrag;  // the tax allowance field's amount; none when it is empty
    std::optional<ZVNamen> zv;           // none: no scheme
    std::optional<Teilzeitstunden> teilzeit;
    std::vector<Unterbrechung> unterbrechungen;  // those with both days other than "0"

    // texts printed as the windows show them
    std::string monat;  // the month's name
    std::string jahr;
    std::string kinderfreibetrag;
    std::string geburtsjahr;
    std::string bundesland;
    std::string steuertabelle;
    std::string krankenkasse;
    std::string bavArt = std::string(kBAVArtListe.front().text);
    std::string atzAufstockung = "20";  // percent
    std::string eintritt;               // "Eintritt dd.mm.yyyy" or empty
    std::string austritt;               // "Austritt dd.mm.yyyy" or empty
};

// What the caller shows and writes back.
struct DetailAbrechnung {
    std::vector<std::string> zeilen;
    // write-backs: a value replaces the field's text, nullopt leaves it
    std::optional<std::string> LEdiBrutto;
    std::optional<std::string> LEdiNetto;
    std::optional<std::string> LEdiStFB;
    std::optional<std::string> EBVEdiStJahr;
    std::optional<std::string> EBVEdiKVBrVor;
    std::optional<std::string> EBVEdiRVBrVor;
    // the payslip window's view buttons
    bool BtnAbrSichtbar = false;
    bool BtnPfdSichtbar = false;
    bool BtnATZSichtbar = false;
    // the partial-retirement report is to run
    bool atzAbrechnung = false;
};

// The first word of the title line; printing finds the payslip by it.
inline constexpr const char* kAbrechnungsTitel = "Zudezivudirodeded";

// Builds the payslip. The caller replaces the memo's lines, clears the hidden
// payslip list, sets the view buttons, applies the write-backs and, with
// `atzAbrechnung`, writes the partial-retirement report (Berichte.h).
DetailAbrechnung BaueDetailabrechnung(const TLohnGehalt& lg, const DetailEingaben& ein);

// --- parts, for the reports and the tests

// The health and care deductions shown, negative: 0 where the member pays the
// insurer himself (a voluntary member's health, a voluntary member's full care
// or a private care insurance paid by the employee).
Currency KVAbzug(const TLohnGehalt& lg);
Currency PVAbzug(const TLohnGehalt& lg);

// The care rate shown: FPVSatz, from July 2023 less 0,25 per child beyond the first.
Currency PVSatzAnzeige(const TLohnGehalt& lg);
// Its text: three decimals for care digit 2.
std::string PVSatzText(const TLohnGehalt& lg);
// The childless surcharge text (" + 0,25%", " + 0,35%", " + 0,60%") by year and month.
std::string PVZuschlagText(int jahr, int monat);

// Net from the gross M that the net starts from.
Currency NettoBetrag(const TLohnGehalt& lg, Currency m);
// Payout from the net, the deduction total T and the garnished amount.
Currency Auszahlungsbetrag(const TLohnGehalt& lg, Currency netto, Currency abzuege, Currency pfaendung);

// The deferred-compensation item lines of the main block, labelled `art`.
std::vector<std::string> BAVPostenZeilen(const TLohnGehalt& lg, const std::string& art);
// The tax-free limits of deferred compensation for the right list (empty when none applies).
std::vector<std::string> BAVSteuerfreiZeilen(const TLohnGehalt& lg);

// The three flat-rate tax lines on base `basis` with their labels; adds L + Z
// + C to `summe`. Without church tax and without the reduced rate C is 0.
struct PauschalLabels {
    const char* steuer;
    const char* soli;
    const char* kirche;
};
std::vector<std::string> PauschalsteuerZeilen(const TLohnGehalt& lg, Currency basis, const PauschalLabels& labels,
                                              Currency& summe);

}  // namespace lx
