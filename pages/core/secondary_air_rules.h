// The rules of the secondary-air device's page that need no window: the size groups of the list
// and which of them leave a1 and a2 to the user, the range text and suitability check of a chosen
// product, the recommended group, and which places divide a pipe run.
#pragma once

#include <string>
#include <vector>

namespace pages {

// The entries of the group list: "1" to "6", then the free-input entry ("Eingabe", or "---" under
// a language code).
std::vector<std::string> NlvGruppen(bool sprachKennung);
// The group index 6 (free input) and above leave a1 and a2 to the user; groups 1 to 6 (index 0..5)
// propose them.
bool NlvKennwerteFrei(int gruppe);
// The range text of a product chosen from the table (empty when the manufacturer is "freie
// Eingabe" or none is chosen).
std::string NlvBereichText(bool herstellerAusTabelle, int von, int bis);
// True when a product from the table is chosen and the group index (0-based) lies outside its range
// of groups `von`..`bis` (1-based): the page then warns that the device may not suit.
bool NlvGruppeUngeeignet(bool herstellerAusTabelle, bool typGewaehlt, int gruppe, int von, int bis);
// The recommendation for group index `g` (0..5); empty for -1 (no module at the place).
std::string NlvEmpfehlung(int g);
// Places inside a connecting piece or chimney run divide that run.
bool NlvOrtTeilt(int ort);
// The warning of an unsuitable product.
std::string NlvUngeeignetText();

}  // namespace pages
