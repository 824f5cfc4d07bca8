// Shared set-up of the report tests: a program folder with the shipped forms and the user data, an
// empty settings file, and calculated installations whose results are filled in by hand (the
// values are a plausible single-occupancy result, not a reference calculation).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "tests/platform/report/report_test_support.h"

namespace report_test_cases {

namespace fs = std::filesystem;

// Program folder, settings file and message box handler are process-wide. This class points them
// at the test's own folder and undoes the handler and settings file afterwards, so a derived
// fixture that overrides SetUp or TearDown must call the versions here.
class BerichtTest : public report_test::ReportTest {
 protected:
  void SetUp() override {
    // The base goes first, since the steps below already work in dir_.
    report_test::ReportTest::SetUp();
    plat::SetProgramFolder(dir_);
    plat::SetProfileFile(Path("qk13384.INI"));
    // Drops cached settings after the switch of file, so that values of an earlier test are not
    // read in this one.
    plat::FlushProfileCache();
    for (const char* form : {"znt1.LST", "znt_MF2.LST", "znt_OFT.LST"}) {
      // The forms are copies in the test's folder; a test can add or redirect forms without
      // touching the shipped ones.
      fs::copy_file(report_test::FormsPath(form), Path(form), fs::copy_options::overwrite_existing);
    }
    Write(Path("Anwender.dat"),
          "[Anwender]\r\nName1=Ingenieurbüro Beispiel GmbH\r\nName2=Abgas- und Feuerungstechnik\r\n"
          "Name3=\r\nStrasse=Hauptstraße 12\r\nPLZOrt=50667 Köln\r\nFAX=0221 123457\r\nTEL=0221 123456\r\n"
          "Handy=\r\neMail=info@beispiel.de\r\nWWW=www.beispiel.de\r\n");
    meldungen_.clear();
    // Box texts are collected and answered at once with the default answer, so no test waits for a
    // click. The lambda captures `this`, so it must be taken out again before the fixture is
    // destroyed.
    alterHandler_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_ += text + "\n";
      return DefaultMessageBoxAnswer(type);
    });
  }
  void TearDown() override {
    // QK_REPORT15_KEEP=<folder>: the reports of each test are kept there to look at
    if (const char* keep = std::getenv("QK_REPORT15_KEEP"); keep != nullptr && *keep != '\0') {
      const fs::path ziel = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
      // The error_code overloads keep a failed copy from throwing, so keeping the reports cannot
      // fail a test. The copy is made before the base TearDown, while dir_ is still in use.
      std::error_code ec;
      fs::create_directories(ziel, ec);
      fs::copy(dir_, ziel, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    // Puts back the handler found in SetUp; the one installed there refers to this object.
    SetMessageBoxHandler(alterHandler_);
    plat::SetProfileFile("");
    plat::FlushProfileCache();
    report_test::ReportTest::TearDown();
  }
  // Writes to the "LuL" section of the file chosen in SetUp, so it is to be called only after
  // SetUp has run.
  void Setze(const char* key, const char* value) { plat::WriteProfileString("LuL", key, value); }
  // -layout keeps label, value and unit of a table row on one text line, and "-" sends the text to
  // standard output instead of a file.
  std::string PdfText(const std::string& pfad) { return Run("pdftotext -layout '" + pfad + "' -"); }

  // One line per message box; empty means none was shown, which some tests check directly.
  std::string meldungen_;
  MessageBoxHandler alterHandler_;
};

// Several tests search for these exact values, such as the project number in the footer, so a
// change here must be followed there.
inline void FuelleProjekt(CZenthorDoc& d) {
  CProjekt& p = d.m_Projekt;
  p.m_Nummer.m_strWert = "P-2026-017";
  p.m_Bearbeiter.m_strWert = "Dipl.-Ing. Weber";
  p.m_Datum.m_strWert = "16.12.2026";
  p.m_EName1.m_strWert = "Wohnbau Rhein GmbH";
  p.m_EStrasse.m_strWert = "Rheinufer 3";
  p.m_EPlz.m_strWert = "53111";
  p.m_EOrt.m_strWert = "Bonn";
  p.m_ETelefon.m_strWert = "0228 5550";
  p.m_Anrede.m_strWert = "Frau";
  p.m_EAnsprech.m_strWert = "Schmitz";
  p.m_SName1.m_strWert = "Mehrfamilienhaus Lindenweg";
  p.m_SStrasse.m_strWert = "Lindenweg 7";
  p.m_SPlz.m_strWert = "53117";
  p.m_SOrt.m_strWert = "Bonn-Beuel";
  // The placeholders are filled when printing: with Frau and Schmitz from above the first line
  // becomes "Sehr geehrte Frau Schmitz,".
  d.m_Bemerkung.m_strWert = "@BEGRUESSUNG@,\r\nanbei die Berechnung zum Projekt @PRJNR@.";
}

// One full-load and one part-load record with the verdicts of a working installation.
inline void FuelleErgebnisse(CZenthorDoc& d) {
  CSKopf& k = d.m_SKopf;
  // Starts from an empty list, so a second call replaces the two records instead of adding two
  // more.
  k.m_arrErgebnisse.clear();
  struct Werte {
    int modus;
    double pz, pze, tiob, tob, tg, wm, wo;
  };
  for (const Werte& w : {Werte{CSKopf::BZ_VOLLAST, 18.6, 9.4, 61.3, 98.2, 0.0, 2.41, 2.18},
                         Werte{CSKopf::BZ_TEILLAST, 11.2, 4.9, 41.7, 72.5, 0.0, 1.12, 1.01}}) {
    auto r = std::make_unique<CErgebnis>();
    r->Modus = w.modus;
    r->Pz = w.pz;
    r->Pze = w.pze;
    r->Tiob = w.tiob;
    r->Tob = w.tob;
    r->Tg = w.tg;
    r->Wm = w.wm;
    r->Wo = w.wo;
    r->Pzmin = 3.0;
    r->HzuD = 42.0;
    r->HzuDmax = 170.0;
    // Both calls come after the numbers are in place; Erfuellt and Bezeichnung are set after them,
    // so the values chosen here are the ones that stand.
    r->SetzeBedingungen();
    r->SetzeTexte();
    r->Erfuellt = 1;
    r->Bezeichnung = w.modus == CSKopf::BZ_VOLLAST ? "Volllast" : "Teillast";
    k.m_arrErgebnisse.push_back(std::move(r));
  }
  k.m_nErgebnisIndex = 1;
}

// A single occupancy (one heat generator, one connecting piece, one chimney section) with its
// results, marked calculated.
inline std::unique_ptr<CZenthorDoc> EinfacheAnlage() {
  auto d = std::make_unique<CZenthorDoc>();
  // The structure must exist before the loops below, which fill only the sections and pieces they
  // find in the arrays.
  d->BuildStructure();
  FuelleProjekt(*d);
  if (d->m_arrWaerme.GetSize() > 0) {
    CWaerme& w = *d->m_arrWaerme[0];
    w.m_Hersteller.m_strWert = "Nordtherm";
    w.m_Typ.m_strWert = "Lumatron 200-W";
    w.m_Baujahr.m_strWert = "2024";
    w.m_QnVL.m_dWert = 19.0;
    w.m_QnEW.m_dWert = 19.0;
    w.m_Teillast.m_nWert = 1;
  }
  for (int i = 0; i < d->m_arrSchorn.GetSize(); ++i) {
    CSchorn& s = *d->m_arrSchorn[i];
    // Shape 0 is the round one, for which m_Dh is the printed size.
    s.m_QForm.m_nWert = 0;
    s.m_Dh.m_dWert = 0.13;
    s.m_L.m_dWert = 9.5;
    s.m_H.m_dWert = 9.5;
  }
  for (int i = 0; i < d->m_arrVerb.GetSize(); ++i) {
    CVerb& v = *d->m_arrVerb[i];
    v.m_QForm.m_nWert = 0;
    v.m_Dh.m_dWert = 0.1;
    v.m_L.m_dWert = 1.2;
    v.m_H.m_dWert = 0.5;
  }
  d->m_Sauger.m_bAktiv = 0;
  FuelleErgebnisse(*d);
  // The flag is set by hand in place of a calculation run; without it the export refuses the
  // document.
  d->m_bBerechnet = 1;
  return d;
}

// A multiple occupancy of two occupancies (two and one heat generators), marked calculated.
inline std::unique_ptr<CZenthorDoc> MehrfachAnlage() {
  auto d = std::make_unique<CZenthorDoc>();
  // Kind and numbers of occupancies are entered before BuildStructure, so that the structure is
  // built from them.
  d->m_nBelegungsArt = 1;
  CAufBauE& s = d->m_AufBau;
  s.m_Belegungen.m_nWert = 2;
  s.m_AnzWaerme.at(0).m_nWert = 2;
  s.m_AnzWaerme.at(1).m_nWert = 1;
  s.m_Anschluss.at(0).m_nWert = 1;
  d->BuildStructure();
  FuelleProjekt(*d);
  for (int i = 0; i < d->m_arrSchorn.GetSize(); ++i) {
    d->m_arrSchorn[i]->m_Dh.m_dWert = 0.2;
    d->m_arrSchorn[i]->m_L.m_dWert = 3.0;
  }
  for (int i = 0; i < d->m_arrVerb.GetSize(); ++i) d->m_arrVerb[i]->m_Dh.m_dWert = 0.13;
  d->m_Sauger.m_bAktiv = 0;
  // Unlike the single occupancy, no result records are filled in here; the document is only marked
  // as calculated.
  d->m_bBerechnet = 1;
  return d;
}

}  // namespace report_test_cases
