/*
 * Answers the page's questions about device groups with texts and yes/no values, keeping no state.
 * List indices count from 0, while a product's range and the shown group numbers count from 1, so
 * the functions convert between the two.
 */
#include "pages/core/secondary_air_rules.h"

#include "pages/core/page_texts.h"
#include "platform/text/text.h"

namespace pages {

namespace {

// The two %d must stay, since NlvBereichText passes two ints to this format.
constexpr Text kTxtBereich{10694, "Einsatzbereich gewählter NLV: Gruppe %d bis %d."};
constexpr Text kTxtEmpfehlung{261, "Nach DIN4795 NLV-Gruppe %d empfohlen."};
constexpr Text kTxtUngeeignet{10695,
                              "Möglicherweise ist die von Ihnen gewählte NLV für den geplanten Einsatz nicht "
                              "geeignet.\nÜberprüfen Sie die ausgewählte Gruppe bzw. die gewählte NLV."};
}  // namespace

std::vector<std::string> NlvGruppen(bool sprachKennung) {
  std::vector<std::string> g;
  for (int i = 1; i <= 6; ++i) g.push_back(std::to_string(i));
  // This entry lands at index 6, the value from which NlvKennwerteFrei leaves the inputs free.
  g.push_back(sprachKennung ? std::string("---") : std::string("Eingabe"));
  return g;
}

bool NlvKennwerteFrei(int gruppe) { return gruppe >= 6; }

std::string NlvBereichText(bool herstellerAusTabelle, int von, int bis) {
  if (!herstellerAusTabelle) return {};
  return plat::Format(kTxtBereich.Lade().c_str(), von, bis);
}

bool NlvGruppeUngeeignet(bool herstellerAusTabelle, bool typGewaehlt, int gruppe, int von, int bis) {
  if (!herstellerAusTabelle || !typGewaehlt) return false;
  // A range of 2 to 4 accepts the indices 1 to 3. The free-input index 6 is unsuitable for any
  // range ending at 6 or below, as 6 > 5.
  return gruppe < von - 1 || gruppe > bis - 1;
}

std::string NlvEmpfehlung(int g) {
  if (g < 0) return {};
  return plat::Format(kTxtEmpfehlung.Lade().c_str(), g + 1);
}

bool NlvOrtTeilt(int ort) { return ort == 1 || ort == 2 || ort == 5 || ort == 6; }

std::string NlvUngeeignetText() { return kTxtUngeeignet.Lade(); }

}  // namespace pages
