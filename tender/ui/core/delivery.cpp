/*
 * Puts one delivery line with a given price into the tender and returns the number of its section.
 * A section is chosen or appended first, then a line in it is reused or appended, and the price is
 * written in both currencies before the sums are formed. The current section and line are set
 * last, so the caller finds the document pointing at the new entry.
 */
#include "tender/ui/core/delivery.h"

#include <algorithm>
#include <string>

#include "foundation/strings.h"
#include "platform/text/text.h"
#include "tender/model/currency.h"
#include "tender/model/document_commands.h"
#include "tender/model/document_sections.h"
#include "tender/model/tender_document.h"

namespace velk {

namespace {
constexpr unsigned kLiefernText = 61646;
}

// The text is loaded on the first call and kept in a static string, so the returned pointer stays
// valid between calls.
const char* LiefernText() {
  static const std::string text = LoadString(kLiefernText);
  return text.c_str();
}

int LiefernUndMontieren(CVELKDoc& doc, double preis) {
  // The first empty section that is no special one, or a delivery section; else a new one.
  CVelkAbschnitt* abschnitt = nullptr;
  for (const auto& s : doc.Abschnitte) {
    const bool leer = s->Bezeichnung.m_strWert.empty() && s->SysText.m_strWert.empty() && s->Durchm.m_nWert == 0;
    if ((leer && (s->Art < 2 || s->Art > 4)) || s->Art == 1) {
      abschnitt = s.get();
      break;
    }
  }
  if (abschnitt == nullptr) {
    doc.OnAbschnittHinzufuegen();
    abschnitt = doc.Abschnitte.back().get();
  }
  abschnitt->Bezeichnung.m_strWert = KostenAbschnittName();
  abschnitt->Art = 1;
  // Taken before this line gets its own key: a highest key of 40 leads to 50, which places the
  // line after the existing ones.
  const std::string sort = SortSchluessel(static_cast<int>(plat::AtoI(abschnitt->GetHighestSort())) + 10);

  CVelkArtikel* zeile = nullptr;
  auto frei = std::find_if(abschnitt->Artikel.begin(), abschnitt->Artikel.end(), [](const Zeilenplatz& z) {
    return static_cast<const Zeilenplatz&>(z)->Bezeichnung1.m_strWert.empty();
  });
  if (frei != abschnitt->Artikel.end()) {
    zeile = frei->get();  // a shared line is copied into this section first
  } else {
    auto neu = abschnitt->NeueZeile();
    // The size is read before appending, so in a section of three lines the new one gets number 4.
    neu->LfdNr = static_cast<int>(abschnitt->Artikel.size()) + 1;
    zeile = abschnitt->Anhaengen(std::move(neu));
  }
  zeile->Bezeichnung1.m_strWert = LiefernText();
  zeile->Menge.m_dWert = 1.0;
  zeile->EP.m_dWert = preis;
  zeile->Sort.m_strWert = sort;
  // The entered price counts as the document's own currency; the other amount is converted from
  // it.
  if (doc.InEuro()) {
    zeile->ListeEUR = preis;
    zeile->ListeDM = DmAusEuro(preis);
  } else {
    zeile->ListeDM = preis;
    zeile->ListeEUR = EuroAusDm(preis);
  }
  zeile->CalcPreise();
  zeile->KatalogDM = zeile->ListeDM;
  zeile->KatalogEUR = zeile->ListeEUR;
  doc.SetModifiedFlag();
  abschnitt->GetSumme();
  doc.BerechneSummen();
  doc.AktAbschnitt = abschnitt;
  doc.AktArtikel = zeile;
  // The section is in the list by now, either found there or just appended; the first one gives 1.
  const auto it = std::find_if(doc.Abschnitte.begin(), doc.Abschnitte.end(),
                               [abschnitt](const auto& s) { return s.get() == abschnitt; });
  return static_cast<int>(it - doc.Abschnitte.begin()) + 1;
}

}  // namespace velk
