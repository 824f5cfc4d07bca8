// The tender program as the extension's fuzz targets find it: an application with an empty tender
// database holding a small catalogue (the catalogue table's articles of Dolvex and Pasmir at
// 150 mm), the database facade handed to the extension, and nobody to ask.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "extension/converter.h"
#include "extension/velkqk.h"
#include "fuzz/fuzz_folder.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/articledb/dll_database.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace fuzzsupport {

// Nobody is asked; questions take the proposal.
class Still : public CVelkqkMeldungen {
 public:
  void Meldung(const std::string&) override {}
  bool Frage(const std::string&) override { return m_bAntwort; }
  bool BestellFrage(const std::string&) override { return m_bAntwort; }
};

struct ExtensionUmgebung {
  ExtensionUmgebung() {
    app = std::make_unique<CVELKApp>();
    app->Datenbank().SetDbPfad(ordner.Path());
    if (!app->Datenbank().Open().AlleOffen()) std::abort();
    for (const CKatalogEintrag& e : CKatalog::Standard().Eintraege()) {
      if ((e.sysNr != 76 && e.sysNr != 80) || e.durchm != 150) continue;
      CZVArtikel art;
      art.m_ArtNr = CQUARNString(e.artNr);
      art.m_ArtBez1 = CQUARNString(e.rolle);
      art.m_Match = CQUARNString(e.rolle.substr(0, 8) + std::to_string(e.groesse));
      art.m_SysNr = e.sysNr;
      art.m_Durchm = e.durchm;
      art.m_PreisEuro = 1000 + e.groesse;
      art.m_PreisDM = 1956 + e.groesse;
      app->Datenbank().SaveArtikel(art, true);
      app->Datenbank().SaveSysArti(e.artNr, e.sysNr, e.durchm, "", true);
    }
    datenbank = std::make_unique<CDLLDatabase>(&app->Datenbank());
    SetPointers(datenbank.get(), app.get());
    CVelkqkApp::Get().SetMeldungen(std::make_unique<Still>());
  }
  ~ExtensionUmgebung() {
    SetPointers(nullptr, nullptr);
    app.reset();
  }
  FuzzFolder ordner{"extension"};
  std::unique_ptr<CVELKApp> app;
  std::unique_ptr<CDLLDatabase> datenbank;
};

// Every section has a number and every line exists.
inline void PruefeAbschnitte(const CVELKDoc& doc) {
  for (const auto& s : doc.Abschnitte) {
    if (s->Nummer.m_nWert < 0) std::abort();
    for (const auto& a : s->Artikel)
      if (!a) std::abort();
  }
}

}  // namespace fuzzsupport
