/*
 * Trims unused sections off a tender's list and numbers what remains. Both deletions first clear
 * the current section and line of the document and the application where they refer to a section
 * about to go, so no pointer outlives its section. Neither renumbers, so numbering comes last, as
 * in the merge of a read file.
 */
#include "tender/model/document_sections.h"

#include <algorithm>

#include "tender/model/application.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

namespace velk {

std::string SortSchluessel(int n) {
  std::string s = Ganzzahl(n);
  // Zeros go before the whole text, sign included: 42 gives "000042", -5 gives "0000-5"; longer
  // numbers stay uncut.
  if (s.size() < 6) s.insert(0, 6 - s.size(), '0');
  return s;
}

bool IstLeererAbschnitt(const CVelkAbschnitt& s) {
  return s.Bezeichnung.m_strWert.empty() && s.SysText.m_strWert.empty() && s.Durchm.m_nWert == 0 && s.MitMenge == 0;
}

void LeereAbschnitteAmEndeLoeschen(CVELKDoc& doc) {
  auto& liste = doc.Abschnitte;
  const auto erster = std::find_if(liste.begin(), liste.end(), [](const auto& s) { return IstLeererAbschnitt(*s); });
  if (erster == liste.end()) return;
  // The current section and line must not point into what goes.
  const bool aktWeg = std::any_of(erster, liste.end(), [&](const auto& s) { return s.get() == doc.AktAbschnitt; });
  if (aktWeg) {
    doc.AktAbschnitt = nullptr;
    doc.AktArtikel = nullptr;
  }
  if (CVELKApp* app = doc.App(); app && app->m_pDoc == &doc) {
    if (std::any_of(erster, liste.end(), [&](const auto& s) { return s.get() == app->m_pAktAbschnitt; })) {
      app->m_pAktAbschnitt = nullptr;
      app->m_pAktArtikel = nullptr;
    }
  }
  // Filled sections behind the first empty one go too: filled, empty, filled leaves one.
  liste.erase(erster, liste.end());
}

void AbschnitteOhneMengeAmEndeLoeschen(CVELKDoc& doc) {
  CVELKApp* app = doc.App();
  // Stops at the last section with MitMenge set, so 0, 1, 0, 0 keeps the first two.
  while (!doc.Abschnitte.empty() && doc.Abschnitte.back()->MitMenge == 0) {
    const CVelkAbschnitt* weg = doc.Abschnitte.back().get();
    if (doc.AktAbschnitt == weg) {
      doc.AktAbschnitt = nullptr;
      doc.AktArtikel = nullptr;
    }
    if (app && app->m_pAktAbschnitt == weg) {
      app->m_pAktAbschnitt = nullptr;
      app->m_pAktArtikel = nullptr;
    }
    doc.Abschnitte.pop_back();
  }
}

void AbschnitteNummerieren(CVELKDoc& doc) {
  int nr = 0;
  for (const auto& s : doc.Abschnitte) {
    s->Nummer.m_nWert = ++nr;
    s->Sortierung = nr;
  }
}

}  // namespace velk
