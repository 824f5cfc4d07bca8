/*
 * Reads the cost sections of a tender and the stored cost positions, and derives the prices and
 * file names that go with them. A cost section is recognised by its designation alone, so several
 * sections can match and both section walks go through all of them. The numbered lists have no
 * stored length: each is read from 1 until the first number that yields nothing.
 */
#include "tender/ui/core/other_costs.h"

#include "foundation/helpers.h"
#include "platform/profile/profile.h"
#include "tender/articledb/article_database.h"
#include "tender/model/currency.h"
#include "tender/model/document_commands.h"
#include "tender/model/tender_document.h"

namespace velk {

std::vector<std::string> KostenAenderungsliste(const CVELKDoc& doc) {
  std::vector<std::string> liste;
  const std::string name = KostenAbschnittName();
  for (const auto& s : doc.Abschnitte) {
    if (s->Bezeichnung.m_strWert != name) continue;
    for (const auto& a : s->Artikel)
      if (!a->Bezeichnung1.m_strWert.empty()) liste.push_back(a->Bezeichnung1.m_strWert);
  }
  return liste;
}

std::optional<KostenZeile> WaehleKostenZeile(const CVELKDoc& doc, const std::string& text) {
  std::optional<KostenZeile> gewaehlt;
  const std::string name = KostenAbschnittName();
  bool erster = true;
  // Stays 0 when the first cost section lacks the designation, even if a later one supplies the
  // price.
  int zeileImErsten = 0;
  for (const auto& s : doc.Abschnitte) {
    if (s->Bezeichnung.m_strWert != name) continue;
    for (std::size_t i = 0; i < s->Artikel.size(); ++i) {
      const CVelkArtikel& a = *s->Artikel[i];
      if (a.Bezeichnung1.m_strWert != text) continue;
      // Overwrites a hit from an earlier section; the break below keeps the first line within this
      // one. The line number is filled in after the walk, because it belongs to the first section
      // and not to the one that won.
      gewaehlt = KostenZeile{text, a.EP.m_dWert, a.Rabatt.m_dWert, 0};
      if (erster) zeileImErsten = static_cast<int>(i) + 1;
      break;
    }
    erster = false;
  }
  if (gewaehlt) gewaehlt->zeile = zeileImErsten;
  return gewaehlt;
}

void KostenPreise(double preis, bool euro, double& dm, double& eur) {
  if (euro) {
    eur = preis;
    // Only the converted amount is rounded; the entered one is stored as given.
    dm = RoundTo(preis * kDmProEuro, 100.0);
  } else {
    dm = preis;
    eur = RoundTo(preis / kDmProEuro, 100.0);
  }
}

std::vector<std::string> KostenPositionen(CDaBa& daba) {
  std::vector<std::string> liste;
  std::string text;
  double dm = 0.0, eur = 0.0;
  for (int nummer = 1; daba.LoadExtra(nummer, text, dm, eur); ++nummer) {
    // Breaks are dropped without a blank in their place, and a text that ends up empty is still
    // listed, so that entry i remains position i + 1.
    std::string zeile;
    for (char c : text)
      if (c != '\r' && c != '\n') zeile += c;
    liste.push_back(zeile);
  }
  return liste;
}

std::vector<std::string> AusschreibungsDokumente(const std::string& datei) {
  std::vector<std::string> namen;
  for (int n = 1;; ++n) {
    const std::string name = plat::GetPrivateProfileString("AText", "Text" + std::to_string(n), "", datei);
    // A gap ends the list: with Text1 and Text3 set, only Text1 is returned.
    if (name.empty()) break;
    namen.push_back(name);
  }
  return namen;
}

std::string AusschreibungsDokumentDatei() {
  std::string ordner = plat::UserConfigFolder();
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner + "velk.ini";
}

}  // namespace velk
