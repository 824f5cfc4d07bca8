// Shared fixture of the tender output tests: the tender model's fixture with a small tender of
// three sections (two exported, one without quantities), a project record, texts and totals.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "../model/tender_model_fixture.h"
#include "platform/text/text.h"

namespace velktest {

inline std::string LiesDatei(const std::filesystem::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TenderOutputTest : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    plat::SetPrivateTempFolder((dir_ / "privat").string());
    doc_->Artikelpreise = 1;  // as the start-up reads it from the settings
  }

  // The forms of the program folder in the test's folder, which stands for the program folder.
  void FormulareKopieren() {
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QK_BINARY_DIR) / "prog")) {
      const std::string ext = e.path().extension().string();
      if (ext == ".lst" || ext == ".LST") std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
    }
  }

  // Display text of an amount ("%.2f"), as the print and the placeholders show it [currency].
  static std::string Geld(double x) { return plat::Format("%.2f", x); }
  // The same with a decimal comma, as the section list shows it.
  static std::string GeldKomma(double x) {
    std::string s = Geld(x);
    s[s.find('.')] = ',';
    return s;
  }

  CVelkArtikel& Zeile(CVelkAbschnitt& a, int posNr, const std::string& artNr, const std::string& bez1, double menge,
                      double ep, double rabatt = 0.0) {
    auto z = std::make_unique<CVelkArtikel>(doc_.get());
    z->PosNr.m_nWert = posNr;
    z->ArtNr.m_strWert = artNr;
    z->Bezeichnung1.m_strWert = bez1;
    z->Menge.m_dWert = menge;
    z->EP.m_dWert = ep;
    z->EPreis.m_dWert = ep;
    z->Listengesamt.m_dWert = ep * menge;
    z->Rabatt.m_dWert = rabatt;
    z->GP.m_dWert = ep * menge * (1 - rabatt / 100);
    z->KatalogEUR = ep;
    z->KatalogDM = ep * 1.95583;
    z->SysNr.m_nWert = a.SysNr.m_nWert;
    a.Artikel.push_back(std::move(z));
    return *a.Artikel.back();
  }

  CVelkAbschnitt& NeuerAbschnitt(const std::string& bez, const std::string& sysText, int durchm) {
    auto s = std::make_unique<CVelkAbschnitt>(doc_.get());
    s->Nummer.m_nWert = static_cast<int>(doc_->Abschnitte.size()) + 1;
    s->Bezeichnung.m_strWert = bez;
    s->SysText.m_strWert = sysText;
    s->Durchm.m_nWert = durchm;
    s->MitMenge = 1;
    doc_->Abschnitte.push_back(std::move(s));
    return *doc_->Abschnitte.back();
  }

  // The fixture tender: an invented chimney of the "Kervo" system for a detached house.
  void BeispielAngebot() {
    doc_->Projekt.ProjektNr.m_strWert = "P-2026-017";
    doc_->Projekt.SName1.m_strWert = "Wohnhaus Brenner";
    doc_->Projekt.Bearbeiter.m_strWert = "K. Albers";
    doc_->Projekt.Datum.m_strWert = "17.12.2026";
    doc_->Projekt.EName1.m_strWert = "Heizungsbau Lindqvist GmbH";
    doc_->Projekt.EAnrede.m_strWert = "Herr";
    doc_->Projekt.EAnsprech.m_strWert = "Lindqvist";
    doc_->Waehrung.m_strWert = "Euro";
    doc_->Adressat.Text[CVELKKunde::kName1].m_strWert = "Abgastechnik Sonnberg Vertrieb";
    doc_->Adressat.Text[CVELKKunde::kStrasse].m_strWert = "Industriestraße 12";
    doc_->Adressat.Text[CVELKKunde::kPlz].m_strWert = "70771";
    doc_->Adressat.Text[CVELKKunde::kOrt].m_strWert = "Weidach";
    doc_->Bemerkungen.m_strWert = "Angebot zu Projekt @PRJNR@\r\nLieferung frei Baustelle, Größe geprüft";
    doc_->BemerkungenDruck.m_strWert = doc_->Bemerkungen.m_strWert;
    doc_->Fusstext.m_strWert = "Zahlbar innerhalb 14 Tagen ohne Abzug.";
    doc_->Bauvorhaben1.m_strWert = "Neubau EFH";
    doc_->Bauvorhaben2.m_strWert = "Am Mühlbach 4";

    CVelkAbschnitt& s1 = NeuerAbschnitt("Abgasanlage Ölkessel", "Kervo DW", 130);
    s1.SysNr.m_nWert = 7;
    s1.MitText = 1;
    s1.KurzText = 1;
    s1.TextKurz = "Doppelwandiges Edelstahl-System\r\nfür Feuerstätten bis 400 °C";
    CVelkArtikel& rohr = Zeile(s1, 1, "KD-130-10", "Rohrelement 1000 mm", 3, 89.5, 5);
    rohr.Match.m_strWert = "ROHR1000";
    rohr.Bezeichnung2.m_strWert = "mit Klemmband";
    Zeile(s1, 2, "KD-130-BG", "Bogen 45°", 0, 45.0);
    CVelkArtikel& rev = Zeile(s1, 3, "KD-130-RE", "Revisionselement", 1, 120.0);
    rev.Alternativ = 1;

    CVelkAbschnitt& s2 = NeuerAbschnitt("", "Kervo", 0);
    s2.SysNr.m_nWert = 7;
    Zeile(s2, 1, "", "Montage je Stunde", 2.5, 19.99, 12.5);

    CVelkAbschnitt& s3 = NeuerAbschnitt("Zubehör", "Kervo", 130);
    s3.MitMenge = 0;
    Zeile(s3, 1, "KD-ZUB", "Wandhalter", 0, 12.0);

    // The sections' and the tender's sums from the lines, as the program computes them.
    doc_->BerechneSummen();
  }
};

}  // namespace velktest
