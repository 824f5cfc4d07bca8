// The question before two pipe sections are joined again: which text and sketch it shows for the
// removed component and the kind of section.
#pragma once

#include <string>

#include "pages/core/page_texts.h"

namespace pages {

struct CZusammFrage {
  Text frage{0, ""};   // empty for a component it does not know
  std::string skizze;  // the sketch's name, empty with the question
};
// `komponente`: 0 secondary-air device, 1 trouser piece, 2 heat exchanger; `abschnitt`: 0 a
// connecting piece, any other a chimney.
CZusammFrage ZusammFrage(int komponente, int abschnitt);

}  // namespace pages
