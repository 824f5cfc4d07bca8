// Single resistances: ζ of knees, bends, branches, breeches pieces and transitions.
//
// Reference values: the angle and area-ratio tables the program carries (linear between the
// tabulated points, rounded to 0.01); tolerance 1e-9 on the rounded values.
#include <gtest/gtest.h>

#include "calc/document_query.h"
#include "calc/single_resistances.h"
#include "calc_test_support.h"
#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"

namespace {

// Checks how a CZeta list gets its ζ values, from single entries up to the summed total. The tests
// fill entries through Eintrag, which sets type, count and angle but no ζ, then let BerechneZeta
// work out one entry or BerechneGesamtZeta the transitions and the sum. The results are read back
// from m_Eintrag, the warning bits and the page values. Other tests cover filling the list from
// presets, another list or a product table, and then the plausibility check, the archive and typed
// damper values. The message box handler and the product table source are shared by the whole
// program, so a test that replaces one puts it back at its end.
void Eintrag(CZeta& z, int i, int typ, int anzahl, double winkel) {
  z.m_Eintrag[i].m_nTyp = static_cast<std::int16_t>(typ);
  z.m_Eintrag[i].m_Anzahl.m_nWert = anzahl;
  z.m_Eintrag[i].m_Winkel.m_dWert = winkel;
}

// Answers every message box with OK and counts them.
class MeldungsScope {
 public:
  // The handler captures this, so the object has to stay in place while it is installed. The
  // counters are declared before alt_ and are therefore initialised before a box can reach them.
  MeldungsScope()
      : alt_(SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
          ++anzahl;
          letzte = t;
          return 1;
        })) {}
  // Puts the previous handler back; otherwise a later box would call a lambda whose object is
  // gone.
  ~MeldungsScope() { SetMessageBoxHandler(std::move(alt_)); }
  int anzahl = 0;
  std::string letzte;

 private:
  MessageBoxHandler alt_;
};

}  // namespace

TEST(Zeta, KneesBendsAndBreechesPiecesFromTheAngleTables) {
  struct Fall {
    int typ, anzahl;
    double winkel, zeta;
    // Count after the calculation, because BerechneZeta may rewrite it: type 14 goes in with 5 and
    // comes out with 1, type 12 goes from 0 to 1.
    int anzahlDanach;
  } faelle[] = {
      {1, 3, 5, 0.1, 3},                        // up to 10°: 0.1 for the whole entry
      {1, 3, 45, 0.9, 3},                       // 3 × 0.3
      {1, 3, 120, 0.6, 3},                      // 120° is taken as 30°: 3 × 0.2
      {1, 1, 0, 0.0, 1},   {2, 2, 60, 1.4, 2},  // 2 × 0.7
      {2, 1, 75, 1.15, 1},                      // halfway between 0.7 and 1.6
      {3, 2, 30, 1.2, 2},                       // clamped to 60°: 2 × 0.6
      {5, 1, 90, 0.25, 1}, {7, 1, 75, 0.15, 1}, {4, 1, 75, 1.1, 1}, {6, 4, 80, 1.2, 4},  // 0.3 throughout
      {8, 1, 60, 0.1, 1},  {14, 5, 75, 1.2, 1},  // breeches piece: count becomes 1
      {14, 1, 5, 0.1, 1},  {12, 0, 0, 1.2, 1},   // branch with unit areas and flows at 90°
  };
  for (const Fall& f : faelle) {
    CZeta z;
    Eintrag(z, 0, f.typ, f.anzahl, f.winkel);
    z.BerechneZeta(0);
    // ζ belongs to the whole entry, not to one piece: type 6 with count 4 gives 4 × 0.3 = 1.2.
    EXPECT_NEAR(z.m_Eintrag[0].m_Zeta.m_dWert, f.zeta, 1e-9) << "type " << f.typ << " at " << f.winkel;
    EXPECT_EQ(z.m_Eintrag[0].m_Anzahl.m_nWert, f.anzahlDanach) << "type " << f.typ;
  }
}

TEST(Zeta, SuddenTransitions) {
  // One object serves all four calls, so each call also has to replace what the one before left
  // behind. The first three arguments are areas: 0.3, 0.3, 1.0 has no contraction and an
  // enlargement of 0.3/1.0.
  CZeta z;
  // enlargement F1/F3 = 0.3: between 0.7 and 0.4 -> 0.55
  double summe = z.BerechneGesamtZeta(0.3, 0.3, 1.0, 0, 0, 0);
  EXPECT_NEAR(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Zeta.m_dWert, 0.55, 1e-9);
  EXPECT_NEAR(summe, 0.55, 1e-9);
  EXPECT_NEAR(z.m_ErweiterungZeta.m_dWert, 0.55, 1e-9);
  // equal areas: entry 5 cleared
  z.BerechneGesamtZeta(1.0, 1.0, 1.0, 0, 0, 0);
  EXPECT_EQ(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Anzahl.m_nWert, 0);
  EXPECT_EQ(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Zeta.m_dWert, 0.0);
  // contraction ratio 0.3: 0.39 with the warning bit; 0.5: 0.29 without
  z.BerechneGesamtZeta(0.3, 1.0, 0.3, 0, 0, 0);
  // Here the area 1.0 narrows to 0.3. The ratio 0.3 lies halfway between 0.45 at 0.2 and 0.33 at
  // 0.4, hence 0.39.
  EXPECT_NEAR(z.m_Eintrag[CZeta::EINTRAG_VERENGUNG].m_Zeta.m_dWert, 0.39, 1e-9);
  EXPECT_TRUE(z.m_nWarnung & CZeta::WARNUNG_VERHAELTNIS);
  z.BerechneGesamtZeta(0.5, 1.0, 0.5, 0, 0, 0);
  EXPECT_NEAR(z.m_Eintrag[CZeta::EINTRAG_VERENGUNG].m_Zeta.m_dWert, 0.29, 1e-9);
  // The bit was set by the call before, so this also shows that a new calculation clears it.
  EXPECT_FALSE(z.m_nWarnung & CZeta::WARNUNG_VERHAELTNIS);
}

TEST(Zeta, ConicalTransitions) {
  CZeta z;
  // Mode and angle have to be set before the calculation, which picks the table by them. At 12°
  // the value is 0.1175 + 0.4 × 0.0575 = 0.1405, rounded to 0.14.
  z.m_ErweiterungModus.m_nWert = CZeta::UEBERGANG_KONISCH;
  z.m_ErweiterungWinkel.m_dWert = 12;
  z.BerechneGesamtZeta(0.3, 0.3, 1.0, 0, 0, 0);
  // rows 10 and 15 at ratio 0.3: 0.1175 and 0.175 -> 0.14 at 12°
  EXPECT_NEAR(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Zeta.m_dWert, 0.14, 1e-9);
  EXPECT_TRUE(z.m_nWarnung & CZeta::WARNUNG_KONISCH);

  struct {
    double winkel, zeta;
    int anzahl;
  } faelle[] = {{40, 0.05, 1}, {75, 0.12, 1}, {20, 0.0, 0}};
  // At ratio 0.25 the rows give 0.04 at 30°, 0.07 at 60° and 0.17 at 90°. So 40° gives 0.04 +
  // 0.03/3 = 0.05 and 75° gives 0.12, while 20° has to leave the entry empty with count 0.
  for (auto f : faelle) {
    CZeta k;
    k.m_VerengungModus.m_nWert = CZeta::UEBERGANG_KONISCH;
    k.m_VerengungWinkel.m_dWert = f.winkel;
    k.BerechneGesamtZeta(0.25, 1.0, 0.25, 0, 0, 0);
    EXPECT_NEAR(k.m_Eintrag[CZeta::EINTRAG_VERENGUNG].m_Zeta.m_dWert, f.zeta, 1e-9) << f.winkel;
    EXPECT_EQ(k.m_Eintrag[CZeta::EINTRAG_VERENGUNG].m_Anzahl.m_nWert, f.anzahl) << f.winkel;
  }
}

TEST(Zeta, TypedContractionAndSilencerAndMultipleOccupancy) {
  CZeta z;
  // In this mode the typed 0.8 counts as it stands; the table would give 0.29 for the ratio 0.5.
  z.m_VerengungModus.m_nWert = CZeta::UEBERGANG_EINGABE;
  z.m_VerengungZeta.m_dWert = 0.8;
  // With the flag at 0 the silencer enters the sum through its ζ, which makes 0.8 + 1.5 = 2.3.
  z.m_bSchalldDruck = 0;
  z.m_SchalldZeta.m_dWert = 1.5;
  const double summe = z.BerechneGesamtZeta(0.5, 1.0, 0.5, 0, 0, 0);
  const CEinzelWiderstand& v = z.m_Eintrag[CZeta::EINTRAG_VERENGUNG];
  EXPECT_EQ(v.m_nTyp, CZeta::TYP_VERENGUNG);
  EXPECT_EQ(v.m_Anzahl.m_nWert, 1);
  EXPECT_EQ(v.m_Bezeichnung.m_strWert, "Übergang, Zeta manuell");
  EXPECT_NEAR(summe, 0.8 + 1.5, 1e-9);

  // The scope answers the queries of the linked list, so it has to outlive the calculation.
  testsupport::DocumentQueryScope mehrfach(testsupport::MehrfachBelegung());
  CZeta m;
  mehrfach.Verbinde(m);
  Eintrag(m, 0, 12, 1, 45);
  Eintrag(m, 1, 1, 1, 90);
  const double s2 = m.BerechneGesamtZeta(1, 1, 1, 1, 2, 0);
  // Under multiple occupancy the branch entry adds nothing here, and the sum of 1.2 is the 90°
  // entry alone.
  EXPECT_EQ(m.m_Eintrag[0].m_Zeta.m_dWert, 0.0);
  EXPECT_NEAR(s2, 1.2, 1e-9);
}

TEST(Zeta, BranchAndJunctionFormulas) {
  CZeta z;
  // A zero area, and in the next line a zero flow, have to give exactly 0. Index -1 asks for the
  // value without filing it in an entry.
  EXPECT_EQ(z.BerechneAbzweigZeta(-1, 0, 1, 1, 1, 90), 0.0);
  EXPECT_EQ(z.BerechneMischZeta(-1, 1, 1, 0, 1, 90), 0.0);
  // Equal areas, half the flow from the branch at 90°: (1)·0.25 − 0.92·0.25 − (1.2·(0−1))·0.25 = 0.32
  EXPECT_NEAR(z.BerechneAbzweigZeta(-1, 1, 1, 1, 2, 90), 0.32, 1e-9);
  // Junction at 90°: 0.25 + 0.03·0.25 − (1.62·(0−1) + 1)·0.25 = 0.4125
  EXPECT_NEAR(z.BerechneMischZeta(-1, 1, 1, 1, 2, 90), 0.4125, 1e-9);
  // With a real index the result is filed in that entry with count 1 and rounded to 0.01, so
  // 0.4125 becomes 0.41.
  EXPECT_NEAR(z.BerechneMischZeta(2, 1, 1, 1, 2, 90), 0.41, 1e-9);
  EXPECT_EQ(z.m_Eintrag[2].m_Anzahl.m_nWert, 1);
}

TEST(Zeta, GuidelineBreechesPiecesKeepTheirPresetWhenRecalculated) {
  struct {
    bool richtlinie;
    int variante, typ;
    double zeta;
  } faelle[] = {{false, 0, 14, 0.7}, {true, 1, 29, 0.6}, {true, 2, 30, 2.6}};
  for (auto f : faelle) {
    CZeta z;
    ASSERT_TRUE(z.SetHoseVorgabe(f.richtlinie, f.variante));
    EXPECT_EQ(z.m_Eintrag[0].m_nTyp, f.typ);
    EXPECT_NEAR(z.m_Eintrag[0].m_Zeta.m_dWert, f.zeta, 1e-9);
    EXPECT_EQ(z.m_Eintrag[0].m_bAutomatisch, 1);
    // Type 14 is left out because BerechneZeta takes its ζ from the angle, for example 1.2 at 75°.
    // Types 29 and 30 have to return their preset.
    if (f.typ != 14) {
      z.BerechneZeta(0);
      EXPECT_NEAR(z.m_Eintrag[0].m_Zeta.m_dWert, f.zeta, 1e-9) << f.typ;
    }
    z.LoescheHose();
    EXPECT_EQ(z.m_Eintrag[0].m_nTyp, 0);
  }
  // A stored entry carrying the angle 10 in value A still gets its preset.
  CZeta alt;
  Eintrag(alt, 1, 30, 1, 45);
  // Neither this 10 nor the angle 45 may enter the result; type 30 alone decides it.
  alt.m_Eintrag[1].m_dZetaStueck = 10.0;
  alt.BerechneZeta(1);
  EXPECT_NEAR(alt.m_Eintrag[1].m_Zeta.m_dWert, 2.6, 1e-9);
}

TEST(Zeta, FullListsReportAndKeepWhatFits) {
  MeldungsScope meldungen;
  CZeta voll;
  // A non-zero type marks an entry as taken, so the preset finds no free place.
  for (int i = 0; i < CZeta::ANZ_FREI; ++i) Eintrag(voll, i, 9, 1, 0);
  EXPECT_FALSE(voll.SetHoseVorgabe());
  EXPECT_EQ(meldungen.anzahl, 1);

  CZeta a, b;
  Eintrag(a, 0, 9, 1, 0);
  Eintrag(a, 1, 9, 1, 0);
  Eintrag(a, 2, 9, 1, 0);
  Eintrag(b, 0, 1, 2, 45);
  Eintrag(b, 1, 3, 1, 90);
  // Entry 3 is the last free one: the first entry of b goes there and the second finds no room.
  // The call reports failure but does not undo the part already copied.
  EXPECT_FALSE(a.FuegeEintraegeHinzu(b));
  EXPECT_EQ(meldungen.anzahl, 2);
  EXPECT_EQ(a.m_Eintrag[3].m_nTyp, 1);  // the first one that fitted stays
  EXPECT_EQ(a.m_Eintrag[3].m_Anzahl.m_nWert, 2);
}

TEST(Zeta, ProductTableRowsByKindAndRange) {
  EXPECT_TRUE(CZeta::PruefeEintragText("Klappe;1;20;0;0.5;0$20,21", 21, 0));
  EXPECT_FALSE(CZeta::PruefeEintragText("Klappe;1;20;0;0.5;0$20,21", 22, 0));
  EXPECT_TRUE(CZeta::PruefeEintragText("Klappe;1;20;0;0.5;0$20,21", 5, 0));  // only kinds 20-23 are filtered
  // The part after # is a range for the last argument: 0.2 lies inside 0.1 to 0.3, while 0.35 and
  // 0.05 fall outside. A single number is a lower limit without an upper one, so 500 passes.
  EXPECT_TRUE(CZeta::PruefeEintragText("Gitter;1;9;0;0.4;0#0.1-0.3", 0, 0.2));
  EXPECT_FALSE(CZeta::PruefeEintragText("Gitter;1;9;0;0.4;0#0.1-0.3", 0, 0.35));
  EXPECT_FALSE(CZeta::PruefeEintragText("Gitter;1;9;0;0.4;0#0.1-0.3", 0, 0.05));
  EXPECT_TRUE(CZeta::PruefeEintragText("Gitter;1;9;0;0.4;0#0.1", 0, 500));

  CZeta::SetZetaTabellenQuelle([] {
    return std::vector<std::pair<std::string, std::string>>{
        {"Reinigungsöffnung ", ";2;9;0;0.3;0"},
        {"Knie", ";1;1;1;10;90"},
        {"Bogen 90", ";1;3;1;60;90"},
    };
  });
  CZeta z;
  EXPECT_EQ(z.AddAusZetaTabelle(1, 45, 1, 1, 0, 0, 0, ""), -1);  // count 0
  // The empty name leaves the choice to the type, which finds the Knie row. Index 0 also shows
  // that the rejected call before used up no entry.
  const int i = z.AddAusZetaTabelle(1, 45, 1, 1, 2, 0, 0, "");
  ASSERT_EQ(i, 0);
  EXPECT_EQ(z.m_Eintrag[0].m_Bezeichnung.m_strWert, "Knie");
  EXPECT_NEAR(z.m_Eintrag[0].m_Zeta.m_dWert, 0.6, 1e-9);  // 2 × 0.3
  EXPECT_EQ(z.m_Eintrag[0].m_bAutomatisch, 1);
  // The last field of the row becomes the upper limit of the angle input.
  EXPECT_EQ(z.m_Eintrag[0].m_Winkel.m_dMax, 90.0);
  // Found by name, although the table's name ends in a blank that the search text lacks; ζ is 3 ×
  // 0.3.
  const int j = z.AddAusZetaTabelle(0, 0, 0, 2, 3, 0, 0, "Reinigungsöffnung");
  ASSERT_EQ(j, 1);
  EXPECT_NEAR(z.m_Eintrag[1].m_Zeta.m_dWert, 0.9, 1e-9);
  EXPECT_EQ(z.AddAusZetaTabelle(0, 0, 0, 4, 1, 0, 0, "Knie"), -1);  // mask shares no bit
  // The source is static and would otherwise stay in force for later tests.
  CZeta::SetZetaTabellenQuelle(nullptr);
}

// The check keeps the angle of a fitting of the resistance table (the tag text hands it to the
// tender program, whose rules choose the article by it); other entries lose theirs.
TEST(Zeta, CheckKeepsTheAngleOfATableFitting) {
  CZeta::SetZetaTabellenQuelle([] {
    return std::vector<std::pair<std::string, std::string>>{
        {"Bogen 90°", ";1;23;0;0.4;90"},          {"Winkel 87°", ";1;21;0;1.6;87"},
        {"Revisionsbogen 87°", ";1;22;0;0.5;87"}, {"Bogen 45°", ";1;19;0;0.25;45"},
        {"Reinigungsöffnung", ";1;20;0;0.1;0"},
    };
  });
  struct Fall {
    const char* name;
    double winkel;  // [°] after the check
  };
  for (const Fall& f : {Fall{"Bogen 90°", 90}, Fall{"Winkel 87°", 87}, Fall{"Revisionsbogen 87°", 87},
                        Fall{"Bogen 45°", 45}, Fall{"Reinigungsöffnung", 0}}) {
    CZeta z;
    const int i = z.AddAusZetaTabelle(0, 0, 0, 1, 1, 0, 0, f.name);
    // Has to stop here on failure, since i is used as an array index below and -1 would read
    // outside the list.
    ASSERT_GE(i, 0) << f.name;
    std::string text;
    z.fnPlausi(&text, nullptr);
    EXPECT_DOUBLE_EQ(z.m_Eintrag[i].m_Winkel.m_dWert, f.winkel) << f.name;
  }
  CZeta::SetZetaTabellenQuelle(nullptr);
}

TEST(Zeta, ArchiveRoundTripAndVersion18) {
  CZeta z;
  Eintrag(z, 0, 1, 2, 45);
  z.BerechneZeta(0);
  // Entry 0 is already taken, so the preset lands in entry 1, where the last check of this test
  // looks for type 30.
  z.SetHoseVorgabe(true, 2);
  z.m_SchalldBezeichnung.m_strWert = "Schalldämpfer";
  z.m_SchalldZeta.m_dWert = 1.5;
  z.m_bSchalldDruck = 0;
  z.m_KlappeText.m_strWert = "vorhanden";
  z.BerechneGesamtZeta(0.5, 1.0, 1.0, 0, 0, 0);
  plat::Archive aus("z.jx1");
  z.Serialize(aus);
  plat::Archive ein(aus.Bytes(), "z.jx1");
  CZeta r;
  r.Serialize(ein);
  // Equal objects alone would not reveal leftover bytes; reaching the end shows that reading
  // consumes what writing produced.
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_TRUE(r == z);

  // Version 18: no silencer ζ, flag or kind text.
  plat::Archive alt("alt.jx1");
  // Written by hand in the order Serialize expects for this version; a changed order or width
  // would shift every field after it.
  for (CEinzelWiderstand& e : z.m_Eintrag) {
    e.m_Anzahl.Serialize(alt);
    e.m_Bezeichnung.Serialize(alt);
    e.m_Winkel.Serialize(alt);
    e.m_Zeta.Serialize(alt);
    // The type is widened to 32 bits for the archive, and the list's warning bits are repeated in
    // each entry's record.
    alt << static_cast<std::int32_t>(e.m_nTyp) << e.m_bHosenstueck << e.m_dZetaStueck << e.m_dParameter2
        << e.m_nReserviert << z.m_nWarnung << e.m_bAutomatisch;
  }
  z.m_SchalldBezeichnung.Serialize(alt);
  z.m_SchalldDruck.Serialize(alt);
  z.m_VerengungModus.Serialize(alt);
  z.m_VerengungZeta.Serialize(alt);
  z.m_VerengungWinkel.Serialize(alt);
  z.m_ErweiterungModus.Serialize(alt);
  z.m_ErweiterungZeta.Serialize(alt);
  z.m_ErweiterungWinkel.Serialize(alt);
  alt << std::int32_t{1};
  z.m_KlappeArt.Serialize(alt);
  z.m_ZetaKlappeAuf.Serialize(alt);
  z.m_ZetaKlappeZu.Serialize(alt);
  plat::Archive ein2(alt.Bytes(), "alt.jx1");
  // Has to be set before loading, because Serialize decides by it which fields to expect.
  ein2.SetContentVersion(18);
  CZeta r2;
  // Set to 0 beforehand so that the 1 checked below can only come from loading.
  r2.m_bSchalldDruck = 0;
  r2.Serialize(ein2);
  EXPECT_TRUE(ein2.AtEnd());
  EXPECT_EQ(r2.m_bSchalldDruck, 1);
  EXPECT_TRUE(r2.m_SchalldArt.m_strWert.empty());
  EXPECT_EQ(r2.m_Eintrag[1].m_nTyp, 30);
}

TEST(Zeta, TypedDamperZetaEqualToThePresetBecomesTheProposal) {
  CZeta z(nullptr);
  const double zu = z.m_ZetaKlappeZu.m_dWert;
  // Imitates a user typing the preset itself: the value is unchanged and only the status says user
  // input. The 0.8 below differs from its preset and keeps the user status.
  z.m_ZetaKlappeZu.m_dWert = zu;
  z.m_ZetaKlappeZu.m_nStatus = CWerte::STATUS_BENUTZER;
  EXPECT_EQ(z.fnWechselEingabe(&z.m_ZetaKlappeZu), 1);
  EXPECT_EQ(z.m_ZetaKlappeZu.m_nStatus, CWerte::STATUS_VORSCHLAG);
  z.m_ZetaKlappeAuf.m_dWert = 0.8;
  EXPECT_EQ(z.fnWechselEingabe(&z.m_ZetaKlappeAuf), 1);
  EXPECT_EQ(z.m_ZetaKlappeAuf.m_dWert, 0.8);
  EXPECT_EQ(z.m_ZetaKlappeAuf.m_nStatus, CWerte::STATUS_BENUTZER);
  // A return of 0 means that this input is not one the method handles.
  EXPECT_EQ(z.fnWechselEingabe(&z.m_SchalldZeta), 0);
}
