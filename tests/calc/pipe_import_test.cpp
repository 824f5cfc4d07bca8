// Pipe sections read from the project data exchange file, and taken over from a template.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "foundation/physical_constants.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "pipe_test_support.h"
#include "platform/profile/profile.h"

namespace {

using pipetest::TestDokument;

// Product systems and resistance rows the readers look up.
class ImportTest : public ::testing::Test {
 protected:
  // The two lookup sources and the profile entries are static, so they outlive the fixture object.
  // TearDown has to undo each of them, or tests that run later in the same program would still see
  // these rows.
  void SetUp() override {
    CWdw::SetSystemQuelle([](SystemSuche art, long nummer, const std::string& bez, CSystemDaten& d) {
      // Only these two names are found. They differ in roughness and number (Stahlrohr 0.002 and
      // 2, Edelstahlrohr 0.0015 and 1), so a test can tell from the result which row was taken.
      if (art == SystemSuche::Bezeichnung && (bez == "Edelstahlrohr" || bez == "Stahlrohr")) {
        d.bezeichnung = bez;
        d.wa = 0.001;
        d.wdw = 0.01;
        d.rauhigkeit = bez == "Stahlrohr" ? 0.002 : 0.0015;
        d.sysnr = bez == "Stahlrohr" ? 2 : 1;
        return true;
      }
      // Every positive number is found and handed back as sysnr, so a test can read from the
      // layer's m_nSysNr which number was looked up.
      if (art == SystemSuche::Nummer && nummer > 0) {
        d.bezeichnung = "System " + std::to_string(nummer);
        d.wa = 0.002;
        d.wdw = 0.02;
        d.rauhigkeit = 0.001;
        d.sysnr = static_cast<int>(nummer);
        return true;
      }
      return false;
    });
    CZeta::SetZetaTabellenQuelle([] {
      return std::vector<std::pair<std::string, std::string>>{
          {"Knie", ";1;2;1;0;90"}, {"Bogen", ";1;6;1;0;90"}, {"Abzweig", ";4;12;1;0;90"}};
    });
    // Both sections name "Stahlrohr" as default, while the known material code leads to
    // "Edelstahlrohr". The layer name therefore shows whether the fallback was used.
    plat::WriteProfileString("VERB", "DefBauArt8", "Stahlrohr");
    plat::WriteProfileString("SCHORN", "DefBauArt8", "Stahlrohr");
    datei = plat::PrivateTempFolder() + "/pipe_import_exchange.ini";
  }
  void TearDown() override {
    CWdw::SetSystemQuelle(nullptr);
    CZeta::SetZetaTabellenQuelle(nullptr);
    plat::WriteProfileString("VERB", "DefBauArt8", nullptr);
    plat::WriteProfileString("SCHORN", "DefBauArt8", nullptr);
    // The template test writes no file; std::remove then only returns an error, which is ignored.
    std::remove(datei.c_str());
    ResetDecimalSeparator();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // reader opens the file. Opening it truncates the old content, which the loop over the chimney
  // shapes relies on.
  void Schreibe(const std::string& text) { std::ofstream(datei, std::ios::binary) << text; }

  TestDokument doc;
  std::string datei;
};

TEST_F(ImportTest, ConnectingPieceFromTheExchangeFile) {
  SetDecimalSeparator(".");
  Schreibe(
      "[Verbindungsstück-1]\nLänge=2,5\nWirksameHöhe=1.0\nQuerschnittsform=Rund\nDurchmesser=18,5\n"
      "Material=ES - Edelstahl, starr\nAnzahlBögen90=2\nAnzahlBögen45=0\n");
  CVerb v;
  v.m_pAufBau = &doc.aufbau;
  v.LeseAustauschDatei(datei);
  EXPECT_DOUBLE_EQ(v.m_L.m_dWert, 2.5);
  EXPECT_DOUBLE_EQ(v.m_H.m_dWert, 1.0);
  EXPECT_NEAR(v.m_Dh.m_dWert, 0.185, 1e-12);  // "," is read as the decimal point whatever the user's separator
  // The file's 18,5 ends up as 0.185 in m_dWert, while the unit stays EH_CM: the stored value and
  // its unit field do not use the same scale.
  EXPECT_EQ(v.m_Dh.m_nEinheit, EH_CM);
  EXPECT_EQ(v.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert, "Edelstahlrohr");
  EXPECT_DOUBLE_EQ(v.m_r.m_dWert, 0.0015);
  EXPECT_EQ(v.m_WdwArt.m_nWert, 6);
  // Summing over the whole list keeps the check independent of the slot in which the reader puts
  // the bends.
  int boegen = 0;
  for (const CEinzelWiderstand& e : v.m_Zeta.m_Eintrag)
    if (e.m_nTyp == 6) boegen += e.m_Anzahl.m_nWert;
  EXPECT_EQ(boegen, 2);
  EXPECT_NEAR(v.m_A.m_dWert, phys::kPi / 4 * 0.185 * 0.185, 1e-9);
  std::string text;
  EXPECT_EQ(v.fnPlausi(&text, nullptr), 0) << text;
  EXPECT_EQ(v.GetStatus(), 1);
}

TEST_F(ImportTest, UnknownMaterialCodeTakesTheDefaultConstruction) {
  // "ES" alone lacks the rest of "ES - Edelstahl, starr" and matches no known material, so the
  // layer comes from the profile entry DefBauArt8.
  Schreibe("[Verbindungsstück-1]\nLänge=2\nWirksameHöhe=1\nQuerschnittsform=Rund\nDurchmesser=13\nMaterial=ES\n");
  CVerb v;
  v.m_pAufBau = &doc.aufbau;
  v.LeseAustauschDatei(datei);
  EXPECT_EQ(v.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert, "Stahlrohr");
}

TEST_F(ImportTest, ChimneyShapeFollowsTheWidths) {
  struct Fall {
    const char* form;
    const char* maße;
    int formErwartet;
    double a, b;
  };
  // The shape name is deliberately at odds with the result: 20 and 30 cm give a rectangle of 0.2
  // by 0.3 although the file says "Oval", and a single width of 25 cm gives a square with b = 0
  // although it says "Rechteckig".
  for (const Fall& f : {Fall{"Oval", "Länge=20\nBreite=30\n", QFORM_RECHTECK, 0.2, 0.3},
                        Fall{"Rechteckig", "Breite=25\n", QFORM_QUADRAT, 0.25, 0.0}}) {
    SCOPED_TRACE(f.form);
    // The inlet angle stands in the connecting piece's section, yet the chimney reads it from
    // there. The 30 in the file is raised to 45.
    Schreibe(std::string("[Abgasanlage]\nGestreckteLänge=8\nWirksameHöhe=7,5\nQuerschnittsform=") + f.form + "\n" +
             f.maße + "[Verbindungsstück-1]\nEintrittsWinkel=30\n");
    CSchorn s;
    s.m_pAufBau = &doc.aufbau;
    s.LeseAustauschDatei(datei);
    EXPECT_EQ(s.m_QForm.m_nWert, f.formErwartet);
    EXPECT_NEAR(s.m_a.m_dWert, f.a, 1e-12);
    EXPECT_NEAR(s.m_b.m_dWert, f.b, 1e-12);
    EXPECT_DOUBLE_EQ(s.m_H.m_dWert, 7.5);
    EXPECT_EQ(s.m_H.m_nStatus, CWerte::STATUS_BENUTZER);
    EXPECT_GT(s.m_A.m_dWert, 0.0);
    // The inlet angle is held to 45..90°.
    EXPECT_EQ(s.m_bAnschluss, 1);
    EXPECT_DOUBLE_EQ(s.m_Winkel.m_dWert, 45.0);
  }
}

TEST_F(ImportTest, MissingKeysKeepShapeAndAddNothing) {
  Schreibe("[Abgasanlage]\nGestreckteLänge=5\nWirksameHöhe=5\nAnzahlBögen90=0\n");
  CSchorn s;
  s.m_pAufBau = &doc.aufbau;
  // The shape is noted before reading, so the test holds whatever shape a new section starts with.
  const int form = s.m_QForm.m_nWert;
  s.LeseAustauschDatei(datei);
  EXPECT_EQ(s.m_QForm.m_nWert, form);
  EXPECT_DOUBLE_EQ(s.m_Winkel.m_dWert, 45.0);
  int eintraege = 0;
  // Type 0 marks an unused slot, and the comparison adds 1 for each used one. The bend count of 0
  // in the file must not take up a slot.
  for (const CEinzelWiderstand& e : s.m_Zeta.m_Eintrag) eintraege += e.m_nTyp != 0;
  EXPECT_EQ(eintraege, 1);  // only the inlet branch
  // No dimension: the plausibility check reports it through the status.
  EXPECT_EQ(s.GetStatus(), 2);
}

TEST_F(ImportTest, TemplateTakeOverDerivesTheShaft) {
  CSchorn vorlage;
  vorlage.m_nSchnellwahl = 14;
  vorlage.m_L.m_dWert = vorlage.m_H.m_dWert = 6;
  vorlage.m_QForm.m_nWert = QFORM_QUADRAT;
  vorlage.m_Dh.m_dWert = 0.1;
  CSchorn s;
  s.m_pAufBau = &doc.aufbau;
  // This kind makes the section derive a shaft around the flue; the last section below leaves
  // m_nArt alone and gets none.
  s.m_nArt = 1;
  s.SetzeSchnellauswahl(vorlage);
  EXPECT_EQ(s.m_Wandaufbau.m_Schichten[0].m_nSysNr, 1);  // [QuickSpeed] "Sys13" default 1
  EXPECT_EQ(s.m_MantelQForm.m_nWert, QFORM_QUADRAT);
  EXPECT_NEAR(s.m_MantelA1.m_dWert, 0.158, 1e-12);
  // The shaft is square, so its perimeter is four times the side: 4 · 0.158 = 0.632 m.
  EXPECT_NEAR(s.m_MantelU.m_dWert, 4 * 0.158, 1e-12);
  EXPECT_DOUBLE_EQ(s.m_a.m_dWert, 0.1);

  CVerb vv;
  vv.m_L.m_dWert = 1;
  vv.m_H.m_dWert = 0.5;
  // Solving A = π/4 · d² for d gives about 0.1128 m. The test sets no area in the template, so the
  // 0.01 expected below has to follow from this diameter.
  vv.m_Dh.m_dWert = std::sqrt(0.01 * 4 / phys::kPi);  // area 0.01 m²
  CVerb v;
  v.m_pAufBau = &doc.aufbau;
  v.m_nArt = 1;
  v.UebernehmeGeometrie(vv);
  EXPECT_NEAR(v.m_A.m_dWert, 0.01, 1e-9);
  EXPECT_NEAR(v.m_MantelDh.m_dWert, 0.201, 1e-12);
  // A single-walled section derives no shaft.
  CVerb einfach;
  // It takes over the same template as the section before, so the missing shaft can only come from
  // m_nArt.
  einfach.m_pAufBau = &doc.aufbau;
  einfach.UebernehmeGeometrie(vv);
  EXPECT_DOUBLE_EQ(einfach.m_MantelDh.m_dWert, 0.0);
}

}  // namespace
