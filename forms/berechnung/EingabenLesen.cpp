/*
 * Builds one BerechnungsEingaben from the program state. Field texts of the main window (h) and
 * the options window (o) become amounts, integers, mapped codes and 0/1 bytes, and the entry
 * dialog's gross totals and rows are copied in. The state is only read, never changed. Reading
 * throws ConversionError for a contribution group code that is not four digits, or for a given
 * birth year outside 1900 to the chosen year. The pension-block, partial-retirement and net-target
 * fields are read only when their switch is on; otherwise they keep the defaults of a freshly
 * constructed value.
 */
#include "EingabenLesen.h"

#include <string>

#include "AmountText.h"
#include "DatumUnit.h"
#include "LxMath.h"
#include "Optionen.h"
#include "ProgrammZustand.h"
#include "optionen/OptionenListen.h"

namespace lx {

namespace {

using enum Haupt;

// A field's amount, an empty text counting as 0.
Currency betragLeerNull(const std::string& text)
{
    return text.empty() ? 0_cur : BetragAusText(text);
}

// A field's amount, "", "0" and "0,00" counting as 0.
Currency betragNull(const std::string& text)
{
    return IstNullText(text) ? 0_cur : BetragAusText(text);
}

// Yes/no as the 0/1 byte that the input structure's switches hold.
Byte janein(bool ja)
{
    return ja ? 1 : 0;
}

// The extra health rate's digits from "+ 1,30%": characters 3 to 6.
std::string kvZusatzZiffern(const std::string& text)
{
    // Zero-based indices 2 to 5: for "+ 1,30%" they are '1', ',', '3', '0', giving "1,30".
    std::string z;
    for (std::size_t i = 2; i < 6; ++i) z += ZeichenAn(text, i);
    return z;
}

// The health rate "14,60%" without its last character.
std::string ohneLetztesZeichen(const std::string& text)
{
    // "14,60%" gives "14,60"; the empty check keeps size() - 1 from wrapping around on an empty
    // text.
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

}  // namespace

BerechnungsEingaben LeseEingaben(const ProgrammZustand& p)
{
    const auto& h = p.haupt;
    const auto& o = p.opt;
    using O = Opt;
    // Starts default-constructed, so every field not assigned below (those behind a switch that is
    // off) keeps its default.
    BerechnungsEingaben w;

    // Only the exact text "West" gives 1; every other text, the empty one included, gives 0.
    w.Rechtskreis = janein(o.text(O::SVComboRechtskreis) == "West");
    w.Jahr = StrToInt(h.text(ComboJahr));
    w.BGR = h.text(LxEdiBGR);
    // The engine splits the code into four digits; anything else stops here,
    // before any setter has run.
    if (w.BGR.size() != 4 || w.BGR.find_first_not_of("0123456789") != std::string::npos) {
        throw ConversionError("Beitragsgruppe: bitte vier Ziffern eingeben");
    }
    w.Monat = MonatNr(h.text(ComboMonat));

    // Like the other text comparisons below, the switch is on only when the combo text matches
    // exactly.
    w.Gleitzone = janein(o.text(O::SVComboGleitzone) == "Gleitzone rechnen");
    w.RVVoll = janein(IstJa(o.text(O::SVComboRVVoll)));
    w.PVZuschlag = janein(IstJa(h.text(ComboPVerh)));
    w.Sachsen = janein(IstJa(o.text(O::ComboSachsen)));
    w.MiniRVPflicht = janein(o.text(O::SVComboGfERV) == "kein Verzicht auf RV-Pflicht");
    w.PKVNachSVBrutto = janein(o.text(O::SVComboFrWPKV) == "nach tatsächlichem SV-Brutto");
    w.PKVBeitrag = betragLeerNull(o.text(O::LEdiPKV));
    w.PPVBeitrag = betragLeerNull(o.text(O::LEdiPPV));
    w.KVBes = MapKVBes(o.text(O::SVComboKVBez));
    w.RVBes = MapRVBes(o.text(O::SVComboRVBez));
    w.AVBes = MapAVBes(o.text(O::SVComboAVBez));
    w.PVBes = MapPVBes(o.text(O::SVComboPVBez));
    w.KVZusatz = BetragAusText(kvZusatzZiffern(h.text(MEdiKVZus)));
    w.U1Satz = BetragAusText(o.text(O::SVVEdiU1Satz));
    w.U2Satz = BetragAusText(o.text(O::SVVEdiU2Satz));
    w.KVSatz = BetragAusText(ohneLetztesZeichen(h.text(MEdiKV)));
    // The pension-benefit choice comes from the panel's tag, not from a text.
    w.VB = static_cast<Byte>(h[PnlVB].tag);
    w.Mehrfach = janein(IstJa(o.text(O::MfBComboJaNein)));
    w.BruttoAnderer = betragNull(o.text(O::MfBVEdiBrutAnd));
    w.SVTageVorher = StrToInt(o.text(O::EBVEdiTgVor));
    w.StTage = StrToInt(o.text(O::LSTVEdiStTage));
    w.SVTage = StrToInt(o.text(O::SVVEdiSVTage));

    // the entry dialog's totals
    const Bruttosummen& b = p.erfass.brutto;
    // The totals are taken as the entry dialog last computed them; nothing here recomputes them
    // from the rows.
    w.SVBrutto = b[kSVBrutto];
    w.SVBruttoEB = b[kSVBruttoEB];
    w.StBrutto = b[kSteuerbrutto];
    w.StBruttoEB = b[kSteuerbruttoEB];
    w.StBruttoLMJ = b[kSteuerbruttoLMJ];
    w.Gesamtbrutto = b[kGesamtbrutto];
    w.ZVBrutto = b[kZVBrutto];
    w.VBBrutto = b[kVBBrutto];
    w.VBBruttoEB = b[kVBBruttoEB];

    w.StAuto = janein(o[O::EBChkStAuto].checked);
    w.SVAuto = janein(o[O::EBChkSVAuto].checked);
    w.StBruttoJahr = BetragAusText(o.text(O::EBVEdiStJahr));
    w.VBBruttoJahr = BetragAusText(o.text(O::EBVEdiVBJahr));
    w.KVBruttoVor = BetragAusText(o.text(O::EBVEdiKVBrVor));
    w.RVBruttoVor = BetragAusText(o.text(O::EBVEdiRVBrVor));
    w.FBJahr = BetragAusText(o.text(O::LSTVEdiFBJahr));

    w.Pfaendung = janein(IstJa(o.text(O::PfdComboJaNein)));
    w.UnterhaltPers = static_cast<Byte>(StrToInt(o.text(O::PfdVEdiUntPers)));
    w.PfaendVerbleib = BetragAusText(o.text(O::PfdVEdiVerbleib));
    w.pfdEntUmwNein = o.text(O::PfdComboEntUmw) == "nein";
    w.pfdBruttomethode = o.text(O::PfdComboMethode) == "Bruttomethode";
    // Rows with fewer than three cells are skipped; the rest give name, amount and mark from cells
    // 0, 1 and 2, in list order.
    for (const Zeile& z : o[O::PfdLView].rows) {
        if (z.cells.size() < 3) continue;
        w.pfdZeilen.push_back({z.cells[0], BetragAusText(z.cells[1]), optionen::PfdMarkeAus(z.cells[2])});
    }

    w.StKl = StrToInt(h.text(LEdiStKl));
    w.pkpvWieSV = o[O::LSTChkPKV].checked;
    w.PKPV = BetragAusText(o.text(O::LSTVEdiPKV));
    w.Faktor = betragLeerNull(h.text(LEdiFaktor));
    w.Konfession = MapKonfession(h.text(ComboKiJaNein));
    w.Bundesland = MapBundesland(o.text(O::LSTComboBundesland));
    // 1 for "automatisch berechnen", 2 for any other text.
    w.Kammer = o.text(O::LSTComboKammerbeitrag) == "automatisch berechnen" ? 1 : 2;
    w.ErmKiSt = janein(IstJa(o.text(O::LSTComboErmKiSt)));
    w.allgemeineTabelle = o.text(O::LSTComboStTab) == "Allgemeine Steuertabelle";
    w.KiFB = betragLeerNull(h.text(LEdiKiFB));
    w.StFreibetrag = betragLeerNull(h.text(LEdiStFB));
    // GebJahr is set even for a field judged not given, and the check below then skips it. With
    // Jahr 2024, a given year from 1900 to 2024 passes, while 1899 or 2025 throws.
    w.GebJahr = GebJahrDesFelds(h.text(LEdiGebJahr));
    // The relief for the elderly and the care surcharge follow the year: one
    // that cannot be is said, not taken.
    if (GebJahrAngegeben(h.text(LEdiGebJahr)) && (w.GebJahr < 1900 || w.GebJahr > w.Jahr)) {
        throw ConversionError("Geburtsjahr: bitte ein Jahr von 1900 bis " + std::to_string(w.Jahr) + " eingeben");
    }

    w.ZVArt = o.text(O::ZVComboArt);
    w.ZVPStGrenze = BetragAusText(o.text(O::ZVVEdiPSt));
    w.ZVMax56 = betragNull(o.text(O::ZVVEdiMax56));
    w.ZVSatzAG = BetragAusText(o.text(O::ZVVEdiPAGA));
    w.ZVSatzAN = BetragAusText(o.text(O::ZVVEdiPANA));
    w.SanierungsgeldSatz = BetragAusText(o.text(O::ZVVEdiSanGeld));
    w.ZVUmlage = janein(IstJa(o.text(O::ZVComboZusUml)));
    w.zvHaupt = h.text(ComboZV) != "keine";
    w.zvHochrechnen = IstJa(o.text(O::ZVComboHochr));

    // The ceiling is read whatever the pension block's state; only the block's four fields below
    // depend on it.
    w.VBMax = betragNull(o.text(O::SVVEdiVBMax));
    // The pension block's fields count only with pension benefits.
    if (w.vbBlock()) {
        w.VBBeginnJahr = StrToInt(o.text(O::VBVEdiJahr));
        w.VBMonate = StrToInt(o.text(O::VBVEdiMonate));
        w.VBErsterVers = betragNull(o.text(O::VBVEdiErsterVers));
        w.VBEinmal = BetragAusText(o.text(O::VBVEdiEB));
    }

    w.BAVArt = MapBAVArt(o.text(O::AVCombo1Art));
    w.BAVBetrag = BetragAusText(o.text(O::AVVEdiAG1));
    w.BAVAN = BetragAusText(o.text(O::AVVEdiAN1));
    w.BAVStFrei = MapBAVStFrei(o.text(O::AVCombo1StFrei));
    w.BAVZus1800 = janein(o.text(O::AVCombo1ZStFrei) == "zusätzlich 1800 Euro");
    w.BAVPauschal = BetragAusText(o.text(O::AVVEdi1Pst));
    w.BAVMonatlich = janein(o.text(O::AVCombo1AnsatzSt) == "monatlich");

    w.ATZ = janein(IstJa(o.text(O::ATZComboJaNein)));
    // The partial-retirement amounts are read only with ATZ on.
    if (w.ATZ == 1) {
        w.ATZAufstockung = BetragAusText(o.text(O::ATZLxVEdiAufst));
        w.ATZAufstRV = BetragAusText(o.text(O::ATZneuAufstRV));
        const std::string& manuell = o.text(O::ATZmanReg);
        // A manual regular pay counts unless its text is empty or exactly "0,00"; with "0,00" the
        // computed label's text is taken instead.
        w.atzRegelManuell = !manuell.empty() && manuell != "0,00";
        w.ATZRegelentgelt = BetragAusText(w.atzRegelManuell ? manuell : o.text(O::ATZLabRegEnt));
    }

    // Net mode is marked by the net field's tag being 1, not by its text.
    w.nettoModus = h[LEdiNetto].tag == 1;
    if (w.nettoModus) {
        const auto& verfehlt = p.verfehltesNetto;
        // The && binds before ?:. When a stored missed target exists and the field still shows its
        // displayed text, the stored wanted amount is used instead of that rounded display; any
        // other text is read as typed.
        w.wunschNetto = verfehlt && verfehlt->angezeigt == h.text(LEdiNetto) ? verfehlt->gewuenscht
                                                                             : BetragAusText(h.text(LEdiNetto));
    }
    // ntZeilen only ever turns true here: one net-flagged entry row is enough, and it stays at its
    // default when there is none.
    for (const Lohnart& z : p.erfass.zeilen) {
        if (z.flags[kNT]) w.ntZeilen = true;
    }
    return w;
}

}  // namespace lx
