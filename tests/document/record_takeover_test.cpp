// What the document does when the user accepts the project, basic-data and chimney-top pages:
// the modified mark, the name of an unnamed document, the project's heights and the input states.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "document/calc_document.h"
#include "platform/profile/profile.h"
#include "tests/document/document_fixture.h"

namespace {

using document_fixture::DokumentTest;

class Uebernahme : public DokumentTest {};

TEST_F(Uebernahme, ProjectMarksModifiedNamesTheDocumentAndGivesTheHeights) {
  plat::WriteProfileString("Global", "DatPfad", Pfad("projekte").c_str());
  for (const bool mehrfach : {false, true}) {
    CZenthorDoc d;
    d.OnNewDocument();
    if (mehrfach) d.QueryFact(DQ_MEHRFACHBELEGUNG_SETZEN, 1, 0);
    ASSERT_EQ(d.IsMehrfach(), mehrfach);
    CProjekt kopie = d.m_Projekt;
    // Unchanged: nothing marked, but an unnamed document gets its name all the same.
    EXPECT_FALSE(d.UebernehmeProjektDialog(kopie));
    EXPECT_FALSE(d.IsModified());
    EXPECT_EQ(d.GetPathName(), Pfad("projekte") + (mehrfach ? "/Unbenann.JX3" : "/Unbenann.JX1"));

    d.SetPathName("");
    kopie.m_Nummer.m_strWert = "2026-44";
    kopie.m_dHoeheStandort = 480.0;
    kopie.m_dHoeheEmpfaenger = 120.0;
    EXPECT_TRUE(d.UebernehmeProjektDialog(kopie));
    EXPECT_TRUE(d.IsModified());
    EXPECT_EQ(d.m_Projekt.m_Nummer.m_strWert, "2026-44");
    EXPECT_EQ(d.m_Projekt.GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
    EXPECT_EQ(d.GetPathName(), Pfad("projekte") + (mehrfach ? "/2026-44.JX3" : "/2026-44.JX1"));
    // The site's height reaches the basic data as their proposal.
    EXPECT_EQ(d.GetGrunddaten().GetHoehe(), 480.0);
    EXPECT_EQ(d.GetGrunddaten().m_GeoH.m_nStatus, CWerte::STATUS_VORSCHLAG);

    // A named document keeps its name; an entered height of confirmed basic data stays.
    d.SetPathName(Pfad("haus.JX1"));
    d.GetGrunddaten().m_GeoH.m_dWert = 333.0;
    d.GetGrunddaten().m_GeoH.m_nStatus = CWerte::STATUS_BENUTZER;
    d.GetGrunddaten().m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
    kopie.m_Nummer.m_strWert = "2026-45";
    d.UebernehmeProjektDialog(kopie);
    EXPECT_EQ(d.GetPathName(), Pfad("haus.JX1"));
    EXPECT_EQ(d.GetGrunddaten().GetHoehe(), 333.0);
  }
}

// Without a documents' folder in the settings, an unnamed document is named in the folder the
// program was started from, as recorded at its start: a later change of the process's working
// folder does not move it.
TEST_F(Uebernahme, WithoutDocumentsFolderTheNameGoesToTheStartFolder) {
  plat::WriteProfileString("Global", "DatPfad", "");
  std::filesystem::create_directories(Pfad("start"));
  std::filesystem::create_directories(Pfad("anderswo"));
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(Pfad("start"));
  plat::RecordStartFolder();
  std::filesystem::current_path(Pfad("anderswo"));
  CZenthorDoc d;
  d.OnNewDocument();
  d.UebernehmeProjektDialog(d.m_Projekt);
  std::filesystem::current_path(vorher);
  EXPECT_EQ(std::filesystem::path(d.GetPathName()).parent_path(), std::filesystem::canonical(Pfad("start")));
  EXPECT_EQ(CZenthorDoc::DokumentOrdner(), plat::StartFolder());
  plat::WriteProfileString("Global", "DatPfad", Pfad("projekte").c_str());
  EXPECT_EQ(CZenthorDoc::DokumentOrdner(), Pfad("projekte"));
}

TEST_F(Uebernahme, BasicDataPageStartsFromTheProjectHeightAndMarksChanges) {
  CZenthorDoc d;
  d.OnNewDocument();
  d.m_Projekt.m_dHoeheEmpfaenger = 210.0;  // no site height: the recipient's
  std::unique_ptr<CGrunddaten> kopie = d.BearbeiteGrunddaten();
  EXPECT_EQ(kopie->GetHoehe(), 210.0);
  EXPECT_FALSE(d.UebernehmeGrunddatenDialog(*kopie));
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.GetGrunddaten().GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
  kopie->m_Se.m_dWert = 0.5;  // below its limit: kept, reported
  EXPECT_TRUE(d.UebernehmeGrunddatenDialog(*kopie));
  EXPECT_TRUE(d.IsModified());
  EXPECT_EQ(d.GetGrunddaten().GetSE(), 0.5);
  EXPECT_EQ(d.GetGrunddaten().GetStatus(), CQUARNBase::EINGABE_FEHLER);
}

// The chimney top's states: the outlet's follows its own check; the top's follows its check only
// with an additional insulation, and is a fault whenever the outlet's is.
TEST_F(Uebernahme, ChimneyTopStatesFollowTheOutletAndTheInsulation) {
  struct Fall {
    const char* was;
    int daemmArt;
    double dicke;        // insulation thickness [m] (limits 0.001 .. 0.5)
    double dachneigung;  // roof pitch [°] (limits 0 .. 80)
    int top, outlet;
  } faelle[] = {
      {"all within", 1, 0.05, 30.0, 1, 1},
      {"insulation too thick", 2, 0.9, 30.0, 2, 1},
      {"thickness unchecked without insulation", 0, 0.9, 30.0, 1, 1},
      {"outlet fault makes the top's", 0, 0.05, 95.0, 2, 2},
  };
  for (const Fall& f : faelle) {
    CZenthorDoc d;
    d.OnNewDocument();
    CSKopf kopf;
    kopf = d.m_SKopf;
    CMuendung muendung = d.m_SKopf.m_Muendung;
    kopf.m_wDaemmArt.m_nWert = f.daemmArt;
    kopf.m_wDaemmDicke.m_dWert = f.dicke;
    muendung.m_bKeinWind = 0;
    muendung.m_Dachneigung.m_dWert = f.dachneigung;
    EXPECT_TRUE(d.UebernehmeSKopfDialog(kopf, muendung)) << f.was;
    EXPECT_TRUE(d.IsModified()) << f.was;
    EXPECT_EQ(d.m_SKopf.m_nEingabeStatus, f.top) << f.was;
    EXPECT_EQ(d.m_SKopf.m_Muendung.m_nEingabeStatus, f.outlet) << f.was;
    EXPECT_EQ(d.m_SKopf.m_Muendung.m_Dachneigung.m_dWert, f.dachneigung) << f.was;
  }
  // Accepting the pages unchanged marks nothing.
  CZenthorDoc d;
  d.OnNewDocument();
  CSKopf kopf;
  kopf = d.m_SKopf;
  const CMuendung muendung = d.m_SKopf.m_Muendung;
  EXPECT_FALSE(d.UebernehmeSKopfDialog(kopf, muendung));
  EXPECT_FALSE(d.IsModified());
}

}  // namespace
