/*
 * Turns one appliance into the texts of its information window. In felder, indices 0 to 11 form
 * pairs with full load at the even index and part load at the odd one. The separator is exchanged
 * last, after number formatting, which works with a point.
 */
#include "pages/core/heat_generator_info.h"

#include "calc/heat_generator.h"
#include "platform/text/text.h"

namespace waerme {

std::string MassenstromText(double kgProS, char dezimal) {
  std::string text = plat::FormatFixed(kgProS * 1000.0, 6);
  // The zeros may go only behind a point, otherwise a whole number such as "100" would shrink to
  // "1". With 0.1 kg/s, "100.000000" becomes "100." and then "100".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  for (char& c : text)
    if (c == '.') c = dezimal;
  return text;
}

WrzInfo WrzInfoTexte(const CWaerme& w, bool hand, char dezimal) {
  WrzInfo info;
  const bool ueberdruck = w.m_PwuFlag != 0;
  info.druckLabel = ueberdruck ? "Pwo" : "Pw";
  info.selbstErfasst = hand;
  auto text = [dezimal](const CWerte& wert) {
    std::string t = const_cast<CWerte&>(wert).GetText();
    for (char& c : t)
      if (c == '.') c = dezimal;
    return t;
  };
  info.felder[0] = text(w.m_QnVL);
  info.felder[2] = text(w.m_EtaVL);
  info.felder[4] = text(w.m_CO2VL);
  info.felder[6] = MassenstromText(w.m_MVL.m_dWert, dezimal);
  info.felder[8] = text(w.m_TwVL);
  info.felder[10] = text(ueberdruck ? static_cast<const CWerte&>(w.m_PwuVL) : w.m_PwVL);
  // Without part load the odd entries stay empty strings.
  if (w.m_Teillast.m_nWert != 0) {
    info.felder[1] = text(w.m_QnTL);
    info.felder[3] = text(w.m_EtaTL);
    info.felder[5] = text(w.m_CO2TL);
    info.felder[7] = MassenstromText(w.m_MTL.m_dWert, dezimal);
    info.felder[9] = text(w.m_TwTL);
    info.felder[11] = text(ueberdruck ? static_cast<const CWerte&>(w.m_PwuTL) : w.m_PwTL);
  }
  info.felder[12] = text(w.m_Dh);
  // A second diameter of 0 counts as none and leaves the field with a single value.
  if (w.m_DhLuft.m_dWert != 0.0) info.felder[12] += " / " + text(w.m_DhLuft);
  info.felder[13] = w.m_Baujahr.m_strWert;
  return info;
}

}  // namespace waerme
