#pragma once
// The garnishment reports (net and gross method) and the partial-retirement
// report: texts of 44-character lines under a title, built from an engine's
// fields and the rows of the options dialog's lists as codes and amounts.
// Pure: they return the lines for the payslip window's hidden lists.

#include <string>
#include <vector>

#include "Currency.h"
#include "Gehaltsroutinen.h"
#include "Pfaendung.h"

namespace lx {

// A report line of 44 characters (under the reports' rule of 70), shaped as
// the payslip's right-list lines.
std::string FormatAbrZeile(std::string_view label, std::string_view wert, bool geld, bool negativ = false);
std::string FormatAbrZeile(std::string_view label, Currency wert);

// What the garnishment reports print beside the engine: the method's name,
// the print name (may be empty), the month's name and the year as the windows
// show them, and the rows of the garnishment list.
struct PfaendungsEingaben {
    std::string methode;
    std::string druckName;
    std::string monat;
    std::string jahr;
    std::vector<PfaendungsZeile> zeilen;
};

// Net method, from the second engine after the special calculation.
std::vector<std::string> NettoPfaendungsabrechnung(const TLohnGehalt& lg2, const PfaendungsEingaben& ein);
// Gross method, from the working engine.
std::vector<std::string> BruttoPfaendungsabrechnung(const TLohnGehalt& lg, const PfaendungsEingaben& ein);

// The net both reports garnish from: total gross less taxes and the employee's
// contributions that the net deducts, and less what a self-paying member pays
// his insurer beyond the subsidy.
Currency PfaendbaresNetto(const TLohnGehalt& lg);

// One row of the partial-retirement list: its caption, whether it is topped
// up and its part-time amount.
struct ATZZeile {
    std::string bezeichnung;
    bool aufstocken = true;
    Currency teilzeit;
};

struct ATZEingaben {
    std::string druckName;
    std::string monat;
    std::string jahr;
    std::vector<ATZZeile> zeilen;
};

std::vector<std::string> ATZAbrechnung(const TLohnGehalt& lg, const ATZEingaben& ein);

// Base B and contribution K of the additional pension contribution, as the
// report derives them step by step (B never below 0).
struct ATZZusatzbeitrag {
    Currency basis;
    Currency beitrag;
};
ATZZusatzbeitrag ATZZusatzbeitragFuer(const TLohnGehalt& lg);

}  // namespace lx
