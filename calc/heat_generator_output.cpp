// The heat generator's tag text: element WRZ and its single resistances.
#include "calc/heat_generator.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

std::string CWaerme::GetBrennstoffText() const {
  if (m_nStrukturArt == 2) return LoadStringOr(10584, "Abluftanlage");
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  const std::string name = b != nullptr ? LoadString(static_cast<unsigned>(b->RESID)) : std::string();
  if (m_nStrukturArt == 1) {
    // The format comes from the string table; only its single %s is filled.
    std::string f = LoadStringOr(174, "Offener Kamin (%s)");
    const std::size_t p = f.find("%s");
    if (p != std::string::npos) f.replace(p, 2, name);
    return f;
  }
  return name;
}

void CWaerme::SchreibeXml(std::string& text, int) {
  const int form = m_QForm.m_nWert;
  text += plat::Format(
      "<WRZ BELEGUNG=%d POS=%d QFORM=\"%s\" DURCHM=%.3f DURCHM2=%.3f TYP=\"%s\" HERSTELL=\"%s\" BRENNSTOFF=\"%s\" "
      "BAUJAHR=\"%s\" FEUERRAUM=%.4f NENNWL=%.1f PWU=\"%s\" TW=%.1f>",
      m_nBelegung, m_nPosition, GetQFormName(form), form <= 0 ? m_Dh.m_dWert : m_Seite1.m_dWert, m_Seite2.m_dWert,
      ReplaceDoubleQuotes(m_Typ.m_strWert).c_str(), ReplaceDoubleQuotes(m_Hersteller.m_strWert).c_str(),
      ReplaceDoubleQuotes(GetBrennstoffText()).c_str(), ReplaceDoubleQuotes(m_Baujahr.m_strWert).c_str(),
      m_FeuFlaeche.m_dWert, m_QnVL.m_dWert, m_PwuFlag ? "JA" : "NEIN", m_TwVL.m_dWert);
}

void CWaerme::SchreibeWiderstaende(std::string& text) {
  for (const CEinzelWiderstand& e : m_Zeta.m_Eintrag) {
    const int n = e.m_Anzahl.m_nWert;
    if (n == 0) continue;
    const double w = e.m_Winkel.m_dWert;
    const int t = e.m_nTyp;
    text += "<WIDERSTAND ";
    if (t == 1 || t == 2)
      text += plat::Format("ANZAHL=%d TYP=\"KNICK\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, w);
    else if (t >= 3 && t <= 11)
      text += plat::Format("ANZAHL=%d TYP=\"BOGEN\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, w);
    else if (t == 12)
      text += plat::Format("ANZAHL=%d TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, w);
    else if (t == 14)
      text += plat::Format("ANZAHL=%d TYP=\"HOSE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, w);
    else if (t >= 15 && t <= 18)
      text += plat::Format("ANZAHL=%d TYP=\"UEBERG\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>", n);
    else
      // The designation is typed by the user: it goes through the same quote replacement as
      // every other text attribute, so no typed character can end the value.
      text += plat::Format("ANZAHL=%d TYP=\"UNBEKANNT\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>", n,
                           TagValueText(e.m_Bezeichnung.m_strWert).c_str());
  }
}

std::string CWaerme::TextLiteral(std::string_view text) {
  // The expression language has no escape inside a literal: each run without a double quote is
  // its own "..." literal and every double quote becomes the literal '"', joined by "+".
  std::string out;
  std::string lauf;
  auto fertig = [&out](const std::string& teil) {
    if (!out.empty()) out += "+";
    out += teil;
  };
  for (char c : text) {
    if (c == '"') {
      if (!lauf.empty()) fertig("\"" + lauf + "\"");
      lauf.clear();
      fertig("'\"'");
    } else {
      lauf += c;
    }
  }
  if (!lauf.empty() || out.empty()) fertig("\"" + lauf + "\"");
  return out;
}

std::string CWaerme::SuchAusdruck() const {
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  return "HERSTELLER==" + TextLiteral(m_Hersteller.m_strWert) + " .AND. TYP==" + TextLiteral(m_Typ.m_strWert) +
         plat::Format(" .AND. BRST=%d .AND. QN=%.6f", b != nullptr ? b->BRSTNR : 0, m_QnVL.m_dWert);
}
