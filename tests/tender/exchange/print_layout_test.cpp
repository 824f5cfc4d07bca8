// Which form a tender print uses for each document kind and print setting.
#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "tender/exchange/print/velk_print.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

using PrintLayoutTest = TenderOutputTest;

// Asks WaehleFormular directly, so a form file named in the settings plays no part here;
// SettingNamesAnotherFormFile covers that.
TEST_F(PrintLayoutTest, KindAndSettingsChooseKeyAndDefaultFile) {
  // The numbers are the inputs of the choice; schluessel is the settings key and datei the form
  // used by default.
  struct Fall {
    int art, artikeldruck, mwst, preise, nurEnd, kurz;
    const char *schluessel, *datei;
  };
  // Several rows set competing switches to pin down which one wins. Kind 0 with artikeldruck 0 and
  // mwst 1 gives "Formular1oArt", so printing without articles beats the MwSt form. Kind 5 with
  // nurEnd 1 keeps its form with prices, unlike kinds 0 and 4. Kind 7 has no form of its own and
  // ends at "Formular1". The mixed spelling of .LST and .lst matters where file names are
  // case-sensitive.
  const Fall faelle[] = {
      {0, 1, 0, 1, 0, 0, "Formular1", "velk.LST"},
      {0, 1, 0, 1, 0, 1, "FormularKurzAng", "velkkurz.LST"},
      {0, 1, 0, 0, 0, 1, "FormularKurzAngoAP", "velkkurzo.LST"},
      {0, 1, 0, 0, 0, 0, "Formular2", "velkoap.LST"},
      {0, 1, 0, 1, 1, 0, "Formular2", "velkoap.LST"},  // only the final amount: no article prices
      {0, 1, 1, 1, 0, 0, "Formular1Mwst", "velkmw.LST"},
      {0, 0, 1, 1, 0, 0, "Formular1oArt", "velkoa.LST"},
      {1, 1, 0, 1, 0, 0, "FormularAus", "velkaus.lst"},
      {1, 1, 0, 1, 1, 0, "FormularAus2", "velkaus2.lst"},
      {1, 1, 1, 1, 0, 0, "FormularAusMwst", "velkausmw.LST"},
      {1, 0, 0, 1, 0, 0, "FormularAusoArt", "velkausoa.lst"},
      {2, 0, 0, 1, 0, 0, "FormularBestMwst", "velkbemw.lst"},
      {2, 1, 1, 1, 0, 0, "FormularBestMwst", "velkbemw.lst"},
      {2, 1, 0, 1, 0, 1, "FormularBestKurz", "velkbekurz.LST"},
      {2, 1, 0, 1, 1, 0, "FormularBest", "velkbe.lst"},  // orders ignore the final-amount setting
      {2, 1, 0, 0, 0, 1, "FormularBestoAPKurz", "velkbeoapkurz.LST"},
      {2, 1, 0, 0, 0, 0, "FormularBestoAP", "velkbeoap.lst"},
      {3, 1, 0, 1, 0, 1, "FormularLieferKurz", "velklieferkurz.lst"},
      {3, 0, 1, 1, 0, 0, "FormularLiefer", "velkliefer.lst"},
      {3, 1, 0, 0, 0, 1, "FormularLieferoAPKurz", "velklioapkurz.lst"},
      {3, 1, 0, 0, 0, 0, "FormularLieferoAP", "velklioap.lst"},
      {4, 1, 0, 1, 0, 1, "FormularKurzRech", "velkrechkurz.LST"},
      {4, 1, 0, 1, 0, 0, "FormularRech", "velkrech.LST"},
      {4, 1, 0, 0, 0, 1, "FormularKurzRechAP", "velkkurzrecho.LST"},
      {4, 1, 0, 1, 1, 0, "FormularRechoAP", "velkrechoap.LST"},
      {4, 1, 1, 1, 0, 0, "FormularRechMwst", "velkrechmw.LST"},
      {4, 0, 0, 1, 0, 0, "FormularRechoArt", "velkrechoa.LST"},
      {5, 1, 0, 1, 1, 0, "FormularMatSchein", "matschei.lst"},
      {5, 1, 0, 0, 0, 0, "FormularMatScheinoAP", "matscheioap.lst"},
      {20, 0, 0, 1, 0, 0, "FormularSkiz", "velkskizz.lst"},
      {7, 1, 0, 1, 0, 0, "Formular1", "velk.LST"},
  };
  // Every row writes all the switches, so nothing carries over from the row before.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.schluessel) + " kind " + std::to_string(f.art));
    doc_->DruckArt = f.art;
    doc_->Artikeldruck = f.artikeldruck;
    doc_->MwStEPdruck = f.mwst;
    doc_->Artikelpreise = f.preise;
    doc_->Merker84 = static_cast<std::uint8_t>(f.nurEnd);
    // The short form has a separate switch per document kind, three in the document and one for
    // delivery notes in the print settings. Setting them all together lets a row state just one
    // value.
    doc_->Kurzangebot = doc_->Kurzbestellung = doc_->Kurzrechnung = f.kurz;
    velk::DruckEinstellungen e;
    e.Kurzliefrschein = f.kurz;
    const velk::FormularWahl w = velk::WaehleFormular(*doc_, e);
    EXPECT_EQ(w.schluessel, f.schluessel);
    EXPECT_EQ(w.standard, f.datei);
    // Every default form is laid out in the program folder by the build.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QK_BINARY_DIR) / "prog" / f.datei)) << f.datei;
  }
}

TEST_F(PrintLayoutTest, SettingNamesAnotherFormFile) {
  doc_->DruckArt = 0;
  CVelkPrint druck(nullptr, "");
  // Only the file name is compared, which leaves the folder of the default form open.
  EXPECT_EQ(std::filesystem::path(druck.GetFormular(*doc_)).filename(), "velk.LST");
  // The same print object answers differently after this write, so the setting must be looked up
  // on each call and not kept from construction. A full path is returned unchanged.
  plat::WriteProfileString("LuL", "Formular1", (dir_ / "eigen.lst").string().c_str());
  EXPECT_EQ(druck.GetFormular(*doc_), (dir_ / "eigen.lst").string());
}

TEST_F(PrintLayoutTest, ComponentListAndLineBreaks) {
  plat::WriteProfileString("QK_7_GRUNDPAKET", "1", "1 x Reinigungstür");
  plat::WriteProfileString("QK_7_GRUNDPAKET", "2", "2 x Wandhalter");
  // Key 3 is left out on purpose: the list is read from 1 upwards and ends at the first missing
  // number, so this entry must not appear.
  plat::WriteProfileString("QK_7_GRUNDPAKET", "4", "nach der Lücke");
  EXPECT_EQ(CVelkPrint::LeseTextListe("QK_7_GRUNDPAKET"), "\nbestehend aus:\n1 x Reinigungstür\n2 x Wandhalter");
  // A section that does not exist still yields the heading line, without entries.
  EXPECT_EQ(CVelkPrint::LeseTextListe("QK_7_FEHLT"), "\nbestehend aus:");
  // Only the carriage return becomes a blank and the line feed stays, so "\r\n" turns into a blank
  // followed by a line break.
  EXPECT_EQ(CVelkPrint::CrZuLeerzeichen("a\r\nb\rc"), "a \nb c");
}

// The footer and the head print the building project: the tender's own, else the site that a
// take-over brought from the calculation.
TEST_F(PrintLayoutTest, BuildingProjectFallsBackToTheSiteOfTheCalculation) {
  struct Fall {
    const char* name;
    const char *b1, *b2, *sName1, *sName2, *sStr, *sPlz, *sOrt;
    // The two printed lines: the name first, then the address or the tender's second text.
    std::pair<std::string, std::string> erwartet;
  };
  // The fallback takes both lines or neither. With "Neubau Halle 3" and an empty second text, the
  // second line stays empty although the site has an address. Without a street the comma goes too,
  // leaving "79098 Freiburg".
  const Fall faelle[] = {
      {"site",
       "",
       "",
       "Einfamilienhaus Muster",
       "",
       "Lindenweg 4",
       "79098",
       "Freiburg",
       {"Einfamilienhaus Muster", "Lindenweg 4, 79098 Freiburg"}},
      {"site without street", "", "", "Haus", "Nord", "", "79098", "Freiburg", {"Haus Nord", "79098 Freiburg"}},
      {"own text wins", "Neubau Halle 3", "", "Haus", "", "Weg 1", "1", "Ort", {"Neubau Halle 3", ""}},
      {"nothing", "", "", "", "", "", "", "", {"", ""}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc_->Bauvorhaben1.m_strWert = f.b1;
    doc_->Bauvorhaben2.m_strWert = f.b2;
    doc_->Projekt.SName1.m_strWert = f.sName1;
    doc_->Projekt.SName2.m_strWert = f.sName2;
    doc_->Projekt.SStrasse.m_strWert = f.sStr;
    doc_->Projekt.SPlz.m_strWert = f.sPlz;
    doc_->Projekt.SOrt.m_strWert = f.sOrt;
    EXPECT_EQ(f.erwartet, CVelkPrint::Bauvorhaben(*doc_));
  }
}

}  // namespace
}  // namespace velktest
