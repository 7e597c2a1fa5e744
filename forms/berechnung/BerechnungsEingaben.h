#pragma once
// The inputs of one calculation as plain values: what the driver reads from
// the windows (EingabenLesen.h), checks (EingabenPruefen.h) and hands to an
// engine (EingabenSetzen.h), and what the gross-up, the garnishment special
// calculation and the payslip take from the run.

#include <vector>

#include "Currency.h"
#include "Monatseingaben.h"
#include "Pfaendung.h"

namespace lx {

// The month as the windows give it (its members at the windows' presets),
// and what the run needs beyond the engine's inputs. Where switches combine
// into an input, the member holds what the windows show and EingabenSetzen
// applies the rule: Mehrfach and BruttoAnderer (only together), PKV (from
// KVBes), PKPV (the tax page's own premium, see pkpvWieSV), KRV (from
// allgemeineTabelle), the pension block's fields (only with a pension
// benefit) and the deferred compensation's amounts (only with a kind).
struct BerechnungsEingaben : Monatseingaben {
    bool pkpvWieSV = true;          // LSTChkPKV: the private premiums of the social-insurance page
    bool allgemeineTabelle = true;  // "Allgemeine Steuertabelle"

    // garnishment
    bool pfdEntUmwNein = true;      // "ZV und AV berücksichtigen" reads "nein"
    bool pfdBruttomethode = false;  // the method reads "Bruttomethode"
    std::vector<PfaendungsZeile> pfdZeilen;

    // supplementary pension
    bool zvHaupt = false;        // the main window's scheme is not "keine"
    bool zvHochrechnen = false;  // "Indiv. steuer- und sv-pfl. Ant. hochr." reads "ja"

    bool atzRegelManuell = false;  // ATZRegelentgelt is the manual regular pay

    // the run
    bool nettoModus = false;  // the net field's tag 1
    Currency wunschNetto;     // the net field's amount (or the one it missed, ProgrammZustand)
    bool ntZeilen = false;    // some entry row is marked NT

    bool vbBlock() const { return VBBrutto != 0_cur; }
};

}  // namespace lx
