/*
 * Turns fitting definition texts into lists of outlet and inlet designs and applies a chosen
 * design to the outlet. Choosing one always records its zeta as the proposal, but replaces the
 * current value only if the user did not enter it. Freigaben then derives from the design's wind
 * flag and inlet zeta which fields are open.
 */
#include "pages/core/outlet_rules.h"

#include "calc/outlet.h"
#include "foundation/values.h"
#include "pages/core/zeta_rules.h"
#include "platform/text/text.h"

namespace pages {

namespace {

// Field `index` (0 = name) of a definition text as a decimal number; `fehlt` when it is missing.
double Zahl(const std::string& text, int index, double fehlt) {
  // Skips `index` semicolons. In "A;32;7;;2", field 3 is empty and gives `fehlt`, field 4 gives 2,
  // and field 5 is missing and gives `fehlt` again.
  std::size_t p = 0;
  for (int i = 0; i < index; ++i) {
    p = text.find(';', p);
    if (p == std::string::npos) return fehlt;
    ++p;
  }
  const std::size_t ende = text.find(';', p);
  const std::string feld = plat::Trim(text.substr(p, ende == std::string::npos ? std::string::npos : ende - p));
  return feld.empty() ? fehlt : plat::AtoF(feld);
}

bool VomProgramm(const CWerte& w) { return w.m_nStatus != CWerte::STATUS_BENUTZER; }

}  // namespace

MuendungsListen MuendungsGestaltungen(const std::vector<std::pair<std::string, std::string>>& zeilen) {
  MuendungsListen l;
  for (const auto& [bez, werte] : zeilen) {
    MuendungsGestaltung g;
    g.text = plat::TrimRight(bez) + werte;
    g.name = DefinitionsBezeichnung(g.text);
    const int maske = DefinitionsFeld(g.text, 1);
    // The outlet bit wins: a mask of 288 (0x120) has both bits and is listed as an outlet. A
    // definition with neither bit is dropped.
    if ((maske & 0x20) != 0) {
      g.nummer = DefinitionsFeld(g.text, 2);
      g.zetaEintritt = Zahl(g.text, 3, -1.0);
      g.zetaAustritt = Zahl(g.text, 4, 0.0);
      g.keinWind = Zahl(g.text, 5, 0.0) != 0.0;
      l.austritte.push_back(std::move(g));
    } else if ((maske & 0x100) != 0) {
      // For an inlet design, field 4 is the inlet's own zeta, although it is kept in zetaAustritt.
      g.zetaAustritt = Zahl(g.text, 4, 0.0);
      l.eintritte.push_back(std::move(g));
    }
  }
  return l;
}

// The first of several equal names wins, and a blank name finds nothing.
int FindeGestaltung(const std::vector<MuendungsGestaltung>& liste, const std::string& name) {
  const std::string gesucht = plat::Trim(name);
  if (gesucht.empty()) return -1;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].name == gesucht) return static_cast<int>(i);
  return -1;
}

void UebernimmAustritt(CMuendung& m, const MuendungsGestaltung& g) {
  m.m_Ausfuehrung.m_strWert = g.name;
  m.m_AusfuehrungNr.m_nWert = static_cast<std::int16_t>(g.nummer);
  m.m_dVorschlagZetaEintritt = g.zetaEintritt;
  // -1 means the design brings no inlet, so the current value stays. The exact comparison works
  // because -1.0 is assigned as a marker, not calculated.
  if (g.zetaEintritt != -1.0 && VomProgramm(m.m_ZetaEintritt)) {
    m.m_ZetaEintritt.m_dWert = g.zetaEintritt;
    m.m_ZetaEintritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  m.m_dVorschlagZetaAustritt = g.zetaAustritt;
  if (VomProgramm(m.m_ZetaAustritt)) {
    m.m_ZetaAustritt.m_dWert = g.zetaAustritt;
    m.m_ZetaAustritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  m.m_bKeinWind = g.keinWind ? 1 : 0;
}

void UebernimmEintritt(CMuendung& m, const MuendungsGestaltung& g) {
  m.m_LuftAusfuehrung.m_strWert = g.name;
  // UebernimmAustritt writes the same proposal, so the design chosen last determines it.
  m.m_dVorschlagZetaEintritt = g.zetaAustritt;
  if (g.zetaAustritt != -1.0 && VomProgramm(m.m_ZetaEintritt)) {
    m.m_ZetaEintritt.m_dWert = g.zetaAustritt;
    m.m_ZetaEintritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
}

MuendungsFreigaben Freigaben(bool keinWind, int hindernisse, bool eigenerLuftEintritt,
                             double zetaEintrittDerGestaltung) {
  MuendungsFreigaben f;
  f.lage = !keinWind;
  f.hindernis = !keinWind && hindernisse != 0;
  f.eintrittSichtbar = eigenerLuftEintritt;
  // The list is open only while the outlet design brings no inlet zeta of its own.
  f.eintrittListe = eigenerLuftEintritt && zetaEintrittDerGestaltung == -1.0;
  return f;
}

}  // namespace pages
