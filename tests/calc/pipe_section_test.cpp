// Connecting piece and chimney section: checks, texts, product filters, the connection fitting,
// and their elements of the installation tag text against golden text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "foundation/physical_constants.h"
#include "foundation/ui_hooks.h"
#include "pipe_test_support.h"
#include "platform/profile/profile.h"
#include "tagtext/tag_parser.h"

namespace {

using pipetest::TestDokument;

// Runs CVerb and CSchorn objects headless: each test sets fields directly, calls one or two
// methods, and compares message texts, filters, status values or tag text with fixed expectations.
// A TestDokument comes first in each test, because the sections put their questions about
// occupancy, chimney top and the like to the document handler it installs and takes away again.
// Sections that need full dimensions get them from Rund, which leaves the wall layers untouched.
// Profile entries, the message box handler and the interactive switch outlive a test, so the tests
// that set them put them back.
TEST(VerbPruefung, HeightLimitsFollowLengthAndOccupancy) {
  TestDokument doc;
  CVerb v;
  pipetest::Rund(v, doc.aufbau, 0.13, 3.0, -3.0, 0.05);
  // Rund fills the section's own wall thickness and resistance but no layer, so layer 0 gets its
  // thickness and conductivity here, before the check that must return 0.
  v.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.001;
  v.m_Wandaufbau.m_Schichten[0].m_Wlz.m_dWert = 15.0;
  std::string text;
  EXPECT_EQ(v.fnPlausi(&text, nullptr), 0) << text;
  // A drop as long as the piece itself (H = -3.0 with L = 3.0) has just passed; 0.1 m more is
  // refused.
  v.m_H.m_dWert = -3.1;
  EXPECT_NE(v.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("wirksame Höhe"), std::string::npos) << text;
  // In a multiple occupancy H may not be negative.
  doc.aufbau.m_Belegungen.m_nWert = 2;
  // The document answers the occupancy question from its own field, so it is changed together with
  // the count in the structure.
  doc.mehrfach = 1;
  // By the length limit alone -1.0 would be allowed for 3 m, so a refusal now comes from the
  // occupancy rule. Its code must be the first in the error list.
  v.m_H.m_dWert = -1.0;
  CFehlerListe fehler;
  if (doc.aufbau.IsMehrfachBelegung()) {
    EXPECT_NE(v.fnPlausi(&text, &fehler), 0);
    EXPECT_EQ(fehler.front(), 1037);
  }
}

TEST(VerbPruefung, ZoneSumsAreChecked) {
  TestDokument doc;
  CVerb v;
  pipetest::Rund(v, doc.aufbau, 0.13, 3.0, 1.0, 0.05);
  std::string text;
  // 40 + 70 = 110, more than the 100 % the shares may reach together.
  v.m_fK.m_dWert = 40;
  v.m_fF.m_dWert = 70;
  EXPECT_NE(v.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("Mantelfläche Kaltbereich"), std::string::npos) << text;
  // The shares go back to 0 so that only the zone lengths can fail the next check: with
  // m_bZonenLaengen set, 2 + 2 = 4 m exceed the 3 m of the piece. The second search uses other
  // words than the first, so leftover text cannot satisfy it.
  v.m_fK.m_dWert = v.m_fF.m_dWert = 0;
  v.m_bZonenLaengen = 1;
  v.m_LK.m_dWert = 2;
  v.m_LF.m_dWert = 2;
  EXPECT_NE(v.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("gest.Länge Kaltbereich"), std::string::npos) << text;
}

TEST(VerbPruefung, SideRatioWarningNeverBlocksAChecksWithoutUser) {
  TestDokument doc;
  int boxen = 0;
  // Counts the boxes and answers IDOK at once, so no check waits for a user.
  auto alt = SetMessageBoxHandler([&](const std::string&, const std::string&, unsigned) {
    ++boxen;
    return IDOK;
  });
  plat::WriteProfileString("Global", "Tuev", "1");
  // 0.30 to 0.15 is a ratio of 2 and warns; 0.30 to 0.20 is 1.5 and does not.
  for (auto [b, warnt] : {std::pair{0.15, true}, std::pair{0.20, false}}) {
    CSchorn s;
    s.m_pAufBau = &doc.aufbau;
    s.m_L.m_dWert = s.m_H.m_dWert = 5;
    s.m_QForm.m_nWert = QFORM_RECHTECK;
    s.m_a.m_dWert = 0.30;
    s.m_b.m_dWert = b;
    std::string text;
    CFehlerListe fehler;
    s.fnPlausi(&text, &fehler);
    EXPECT_EQ(text.find("Seitenverhältnis") != std::string::npos, warnt) << text;
    EXPECT_EQ(boxen, 0);
    // Without this switch the warning only goes into the text. With it the same check also opens
    // one box, but only for the ratio that warns. The switch is static and so applies to all
    // sections, which is why it is turned off right after the call.
    CRohr::SetInteraktivePruefung(true);
    s.fnPlausi(&text, &fehler);
    CRohr::SetInteraktivePruefung(false);
    EXPECT_EQ(boxen, warnt ? 1 : 0);
    boxen = 0;
  }
  plat::WriteProfileString("Global", "Tuev", nullptr);
  SetMessageBoxHandler(alt);
}

TEST(VerbTexte, FiltersTitlesAndNames) {
  TestDokument doc;
  CVerb v;
  v.m_pAufBau = &doc.aufbau;
  std::string f;
  v.GetSystemFilter(f, 0, 5, 7);
  EXPECT_EQ(f, "(HERSTELLER=5 .or. HERSTELLER=7) .and. VERB=.T.");
  doc.aufbau.m_NassTrocken.m_nWert = 1;
  // -1 means no second maker, so the parentheses around the maker condition disappear. The
  // m_NassTrocken setting appends its own condition at the end.
  v.GetSystemFilter(f, 0, 5, -1);
  EXPECT_EQ(f, "HERSTELLER=5 .and. VERB=.T. .and. (FU=.T. .or. PUE=.T.)");
  EXPECT_FALSE(v.IstBefehlErlaubt(24, 0, 0));
  EXPECT_TRUE(v.IstBefehlErlaubt(25, 0, 0));
  std::string titel;
  v.GetSeitenTitel(titel);
  EXPECT_EQ(titel, "Verbindungsstück");
  EXPECT_EQ(v.GetBezeichnung(), "Verbindungsstück");

  CSchorn s;
  s.m_pAufBau = &doc.aufbau;
  s.m_nArt = 3;
  // With the second argument 1 the shaft is asked for: both makers count, and the m_NassTrocken
  // condition is absent although the setting is still on.
  s.GetSystemFilter(f, 1, 5, 7);
  EXPECT_EQ(f, "(HERSTELLER=5 .or. HERSTELLER=7) .and. (SCHACHT=.T. .or. LAS_HL=.T.)");
  s.m_nArt = 0;
  s.GetSystemFilter(f, 0, 5, 7);  // the second maker only widens the shaft filter
  EXPECT_EQ(f, "HERSTELLER=5 .and. SCHORN=.T. .and. (FU=.T. .or. PUE=.T.)");
  EXPECT_FALSE(s.IstBefehlErlaubt(52401, 0, 0));
  // The same command was refused for kind 0; only the kind has changed.
  s.m_nArt = 1;
  EXPECT_TRUE(s.IstBefehlErlaubt(52401, 0, 0));
  s.m_bAufsatz = 1;
  titel.clear();
  s.GetSeitenTitel(titel);
  EXPECT_EQ(titel, "Schornsteinaufsatz");
}

TEST(VerbAnschluss, DefaultConnectionFitting) {
  TestDokument doc;
  doc.aufbau.m_Betriebsart.m_nWert = 1;  // overpressure: an 87° elbow or bend
  // The elbow with 1.6 appears only for the small diameter without a system number. Either a
  // diameter of 0.16 m or system 7 is enough to get the bend with 0.4.
  for (auto [d, sys, text, zeta] : {std::tuple{0.12, 0, " Winkel W87°", 1.6}, std::tuple{0.16, 0, " Bogen B87°", 0.4},
                                    std::tuple{0.12, 7, " Bogen B87°", 0.4}}) {
    CVerb v;
    v.m_pAufBau = &doc.aufbau;
    v.m_bAnschluss = 1;
    v.m_Dh.m_dWert = d;
    v.m_Wandaufbau.m_Schichten[0].m_nSysNr = sys;
    v.SetzeFeuerungsanschluss();
    const CEinzelWiderstand& e = v.m_Zeta.m_Eintrag[0];
    EXPECT_EQ(e.m_Bezeichnung.m_strWert, text);
    EXPECT_DOUBLE_EQ(e.m_dZetaStueck, zeta);
    EXPECT_EQ(e.m_nTyp, 19);
    EXPECT_DOUBLE_EQ(v.m_Winkel.m_dWert, 87.0);
  }
  CVerb fertig;
  fertig.m_pAufBau = &doc.aufbau;
  fertig.m_bAnschluss = 1;
  // A section whose input status is already 1 keeps its resistance list: entry 0 stays at type 0.
  fertig.m_nEingabeStatus = 1;
  fertig.SetzeFeuerungsanschluss();
  EXPECT_EQ(fertig.m_Zeta.m_Eintrag[0].m_nTyp, 0);
}

TEST(VerbBauart, DefaultConstructionKeys) {
  TestDokument doc;
  // The key is built from the number asked for and a suffix: 8 with kind 3 gives DefBauArt8_LAS in
  // the VERB section, while the chimney's shaft lookup reads DefBauArt8_S_LAS in SCHORN.
  plat::WriteProfileString("VERB", "DefBauArt8_LAS", "LAS-Rohr");
  plat::WriteProfileString("SCHORN", "DefBauArt8_S_LAS", "LAS-Schacht");
  plat::WriteProfileString("SCHORN", "DefBauArt8_A", "Aufsatzrohr");
  CVerb v;
  v.m_nArt = 3;
  std::string t;
  EXPECT_EQ(v.GetBauartSchluessel(t, 8, 0), "LAS-Rohr");
  CSchorn s;
  s.m_nArt = 3;
  EXPECT_EQ(s.GetStandardBauart(t, 8, 1), "LAS-Schacht");
  // The attachment flag outweighs the kind: m_nArt is still 3, yet the key now ends in _A. For
  // number 2 there is no entry, and the answer is an empty string.
  s.m_bAufsatz = 1;
  EXPECT_EQ(s.GetBauartSchluessel(t, 8, 0), "Aufsatzrohr");
  EXPECT_EQ(s.GetBauartSchluessel(t, 2, 0), "");
  for (const char* k : {"DefBauArt8_LAS"}) plat::WriteProfileString("VERB", k, nullptr);
  for (const char* k : {"DefBauArt8_S_LAS", "DefBauArt8_A"}) plat::WriteProfileString("SCHORN", k, nullptr);
}

TEST(Widerstaende, ElementsByType) {
  TestDokument doc;
  CVerb v;
  doc.Verbinde(v);
  v.m_Zeta.m_Eintrag[0].m_nTyp = 5;
  v.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  std::string t;
  v.SchreibeWiderstaende(t);
  // A count of 2 gives one element with ANZAHL=2, not two elements. The angle 90.0 comes with type
  // 5, as the test sets none; type 29 below gets 0.
  EXPECT_EQ(t, "<WIDERSTAND ANZAHL=2 TYP=\"BOGEN\" BEZEICHNUNG=\"\" WINKEL=90.0 DURCHM=0>");
  // A Y-piece of type 29 is unknown to the tag text and keeps its designation; a typed quote
  // cannot end the value.
  CEinzelWiderstand& e = v.m_Zeta.m_Eintrag[1];
  e.m_nTyp = 29;
  e.m_Anzahl.m_nWert = 1;
  e.m_Bezeichnung.m_strWert = "Hose \"45\"><X>";
  t.clear();
  v.SchreibeWiderstaende(t);
  EXPECT_NE(t.find("<WIDERSTAND ANZAHL=1 TYP=\"UNBEKANNT\" BEZEICHNUNG=\"Hose '45'><X>\" WINKEL=0 DURCHM=0>"),
            std::string::npos)
      << t;
  // The reader sees exactly two elements, the second with the typed text as its designation.
  CTagParser leser;
  int pos = 0, anzahl = 0;
  std::string bez;
  // ReadTag moves pos forward, so after the loop bez holds the designation of the last element.
  // The > inside the quotes must not end the tag, or the count would be wrong.
  while (leser.ReadTag(t, pos)) {
    ++anzahl;
    leser.GetOption("BEZEICHNUNG", bez);
  }
  EXPECT_EQ(anzahl, 2);
  EXPECT_EQ(bez, "Hose '45'><X>");

  // Only a chimney section of a single occupancy writes the top attachment.
  CSKopf kopf;
  kopf.m_nAufsatz = CSKopf::AUFSATZ_REGENHAUBE;
  kopf.m_strMuendung = "Regenhaube RH1";
  doc.kopf = &kopf;
  t.clear();
  v.SchreibeWiderstaende(t);
  EXPECT_EQ(t.find("REGENHAUBE"), std::string::npos);
  CSchorn s;
  doc.Verbinde(s);
  s.SchreibeWiderstaende(t);
  EXPECT_NE(t.find("TYP=\"REGENHAUBE\" BEZEICHNUNG=\"Regenhaube RH1\""), std::string::npos);
  // This section has no resistances of its own, so without the attachment nothing at all is
  // written.
  doc.maxBelegung = 2;
  t.clear();
  s.SchreibeWiderstaende(t);
  EXPECT_TRUE(t.empty());
}

// The installation element of a connecting piece and of the chimney section above it.
TEST(TagText, ConnectingPieceAndChimneySectionElements) {
  TestDokument doc;
  CSKopf kopf;
  doc.kopf = &kopf;
  CSchorn schorn;
  CVerb verb;
  pipetest::Rund(verb, doc.aufbau, 0.13, 2.3456, 1.2, 0.05);
  pipetest::Rund(schorn, doc.aufbau, 0.16, 9.0, 9.0, 0.12);
  schorn.m_nBelegung = verb.m_nBelegung = 1;
  // Set 1 m above the section's 9 m so the two can be told apart: HGES and GESTRECKT show 10.00,
  // WIRKSAM 9.00.
  schorn.m_Aufbauhoehe.m_dWert = 10.0;
  schorn.m_nEingabeStatus = 1;
  verb.m_nPosition = 1;
  verb.m_Zeta.m_Eintrag[0].m_nTyp = 12;
  verb.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 1;
  verb.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 87;
  schorn.m_Zeta.m_Eintrag[0].m_nTyp = 12;
  schorn.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 1;
  schorn.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 45;
  CModul* wurzel = &kopf;
  // Only the chimney section is written below, yet its element encloses that of the connecting
  // piece. The angles 45 and 87 show which branch entry belongs to which section.
  CModul::HaengeAn(wurzel, &schorn);
  CModul::HaengeAn(wurzel, &verb);
  std::string t;
  schorn.SchreibeXml(t, 0);
  // Lengths are rounded here, 2.3456 m to 2.35, whereas the dimension blocks below cut the same
  // value to 2345 mm.
  const std::string erwartet =
      "<ABSCHNITT POS=1 KASKADE=0 SYSTEM=-1 SYSTEM_S=-1 HGES=10.00 GESTRECKT=10.00 WIRKSAM=9.00 LUES=0.00 "
      "QFORM=\"RUND\" DURCHM=0.160 DURCHM2=0.000 ISOLIERUNG=\"NEIN\" WI=0.000 WA=0.001000 W1=0.000 W2=0.000>"
      "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=45.0 DURCHM=0>"
      "<VERBSTUECK BELEGUNG=1 POS=1 SYSTEM=-1 GESTRECKT=2.35 WIRKSAM=1.20 QFORM=\"RUND\" DURCHM=0.130 "
      "DURCHM2=0.000 ISOLIERUNG=\"JA\" PWU=\"NEIN\" WA=0.001000 KOND=\"NEIN\">"
      "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0></VERBSTUECK></ABSCHNITT>";
  EXPECT_EQ(t, erwartet);

  // Dimension blocks in mm, truncated toward zero.
  EXPECT_EQ(verb.GetMasse(), "<Masse><L1>1200</L1><L3>1145</L3><DAEMM>1</DAEMM><WINKEL>45</WINKEL></Masse>");
  // In position 1, L1 was the effective height (1200) and L3 the rest of the length, 2.3456 - 1.2
  // = 1.1456 m, cut to 1145. In position 2, L1 is the whole length, and L3 and the angle are
  // dropped.
  verb.m_nPosition = 2;
  EXPECT_EQ(verb.GetMasse(), "<Masse><L1>2345</L1><DAEMM>1</DAEMM></Masse>");
  EXPECT_EQ(schorn.GetMasse(),
            "<Masse><L2>100</L2><L3>9000</L3><BODEN>1</BODEN><WINKEL>45</WINKEL><DH>160</DH><DAEMM>1</DAEMM></Masse>");
  // Input status 2 suppresses the block although the dimensions are unchanged.
  schorn.m_nEingabeStatus = 2;
  EXPECT_EQ(schorn.GetMasse(), "");

  // An occupancy-0 piece is written as occupancy 1, position 1.
  CVerb frei;
  t.clear();
  frei.SchreibeXml(t, 0);
  // rfind with start 0 can only match at the very beginning, so this tests the prefix.
  EXPECT_EQ(t.rfind("<VERBSTUECK BELEGUNG=1 POS=1 ", 0), 0u) << t;
}

TEST(SchornEingabe, LengthCarriesTheProposedHeight) {
  TestDokument doc;
  CSchorn s;
  s.m_pAufBau = &doc.aufbau;
  s.m_L.m_dWert = 12;
  s.fnWechselEingabe(&s.m_L);
  EXPECT_DOUBLE_EQ(s.m_H.m_dWert, 12);
  s.m_H.m_dWert = 10;
  // The address tells the section which field was edited. Once H itself has been entered, a new
  // length no longer overwrites it: L = 13 leaves H at 10 and only moves its upper limit to 13.
  s.fnWechselEingabe(&s.m_H);
  s.m_L.m_dWert = 13;
  s.fnWechselEingabe(&s.m_L);
  EXPECT_DOUBLE_EQ(s.m_H.m_dWert, 10);
  EXPECT_DOUBLE_EQ(s.m_H.m_dMax, 13);
}

TEST(VerbOptimierer, EffectiveHeightAtLeastHalfTheLength) {
  TestDokument doc;
  CVerb v;
  v.m_L.m_dWert = 1.0;
  v.m_H.m_dWert = 0.4;
  v.PruefeWirksameHoehe();
  // Half of 1.0 m is 0.5, so 0.4 is raised to that, and the flag records the change.
  EXPECT_DOUBLE_EQ(v.m_H.m_dWert, 0.5);
  EXPECT_EQ(v.m_bHoeheAngepasst, 1);
}

}  // namespace

namespace {

TEST(VerbUebernahme, EditedCopyIsTakenOverCheckedAndMeasured) {
  TestDokument doc;
  CVerb v;
  v.m_pAufBau = &doc.aufbau;
  std::unique_ptr<CVerb> kopie = v.Bearbeiten();  // headless: no pages, only the copy
  ASSERT_NE(kopie, nullptr);
  kopie->m_L.m_dWert = 2.0;
  kopie->m_H.m_dWert = 1.0;
  kopie->m_Dh.m_dWert = 0.15;
  kopie->m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.001;
  kopie->m_Wandaufbau.m_Schichten[0].m_Wlz.m_dWert = 15.0;
  // The edits live only in the copy until this call, which also runs the check (status 1) and
  // computes the area from the new diameter, about 0.0177 m² for 0.15 m. The return value tells
  // whether anything changed.
  EXPECT_TRUE(v.UebernehmeKopie(*kopie));
  EXPECT_EQ(v.GetStatus(), 1);
  EXPECT_EQ(v.m_WdwArt.m_nWert, 6);
  EXPECT_NEAR(v.m_A.m_dWert, phys::kPi / 4 * 0.15 * 0.15, 1e-12);
  EXPECT_FALSE(v.UebernehmeKopie(*v.Bearbeiten()));  // a copy accepted without edits changes nothing
  kopie->m_L.m_dWert = 50.0;                         // beyond Lmax: stored all the same, status 2
  v.UebernehmeKopie(*kopie);
  EXPECT_DOUBLE_EQ(v.m_L.m_dWert, 50.0);
  EXPECT_EQ(v.GetStatus(), 2);
}

}  // namespace
