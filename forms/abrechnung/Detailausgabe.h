#pragma once
// The detailed payslip in the program: read its inputs from the windows and
// the engines, build it, show it in the payslip window and write back what it
// changes in the main window and the options dialog. The partial-retirement
// report it asks for goes into the payslip window's hidden list; the inputs
// of the garnishment reports are read here too.

#include <vector>

#include "Berichte.h"
#include "Detailabrechnung.h"

namespace lx {

struct ProgrammZustand;

// The payslip's inputs as the windows and the engines hold them now: texts
// read as amounts (a text that is no number raises ConversionError) and
// switches as codes; the month's inputs the payslip reads from the engine.
DetailEingaben DetailEingabenLesen(const ProgrammZustand& p);
// The partial-retirement report's inputs.
ATZEingaben ATZEingabenLesen(const ProgrammZustand& p);
// The garnishment reports' inputs: the texts they print and the garnishment
// rows the run read.
PfaendungsEingaben PfaendungsEingabenLesen(const ProgrammZustand& p, std::vector<PfaendungsZeile> zeilen);

// The driver's last step. A text that is no number raises ConversionError
// after the payslip view was emptied: nothing is written back and neither a
// half-built nor the previous payslip stays shown.
void ActDetailabrechnung(ProgrammZustand& p);
// The partial-retirement report into LiBoATZ.
void ActATZAbrechnung(ProgrammZustand& p);

}  // namespace lx
