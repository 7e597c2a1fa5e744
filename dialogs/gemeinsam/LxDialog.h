#pragma once
// What the four dialogs share: named after their window, captioned, with
// their help context; non-modal, hidden until shown, hidden again when closed
// (the program ends only with the main window), and never larger than the
// screen they open on. Each binds its controls through `bindungen` and shows
// its state again whenever a handler ran.

#include <QDialog>

#include "Binder.h"
#include "ProgrammZustand.h"

namespace lx {

// Name of the dynamic property by which a window names the widget that its
// message boxes leave in view: a box over it stands below that widget (the
// about box's name and version stay readable beside the update check's result).
inline constexpr const char* kMeldungDarunter = "MeldungDarunter";

class TLxDialog : public QDialog {
    Q_OBJECT
public:
    TLxDialog(ProgrammZustand& p, Anzeige& anzeige, const char* name, const char* caption, int hilfe, int breite,
              int hoehe);

    // Shows the state in the window's widgets.
    virtual void aktualisieren() { bindungen.zeigen(); }

protected:
    void showEvent(QShowEvent* event) override;

    ProgrammZustand& p;
    Bindungen bindungen;
};

}  // namespace lx
