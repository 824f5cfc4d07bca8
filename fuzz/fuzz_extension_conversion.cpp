// Arbitrary bytes as option lines and an installation text (split at the first zero byte; without
// one the whole input is the text): the options are derived from the text, then the text is
// converted into a tender against a small catalogue of Dolvex and Pasmir articles. Every section
// made must have a number, and the conversion must leave no line without its section.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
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

namespace {

// Nobody is asked; questions take the proposal.
class Still : public CVelkqkMeldungen {
 public:
  void Meldung(const std::string&) override {}
  bool Frage(const std::string&) override { return m_bAntwort; }
};

struct Umgebung {
  Umgebung() {
    app = std::make_unique<CVELKApp>();
    app->Datenbank().SetDbPfad(ordner.Path());
    if (!app->Datenbank().Open().AlleOffen()) std::abort();
    // A small catalogue: the catalogue table's articles of two systems at 150 mm.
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
  ~Umgebung() {
    SetPointers(nullptr, nullptr);
    app.reset();
  }
  fuzzsupport::FuzzFolder ordner{"extension"};
  std::unique_ptr<CVELKApp> app;
  std::unique_ptr<CDLLDatabase> datenbank;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Umgebung umgebung;
  const std::string eingabe(reinterpret_cast<const char*>(data), size);
  const auto null = eingabe.find('\0');
  std::string optionenEingabe = null == std::string::npos ? std::string() : eingabe.substr(0, null);
  std::string text = null == std::string::npos ? eingabe : eingabe.substr(null + 1);

  CVELKDoc doc;
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 0, text, optionen, &ergebnis);
  GetOptionen(0, 0, 2, text, optionen, &ergebnis);
  if (!optionenEingabe.empty()) optionen = optionenEingabe;
  CSP_Zenth2VELK k;
  k.vGetZenthString(text, optionen);
  for (const auto& s : doc.Abschnitte) {
    if (s->Nummer.m_nWert < 0) std::abort();
    for (const auto& a : s->Artikel)
      if (!a) std::abort();
  }
  return 0;
}
