/*
 * The options dialog's master-data page, working on the folder named in `JVEdiPfad`. It shows a
 * chosen record's file lines in `AllgLiBoDatenStamm`, deletes records, lists the folder's records
 * again and stores the folder in the settings file. Showing and deleting act on the name selected
 * in `AllgLiBoNameStamm`. Deleting and refreshing change that list and the main window's
 * `ComboStamm` list in the same way. Folder checks go through ordnerDa, which reports each refusal
 * itself, so callers only return.
 */
#include "OptionenStammdaten.h"

#include <algorithm>

#include "RecordFiles.h"
#include "Settings.h"
#include "Stammdaten.h"
#include "hauptfenster/Hauptfenster.h"

namespace lx::optionen {

namespace {

// Erases every occurrence of the name, duplicates included; an absent name leaves the list
// unchanged.
void entferne(std::vector<std::string>& liste, const std::string& name)
{
    liste.erase(std::remove(liste.begin(), liste.end(), name), liste.end());
}

// Null for no selection (-1) or an index past the list; the pointer refers into the list's items
// and is invalid once that list changes.
const std::string* gewaehlterName(ProgrammZustand& p)
{
    const auto& z = p.opt[Opt::AllgLiBoNameStamm];
    if (z.selected < 0 || z.selected >= static_cast<int>(z.items.size())) return nullptr;
    return &z.items[static_cast<std::size_t>(z.selected)];
}

void leereAnsicht(ProgrammZustand& p)
{
    p.opt[Opt::AllgLiBoDatenStamm].items.clear();
    p.opt[Opt::AllgLiBoDatenStamm].selected = -1;
}

// The record's lines into the view; false when it has no file.
bool zeigeSatz(ProgrammZustand& p, const std::string& name)
{
    auto datei = findRecordFile(stammOrdner(p), name);
    // A record without a file leaves the view as it is and returns false.
    if (!datei) return false;
    try {
        p.opt[Opt::AllgLiBoDatenStamm].items = IniDocument::load(*datei).lines();
    } catch (const IniError& e) {
        leereAnsicht(p);
        p.dialoge.Fehler(e.what());
    }
    return true;
}

// True when the folder field names a folder, after offering to create a
// missing one; a refusal or failure has been said.
bool ordnerDa(ProgrammZustand& p)
{
    const std::string& text = p.opt.text(Opt::JVEdiPfad);
    if (text.empty()) {
        p.dialoge.Fehler("Es ist kein Ordner für die Stammdaten angegeben.");
        return false;
    }
    const std::filesystem::path ordner = pathFromUtf8(text);
    std::error_code ec;
    // The error_code overloads keep filesystem failures from throwing: an error here reads as "not
    // a folder" and falls through to the existence check.
    if (std::filesystem::is_directory(ordner, ec)) return true;
    if (std::filesystem::exists(ordner, ec)) {
        p.dialoge.Fehler(text + " ist kein Ordner.");
        return false;
    }
    // A "no" returns false with no further message, as does an existing non-folder above.
    if (!p.dialoge.JaNein("Der Ordner " + text + " existiert nicht.\rSoll er angelegt werden?")) return false;
    std::filesystem::create_directories(ordner, ec);
    if (ec) {
        p.dialoge.Fehler("Der Ordner " + text + " kann nicht angelegt werden (" + fileErrorReason(ec.value()) + ").");
        return false;
    }
    return true;
}

}  // namespace

// The options reset leaves the master-data folder field as it is.
void GrundstellungStammpfad(ProgrammZustand&) {}

void AllgLiBoNameStammClick(ProgrammZustand& p)
{
    const std::string* name = gewaehlterName(p);
    if (name == nullptr) return;
    // Emptied first, so a missing file leaves the view empty while the message names the path that
    // was expected.
    leereAnsicht(p);
    if (!zeigeSatz(p, *name)) p.dialoge.Fehler(pathText(recordFilePath(stammOrdner(p), *name)) + " nicht gefunden");
}

void AllgDateiLoeschen(ProgrammZustand& p)
{
    const std::string* gewaehlt = gewaehlterName(p);
    if (gewaehlt == nullptr) return;
    // Copied because the list it points into is changed by entferne below.
    const std::string name = *gewaehlt;
    if (!p.dialoge.JaNein(name + " wirklich löschen?", Vorgabe::Nein)) return;
    auto datei = findRecordFile(stammOrdner(p), name);
    if (!datei) {
        p.dialoge.Fehler(pathText(recordFilePath(stammOrdner(p), name)) + " nicht gefunden!");
        return;
    }
    try {
        removeRecordFile(*datei);
    } catch (const IniError& e) {
        p.dialoge.Fehler(e.what());
        return;
    }
    entferne(p.opt[Opt::AllgLiBoNameStamm].items, name);
    p.opt[Opt::AllgLiBoNameStamm].selected = -1;
    entferne(p.haupt[Haupt::ComboStamm].items, name);
    leereAnsicht(p);
    // When the main window shows the deleted record, its text is emptied without loading, and
    // BtnNeuClick follows.
    if (p.haupt.text(Haupt::ComboStamm) == name) {
        setzeStammText(p, "");
        BtnNeuClick(p);
    }
}

void AllgAktualisieren(ProgrammZustand& p)
{
    // A missing folder lists nothing: said, and offered to be made.
    (void)ordnerDa(p);
    // Remembered before the main window's text is emptied, so the view and selection can come back
    // for that record below; the main window's text itself stays empty.
    const std::string gemerkt = p.haupt.text(Haupt::ComboStamm);
    const std::filesystem::path ordner = stammOrdner(p);
    setzeStammText(p, "");
    leereAnsicht(p);
    std::vector<std::string> namen = ListFilesByMask(ordner);
    p.haupt[Haupt::ComboStamm].items = namen;
    p.opt[Opt::AllgLiBoNameStamm].items = namen;
    p.opt[Opt::AllgLiBoNameStamm].selected = -1;
    // Each listed file goes through migrateRecordFile; a failing file is reported and the rest are
    // still processed.
    for (const std::string& name : namen) {
        auto datei = findRecordFile(ordner, name);
        if (!datei) continue;
        try {
            migrateRecordFile(*datei);
        } catch (const IniError& e) {
            p.dialoge.Fehler(e.what());
        }
    }
    // Only a non-empty name whose file exists is shown again, and it is selected only when it is
    // in the new list.
    if (!gemerkt.empty() && zeigeSatz(p, gemerkt)) {
        auto& liste = p.opt[Opt::AllgLiBoNameStamm];
        auto it = std::find(liste.items.begin(), liste.items.end(), gemerkt);
        if (it != liste.items.end()) liste.selected = static_cast<int>(it - liste.items.begin());
    }
}

void AllgPfadSpeichern(ProgrammZustand& p)
{
    // The folder is saved only once it exists or was just created; a failed write is shown and
    // gets no confirmation.
    if (!ordnerDa(p)) return;
    try {
        writeStammPfad(einstellungsDatei(p), p.opt.text(Opt::JVEdiPfad));
    } catch (const IniError& e) {
        p.dialoge.Fehler(e.what());
        return;
    }
    p.dialoge.Information("Der Pfad wurde gespeichert");
}

void JVOrdnerWaehlen(ProgrammZustand& p)
{
    auto ordner = p.dialoge.OrdnerWaehlen("Pfad für gespeicherte Stammdaten", p.opt.text(Opt::JVEdiPfad));
    if (!ordner) return;
    std::string pfad = *ordner;
    while (pfad.size() > 1 && (pfad.back() == '/' || pfad.back() == '\\')) pfad.pop_back();
    p.opt.text(Opt::JVEdiPfad) = pfad;
}

}  // namespace lx::optionen
