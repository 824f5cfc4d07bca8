/*
 * Decides what a single-resistance page offers and which inputs of a fitting row are enabled, as
 * plain functions without shared state. ZetaSeitenArtFuer builds the page description first; its
 * mask and entry flags then steer FiltereDefinitionen and the row functions. Definition texts are
 * split at semicolons, with the mask in field 1 and the fitting type in field 2.
 */
#include "pages/core/zeta_rules.h"

#include <cstdlib>

#include "calc/gas_state.h"
#include "calc/single_resistances.h"
#include "foundation/values.h"
#include "platform/text/text.h"

namespace pages {

namespace {

constexpr int kMaskeEintritt = 4;

int Id(const Text& t) { return static_cast<int>(t.id); }

}  // namespace

ZetaSeitenArt ZetaSeitenArtFuer(ZetaErzeuger erzeuger, bool abgasleitung, bool eintritt) {
  ZetaSeitenArt a;
  switch (erzeuger) {
    case ZetaErzeuger::Verbindungsstueck:
      a.vorlage = eintritt ? 445 : 442;
      a.maske = 9;
      a.variante = Id(abgasleitung ? kTxtZetaVerbWaagrecht : kTxtZetaVerb);
      a.eintritt = eintritt;
      // The damper sits in the connecting piece; an entry fitting takes its place on the page.
      a.klappe = !eintritt;
      break;
    case ZetaErzeuger::Schornstein:
      a.vorlage = eintritt ? 445 : 442;
      // The masks are bit sets: 25 is 16+8+1 and 26 is 16+8+2, so a definition with mask 8 is
      // offered in both cases, one with mask 2 only with 26.
      a.maske = abgasleitung ? 25 : 26;
      a.variante = Id(abgasleitung ? kTxtZetaSchornSenkrecht : kTxtZetaSchorn);
      a.weitereEintritte = true;
      a.eintritt = eintritt;
      break;
    case ZetaErzeuger::Abluftoeffnung:
      a.maske = 193;
      a.variante = Id(kTxtZetaAbluft);
      break;
    case ZetaErzeuger::Luftleitung:
      a.vorlage = 507;
      a.maske = 192;
      a.variante = Id(kTxtZetaLuftleitung);
      break;
  }
  return a;
}

std::string DefinitionsBezeichnung(const std::string& text) {
  const std::size_t p = text.find(';');
  return plat::Trim(p == std::string::npos ? text : text.substr(0, p));
}

int DefinitionsFeld(const std::string& text, int index) {
  std::size_t p = 0;
  for (int i = 0; i < index; ++i) {
    // Each pass moves p behind one more semicolon: in "Bogen;9;3" index 2 ends at the "3", while
    // index 3 finds no separator and gives 0.
    p = text.find(';', p);
    if (p == std::string::npos) return 0;
    ++p;
  }
  // atoi stops at the next semicolon, and an empty or non-numeric field yields 0.
  return std::atoi(text.c_str() + p);
}

ZetaListen FiltereDefinitionen(const std::vector<std::pair<std::string, std::string>>& zeilen, const ZetaSeitenArt& art,
                               int systemNr, double durchmesser) {
  ZetaListen l;
  for (const auto& [bez, werte] : zeilen) {
    // The values must bring their own leading semicolon: "Bogen  " and ";9;3" become "Bogen;9;3",
    // whose field 1 is 9.
    const std::string text = plat::TrimRight(bez) + werte;
    const int maske = DefinitionsFeld(text, 1);
    // The page mask is tested first, so a definition that matches it never reaches the entry list.
    // With page mask 25, a definition mask of 12 (8+4) counts as a fitting, and only one like 4
    // can become an entry.
    if ((maske & art.maske) != 0) {
      if (CZeta::PruefeEintragText(text, systemNr, durchmesser)) l.widerstaende.push_back(text);
    } else if (art.eintritt && (maske & kMaskeEintritt) != 0) {
      if (DefinitionsFeld(text, 2) == CEinzelWiderstand::TYP_ABZWEIG || art.weitereEintritte)
        l.eintritte.push_back(text);
    }
  }
  return l;
}

int FindeDefinition(const std::vector<std::string>& texte, const std::string& bezeichnung) {
  const std::string gesucht = plat::Trim(bezeichnung);
  // Without this return an empty search would match a definition that has an empty designation.
  if (gesucht.empty()) return -1;
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (DefinitionsBezeichnung(texte[i]) == gesucht) return static_cast<int>(i);
  return -1;
}

bool IstFesterEintritt(const CEinzelWiderstand& e, int zeile, const ZetaSeitenArt& art) {
  if (!art.eintritt || zeile != 0) return false;
  const int t = e.m_nTyp;
  return t == CEinzelWiderstand::TYP_ABZWEIG ||
         (art.weitereEintritte && (t == 1 || t == 3 || t == 5 || t == 6 || t == 23));
}

ZeilenZustand ZeilenZustandFuer(const CEinzelWiderstand& e, int zeile, const ZetaSeitenArt& art) {
  ZeilenZustand z;
  const bool liste = e.m_nReserviert != 0;
  // The fixed entry takes precedence over the automatic flag, so its designation stays enabled
  // even when the module inserted it.
  if (IstFesterEintritt(e, zeile, art)) {
    z.anzahl = false;
    z.winkel = e.m_bHosenstueck != 0;
    z.zeta = false;
  } else if (e.m_bAutomatisch != 0) {
    // A fitting the module inserted itself: only its angle may be changed.
    z.anzahl = false;
    z.bezeichnung = false;
    z.zeta = false;
  }
  z.zetaNurLesen = liste;
  return z;
}

void SetzeEingabeArt(CEinzelWiderstand& e, bool liste) {
  e.m_nReserviert = liste ? 1 : 0;
  e.m_Winkel.m_dWert = 0.0;
  e.m_Zeta.m_dWert = 0.0;
  e.m_bHosenstueck = 0;
  e.m_nTyp = CEinzelWiderstand::TYP_LEER;
  if (liste) {
    e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
    // Only the switch to the list drops the designation; the switch to manual input keeps the
    // text.
    e.m_Bezeichnung.m_strWert.clear();
    e.m_dZetaStueck = 0.0;
    e.m_dParameter2 = 0.0;
  } else {
    // Manual input: the zeta is the user's, within the widest limits of a typed fitting.
    e.m_Zeta.m_nStatus = CWerte::STATUS_BENUTZER;
    e.m_dZetaStueck = -10.0;
    e.m_dParameter2 = 10.0;
  }
}

// Unlike SetzeEingabeArt this leaves the type, the designation and the list flag alone, so the row
// stays in its input mode.
void LeereFuerAuswahl(CEinzelWiderstand& e) {
  e.m_Winkel.m_dWert = 0.0;
  e.m_Zeta.m_dWert = 0.0;
  e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  e.m_dZetaStueck = 0.0;
  e.m_dParameter2 = 0.0;
}

UebergangRegel UebergangFuer(int index) {
  switch (index) {
    case 1: return {true, false, true};
    case 2: return {false, true, false};
    case 0:
    case 3:
    // An index outside the table, such as -1 for no selection, acts like entries 0 and 3: no edit
    // is shown and the zeta becomes 0.
    default: return {false, false, true};
  }
}

KlappenRegel KlappeFuer(int index) {
  KlappenRegel k;
  // No selection (-1) is treated like entry 0: both zeta edits stay hidden, although editsAktiv
  // keeps its default true.
  if (index <= 0) return k;
  k.aufSichtbar = true;
  if (index == 1) {
    k.vorschlagAuf = true;
    return k;
  }
  k.zuSichtbar = true;
  if (index == 2 || index == 3) {
    k.vorschlagAuf = k.vorschlagZu = true;
  } else if (index == 4) {
    k.rueckstroem = true;
  } else {
    k.editsAktiv = false;
    k.produktListe = true;
  }
  return k;
}

FormRegel FormFuer(int form) {
  if (form == 1) return {kTxtLichteWeite, false};
  if (form == 2) return {kTxtLichteWeite1, true};
  // Every form other than 1 and 2 gets the single diameter, including values out of range.
  return {kTxtDurchmesser, false};
}

}  // namespace pages
