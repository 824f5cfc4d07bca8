// Delivery and installation: a line "Liefern und Montieren" with the entered price in the cost
// section (kind 1), which is made when the tender has none.
#pragma once

class CVELKDoc;

namespace velk {

// The designation of the delivery line.
const char* LiefernText();
// Puts the delivery line with unit price `preis` [currency] into the first empty line of the
// delivery section (appending a line when it has none), totals the tender and marks it modified;
// the section becomes the current one. The section's number (1-based).
int LiefernUndMontieren(CVELKDoc& doc, double preis);

}  // namespace velk
