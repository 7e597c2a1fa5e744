#pragma once
// The controls that follow others, across the windows: the factor field the
// tax class, the options' rate panels the main window's rates, the children
// list and the care rate the surcharge, the scheme's and the deferred
// compensation's fields and legal basis their lists, the pension-benefit
// marker, the status panels, the part-time and partial-month switches with
// their indicators. A user's choice runs the chosen control's handler; a value
// the program sets as a whole (a loaded record, the options' reset) runs the
// same handlers, so that every follower shows what it would after that choice.

#include <string_view>

#include "ProgrammZustand.h"

namespace lx {

// The followers of the control a record's value was just put into, in the
// record's order: a handler that presets a later-stored value (the scheme's
// rates, the deferred compensation's lists) runs before that value is read.
void Nachziehen(ProgrammZustand& p, std::string_view steuerelement);

// Every follower in step with the values the windows hold now.
void Gleichlauf(ProgrammZustand& p);

}  // namespace lx
