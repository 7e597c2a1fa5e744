/*
 * Builds the garnishment options page. Every entry of the page's table except the list becomes a
 * form row, and two of those fields get a width cap. The list comes after the form, with a context
 * menu that sets marks through the bindings.
 */
#include <QAction>
#include <QFormLayout>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "OptSeiten.h"
#include "optionen/OptionenListen.h"

namespace lx {

void baueOptPfaendung(QWidget* seite, Bindungen& b, ProgrammZustand& p)
{
    using enum Opt;
    auto* layout = new QVBoxLayout(seite);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The page's fields in the order of its table, the list below them.
    for (const Eintrag<Opt>& eintrag : optionenPfaendung()) {
        // PfdLView is skipped here because it is added below the form with its own stretch.
        if (eintrag.id == PfdLView) continue;
        QWidget* feld = optZeile(form, seite, b, p, eintrag.id);
        if (eintrag.id == PfdVEdiUntPers) feld->setMaximumWidth(40);
        if (eintrag.id == PfdVEdiVerbleib) feld->setMaximumWidth(100);
    }
    layout->addLayout(form);

    auto* liste = b.feld<QTreeWidget>(p.opt, PfdLView, seite);
    spaltenNichtKuerzer(liste);
    popupMenue(liste, QStringLiteral("PfdPopup"), [&b, &p](QMenu& m) {
        // With no rows the callback adds no entries and returns false.
        if (p.opt[PfdLView].rows.empty()) return false;
        for (std::size_t i = 0; i < optionen::kPfdMarken.size(); ++i) {
            const auto& marke = optionen::kPfdMarken[i];
            QAction* a =
                m.addAction(QString::fromUtf8(marke.caption.data(), static_cast<qsizetype>(marke.caption.size())),
                            [&b, &p, i] { b.ausfuehren([&p, i] { optionen::PfdMarkeSetzen(p, i); }); });
            // An entry stays listed but disabled where PfdMarkeMoeglich refuses that mark.
            a->setEnabled(optionen::PfdMarkeMoeglich(p, i));
        }
        return true;
    });
    // The stretch factor 1 gives the list all height the form leaves.
    layout->addWidget(liste, 1);
}

}  // namespace lx
