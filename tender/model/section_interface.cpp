// The section interface of the application object: what the extension library and the
// take-overs use to create, find, fill and show the sections and lines of the open tender.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "tender/model/application.h"
#include "tender/model/catalogue_lookup.h"
#include "tender/model/document_commands.h"
#include "tender/model/tender_document.h"

// The keep flag is set even when no document is open. OnNewDocument reads it and then leaves the
// project data, addresses and texts of the previous tender alone, so a take-over can rebuild the
// sections under the same project.
void CVELKApp::Loeschen() {
  m_bProjektBehalten = 1;
  if (!m_pDoc) return;
  m_pDoc->SetModifiedFlag();
  m_pDoc->DeleteAbschnitte();
}

// The yes/no arguments arrive as ints, and any nonzero value counts as yes. anschlussart and
// skizzeErlaubt are stored unchanged; SkizzeMoeglich later reads the latter.
void CVELKApp::Aufbaudaten(int fussKasten, int innen, int schacht, int aufsatz, int anschlussart, int versatz,
                           int zweiteOeffnung, int skizzeErlaubt, double wert1, double wert2) {
  if (!m_pDoc) return;
  CAufbau& a = m_pDoc->Aufbau;
  a.FussKasten = fussKasten != 0;
  a.Innen = innen != 0;
  a.Schacht = schacht != 0;
  a.Aufsatz = aufsatz != 0;
  a.Anschlussart = anschlussart;
  a.Versatz = versatz != 0;
  a.ZweiteOeffnung = zweiteOeffnung != 0;
  a.Wert1.m_dWert = wert1;
  a.Wert2.m_dWert = wert2;
  m_pDoc->SkizzeErlaubt = skizzeErlaubt;
}

int CVELKApp::GetAbschnAnzahl() const { return m_pDoc ? static_cast<int>(m_pDoc->Abschnitte.size()) : 0; }

// n is the 1-based position in the list, not the section number that GetAbschnZeiger looks for.
// Without a document the count is 0, so every n throws before m_pDoc is dereferenced.
int CVELKApp::GetAbschnDurchm(int n) const {
  if (n < 1 || n > GetAbschnAnzahl()) throw std::invalid_argument("GetAbschnDurchm: no section at this position");
  return m_pDoc->Abschnitte[static_cast<std::size_t>(n - 1)]->Durchm.m_nWert;
}

// Inserts before the section numbered n, or appends when n is not positive or no section has that
// number. With sections 1, 2, 3, n = 2 puts the new one second and the old 2 and 3 become 3 and 4;
// n = 0 or n = 7 appends it as 4. The result is 0 without a document.
int CVELKApp::AbschnittAnleg(int n) {
  if (!m_pDoc) return 0;
  auto& liste = m_pDoc->Abschnitte;
  auto neu = m_pDoc->NeuerAbschnitt();
  neu->Art = 0;
  if (n > 0) {
    auto it = std::find_if(liste.begin(), liste.end(), [n](const auto& s) { return s->Nummer.m_nWert == n; });
    if (it != liste.end()) {
      liste.insert(it, std::move(neu));
      int nr = 0;
      // Numbers follow list order after an insertion, so the number of a later section that a
      // caller remembered may now belong to another one.
      for (const auto& s : liste) s->Nummer.m_nWert = ++nr;
      return n;
    }
  }
  const int nummer = static_cast<int>(liste.size()) + 1;
  neu->Nummer.m_nWert = nummer;
  liste.push_back(std::move(neu));
  return nummer;
}

// With the list inactive, only the totals are computed, between the two view calls. Otherwise
// every line is priced first, then its section is summed, and the document totals come last
// because they build on those results.
void CVELKApp::Zeichnen(int n) {
  if (!m_pDoc) return;
  CVELKDoc& doc = *m_pDoc;
  if (!doc.ListeAktiv) {
    Ansicht().AktiveAnsichtZeigen(false);
    doc.BerechneSummen();
    Ansicht().AktiveAnsichtZeigen(true);
    return;
  }
  if (doc.Abschnitte.empty()) {
    auto s = doc.NeuerAbschnitt();
    s->Nummer.m_nWert = 0;
    for (int i = 1; i <= 30; ++i) {
      auto a = s->NeueZeile();
      a->LfdNr = i;
      s->Artikel.push_back(std::move(a));
    }
    doc.Abschnitte.push_back(std::move(s));
  }
  for (const auto& s : doc.Abschnitte) {
    // The application's current section and line follow the loop, so both point at the line being
    // priced while CalcPreise runs.
    m_pAktAbschnitt = s.get();
    for (auto& a : s->Artikel) {
      // A line without quantity is priced alike in every section that shares it.
      m_pAktArtikel = std::as_const(a)->Menge.m_dWert == 0.0 ? a.Gemeinsam() : a.get();
      m_pAktArtikel->CalcPreise();
    }
    s->GetSumme();
  }
  // The current section goes back to the first one, while the current line stays on the last line
  // priced.
  m_pAktAbschnitt = doc.Abschnitte.front().get();
  doc.BerechneSummen();
  Ansicht().AbschnitteNeuZeigen(n + 1);
}

void CVELKApp::Einblenden(int zeigen) {
  if (m_pDoc && m_pDoc->ListeAktiv) Ansicht().AbschnittSeiteZeigen(zeigen != 0);
}

// Searches by stored number, and the first match wins if a number occurs twice. The document owns
// the section, so the pointer dies with DeleteAbschnitte and also with SortAbschnitte, which
// replaces all sections by copies.
CVelkAbschnitt* CVELKApp::GetAbschnZeiger(int n) {
  if (!m_pDoc) return nullptr;
  for (const auto& s : m_pDoc->Abschnitte)
    if (s->Nummer.m_nWert == n) return s.get();
  return nullptr;
}

// A missing section gives null, but an index outside 1 to the line count throws, so a caller has
// to handle both outcomes.
CVelkArtikel* CVELKApp::GetArtikelZeiger(int n, int m) {
  CVelkAbschnitt* s = GetAbschnZeiger(n);
  if (!s) return nullptr;
  if (m < 1 || m > static_cast<int>(s->Artikel.size()))
    throw std::invalid_argument("GetArtikelZeiger: no line at this index");
  return s->Artikel[static_cast<std::size_t>(m - 1)].get();
}

// Returns -1 if the section or the article number is not found, which keeps that apart from a line
// with quantity 0. The loop runs to the end, so the last match counts: quantities 2 and 5 for the
// same number give 5.
double CVELKApp::GetArtikelAnz(int n, const std::string& artNr) {
  CVelkAbschnitt* s = GetAbschnZeiger(n);
  if (!s) return -1.0;
  double menge = -1.0;
  for (const auto& a : s->Artikel)
    if (a->ArtNr.m_strWert == artNr) menge = a->Menge.m_dWert;
  return menge;
}

int CVELKApp::GetArtikelAnzahl(int n) {
  CVelkAbschnitt* s = GetAbschnZeiger(n);
  return s ? static_cast<int>(s->Artikel.size()) : 0;
}

// The result is the new line's 1-based index, ready for GetArtikelZeiger, or 0 if the section does
// not exist.
int CVELKApp::ArtikelAnleg(int n) {
  CVelkAbschnitt* s = GetAbschnZeiger(n);
  if (!s) return 0;
  auto a = s->NeueZeile();
  a->LfdNr = static_cast<int>(s->Artikel.size()) + 1;
  // Read before the move, because a is null afterwards.
  const int index = a->LfdNr;
  s->Artikel.push_back(std::move(a));
  return index;
}

// Builds a sorted list of copies by insertion, and each copy takes its sort key as its number, so
// numbers may have gaps or repeat. Keys 3, 1, 3 end up as the second section, the third, then the
// first.
void CVELKApp::SortAbschnitte() {
  if (!m_pDoc) return;
  std::vector<std::unique_ptr<CVelkAbschnitt>> sortiert;
  for (const auto& s : m_pDoc->Abschnitte) {
    auto neu = m_pDoc->NeuerAbschnitt();
    neu->KopiereWerte(*s);
    neu->Nummer.m_nWert = s->Sortierung;
    neu->KopiereArtikel(*s);
    // Before the first section whose key is not smaller: equal keys come out reversed.
    auto it =
        std::find_if(sortiert.begin(), sortiert.end(), [&](const auto& t) { return t->Sortierung >= neu->Sortierung; });
    sortiert.insert(it, std::move(neu));
  }
  // Clearing through DeleteAbschnitte also resets the current section and line pointers, which
  // would otherwise dangle into the old sections after the assignment.
  m_pDoc->DeleteAbschnitte();
  m_pDoc->Abschnitte = std::move(sortiert);
}

void CVELKApp::ProjektDaten(const std::string& projektNr, const std::string& bearbeiter, const std::string& datum,
                            const std::string& eName1, const std::string& eName2, const std::string& eStrasse,
                            const std::string& ePlz, const std::string& eOrt, const std::string& eTel,
                            const std::string& eFax, const std::string& eHandy, const std::string& eEmail,
                            const std::string& eUrl, const std::string& eAnrede, const std::string& eAnsprech,
                            const std::string& sName1, const std::string& sName2, const std::string& sStrasse,
                            const std::string& sPlz, const std::string& sOrt, const std::string& kdNr,
                            const std::string& matchcode, const std::string& vertNr) {
  if (!m_pDoc) return;
  velk::CProjekt& p = m_pDoc->Projekt;
  p.ProjektNr.m_strWert = projektNr;
  p.Bearbeiter.m_strWert = bearbeiter;
  p.Datum.m_strWert = datum;
  p.EName1.m_strWert = eName1;
  p.EName2.m_strWert = eName2;
  p.EStrasse.m_strWert = eStrasse;
  p.EPlz.m_strWert = ePlz;
  p.EOrt.m_strWert = eOrt;
  p.ETel.m_strWert = eTel;
  p.EFax.m_strWert = eFax;
  p.EHandy.m_strWert = eHandy;
  p.EEmail.m_strWert = eEmail;
  p.EUrl.m_strWert = eUrl;
  p.EAnrede.m_strWert = eAnrede;
  p.EAnsprech.m_strWert = eAnsprech;
  p.SName1.m_strWert = sName1;
  p.SName2.m_strWert = sName2;
  p.SStrasse.m_strWert = sStrasse;
  p.SPlz.m_strWert = sPlz;
  p.SOrt.m_strWert = sOrt;
  p.EKdNr.m_strWert = kdNr;
  p.EMatchcode.m_strWert = matchcode;
  p.VertNr.m_strWert = vertNr;

  // A document that already has a file keeps its path; only the project fields above change.
  if (!m_pDoc->GetPathName().empty()) return;
  const std::string ordner = DatenOrdner();
  // The number comes from outside (a DDE peer, a companion file, a CAD program): only a plain
  // file name may be joined to the folder.
  std::string name = velk::PlainFileName(projektNr);
  if (name.empty()) name = "unbenann.velk";
  // Folder and name are simply concatenated, so the folder must end with a separator.
  // SetPathNameOnly leaves the last-project profile entry untouched, which SetPathName would
  // overwrite.
  m_pDoc->SetPathNameOnly(ordner + name);
}

// Finds the first line with this article number, or else loads the article from the catalogue and
// appends it. If loading fails the result is null, and the section stays unchanged because the new
// line is attached only at the very end.
CVelkArtikel* CVELKApp::GetArtikelZeigerByArtNr(int n, const std::string& artNr) {
  CVelkAbschnitt* s = GetAbschnZeiger(n);
  if (!s) return nullptr;
  for (auto& a : s->Artikel)
    if (std::as_const(a)->ArtNr.m_strWert == artNr) return a.get();
  auto neu = s->NeueZeile();
  if (!velk::ArtikelLaden(artNr, *neu)) return nullptr;
  neu->PreisNachWaehrung();
  neu->Laenge.m_dWert = 0.0;
  neu->LfdNr = static_cast<int>(s->Artikel.size()) + 1;
  return s->Anhaengen(std::move(neu));
}
