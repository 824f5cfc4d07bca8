/*
 * Decides which cross-section fields a shape shows and brings valve product data from table texts
 * into a valve. VentilProdukte reads names and data texts, ProduktZuName finds the entry for a
 * stored name, and UebernimmVentilDaten has the text split by LiesVentilDaten and writes the parts
 * found. Missing or unreadable parts travel as empty optionals, so the target keeps its old value
 * for them.
 */
#include "pages/core/exhaust_air_rules.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "foundation/tab_accessories.h"
#include "foundation/values.h"
#include "pages/core/basic_texts.h"
#include "platform/text/text.h"

namespace pages {

namespace {

// The number `text` holds (blanks around it allowed), read with "." whatever the locale.
std::optional<double> Zahl(std::string text) {
  const auto anfang = text.find_first_not_of(" \t");
  if (anfang == std::string::npos) return std::nullopt;
  text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
  const char* c = text.c_str();
  // The first character must be able to start a number, which keeps out words such as "inf" or
  // "nan" that a parser might accept.
  if (!(std::isdigit(static_cast<unsigned char>(*c)) || *c == '.' || *c == '-' || *c == '+')) return std::nullopt;
  const double v = plat::AtoF(text);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

COeffnungFormFelder OeffnungFormFelder(int form) {
  switch (form) {
    case 0: return {kTxtDurchmesserKurz, true, false};
    case 1: return {kTxtLichteWeite, false, false};
    // Shapes 2 and 3 share this case, and so does any unknown number.
    default: return {kTxtLichteWeite1, false, true};
  }
}

CVentilDaten LiesVentilDaten(const std::string& text) {
  CVentilDaten d;
  const auto raute = text.find('#');
  // Without "#" the position is npos and the whole text counts as limits. "0.5;20#0.125" gives the
  // limits 0.5 and 20 and the diameter 0.125.
  const std::string grenzen = text.substr(0, raute);
  if (raute != std::string::npos) d.durchmesser = Zahl(text.substr(raute + 1));
  const auto semikolon = grenzen.find(';');
  if (semikolon != std::string::npos) {
    d.zetaMin = Zahl(grenzen.substr(0, semikolon));
    d.zetaMax = Zahl(grenzen.substr(semikolon + 1));
  }
  return d;
}

std::vector<CVentilProdukt> VentilProdukte(CTabSonst* s) {
  std::vector<CVentilProdukt> produkte;
  if (s == nullptr || !s->IsOpen()) return produkte;
  s->SelectTag("PRIMARY");
  for (int rc = s->Seek("ABLV"); rc == 0 && !s->Eof(); rc = s->Skip()) {
    // The walk follows the index, where equal keys stand together, so the first other key ends the
    // group.
    if (plat::TrimRight(s->m_KEY.Text()) != "ABLV") break;
    produkte.push_back({plat::TrimRight(s->m_BEZ.Text()), s->m_WERTE.MemoText()});
  }
  return produkte;
}

int ProduktZuName(const std::vector<CVentilProdukt>& produkte, const std::string& name) {
  if (produkte.empty()) return -1;
  if (name.empty()) return 0;
  const std::string gesucht = plat::ToLower(name);
  // Searching backwards from position 0 tests the beginning of the name only: "ventil a" finds
  // "Ventil A 100" but not "Neues Ventil A".
  for (std::size_t i = 0; i < produkte.size(); ++i)
    if (plat::ToLower(produkte[i].name).rfind(gesucht, 0) == 0) return static_cast<int>(i);
  return -1;
}

void UebernimmVentilDaten(const std::string& daten, CWDouble& zeta, double& durchmesser) {
  const CVentilDaten d = LiesVentilDaten(daten);
  // The limits are taken only as a pair, so a new lower limit is not combined with an old upper
  // one.
  if (d.zetaMin && d.zetaMax) {
    zeta.m_dMin = *d.zetaMin;
    zeta.m_dMax = *d.zetaMax;
  }
  // This has to follow the limits, so that the value takes the new lower limit. Without new limits
  // it takes the one already stored.
  if (zeta.m_nStatus != CWerte::STATUS_BENUTZER) zeta.m_dWert = zeta.m_dMin;
  if (d.durchmesser) durchmesser = *d.durchmesser;
}

}  // namespace pages
