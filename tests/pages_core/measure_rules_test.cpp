// The measure catalogues without windows: the toggles' tables, the pressure page's chosen heat
// generator with its four measures, the highlight in its sketch, and what accepting does to the
// document.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/core/measure_rules.h"
#include "platform/profile/profile.h"
#include "tests/calc/calc_test_support.h"
#include "tests/support/recording_canvas.h"

namespace {

using pages::MsnSeite;
namespace rep = plat::report;

// Every page binds each control once and each measure once; the single catalogue's two
// "Sanierung durchführen" toggles are different measures.
TEST(Massnahmen, TablesBindEachControlAndMeasureOnce) {
  auto pruefe = [](const std::vector<pages::CMassnahmeKnopf>& knoepfe, const char* name) {
    std::set<int> ids, massnahmen;
    for (const auto& k : knoepfe) {
      EXPECT_TRUE(ids.insert(k.id).second) << name << " control " << k.id;
      EXPECT_TRUE(massnahmen.insert(k.massnahme).second) << name << " measure " << k.massnahme;
    }
  };
  pruefe(pages::MassnahmenEinzel(), "single");
  EXPECT_EQ(pages::MassnahmenEinzel().size(), static_cast<std::size_t>(COpti_E::ANZAHL));
  std::vector<int> sanierung;
  for (const auto& k : pages::MassnahmenEinzel())
    if (std::string(k.text) == "Sanierung durchführen") sanierung.push_back(k.massnahme);
  EXPECT_EQ(sanierung, (std::vector<int>{COpti_E::SANA_DRUCK, COpti_E::SANA_TEMP}));
  // The pressure page's general and per-generator toggles share the page.
  std::vector<pages::CMassnahmeKnopf> druck = pages::MassnahmenMehrfach(MsnSeite::Druck);
  std::set<int> druckIds;
  for (const auto& k : druck) druckIds.insert(k.id);
  for (const auto& k : pages::MassnahmenJeFeuerstaette()) EXPECT_TRUE(druckIds.insert(k.id).second) << k.id;
  pruefe(pages::MassnahmenMehrfach(MsnSeite::Temperatur), "temperature");
  pruefe(pages::MassnahmenMehrfach(MsnSeite::Geschwindigkeit), "velocity");
  EXPECT_EQ(pages::MassnahmenMehrfach(MsnSeite::Druck).size(), static_cast<std::size_t>(COpti_M::D_ANZAHL));
  EXPECT_EQ(pages::MassnahmenMehrfach(MsnSeite::Temperatur).size(), static_cast<std::size_t>(COpti_M::T_ANZAHL));
  EXPECT_EQ(pages::MassnahmenMehrfach(MsnSeite::Geschwindigkeit).size(), static_cast<std::size_t>(COpti_M::W_ANZAHL));
}

// "AKLAP_" chosen for 1.1, then 1.2 selected and its flue-gas insulation chosen, then accepted: both
// heat generators keep their choice, and the copies follow the selection.
TEST(Massnahmen, ChosenGeneratorsMeasuresReachTheMatrices) {
  COpti_M opti;
  opti.m_Aklap.Fuelle(COpti::ANGEBOTEN);
  opti.m_Verbiso.Fuelle(COpti::ANGEBOTEN);
  opti.m_Vhoeh.Set(0, 1, COpti::GEWAEHLT);  // 1.2 comes with a chosen height
  pages::CDruckAuswahl auswahl(opti);
  EXPECT_EQ(auswahl.Belegung(), 1);
  EXPECT_EQ(auswahl.Platz(), 1);
  EXPECT_EQ(auswahl.werte[0], COpti::ANGEBOTEN);
  EXPECT_EQ(auswahl.werte[2], COpti::NICHT);
  auswahl.werte[0] = COpti::GEWAEHLT;
  EXPECT_EQ(opti.m_Aklap.Get(0, 0), COpti::ANGEBOTEN) << "only a copy until another is chosen";
  auswahl.Waehle(1, 2);
  EXPECT_EQ(opti.m_Aklap.Get(0, 0), COpti::GEWAEHLT);
  EXPECT_EQ(auswahl.werte[0], COpti::ANGEBOTEN);
  EXPECT_EQ(auswahl.werte[3], COpti::GEWAEHLT);
  auswahl.werte[1] = COpti::GEWAEHLT;
  auswahl.werte[3] = COpti::ANGEBOTEN;
  auswahl.Schreibe();
  EXPECT_EQ(opti.m_Aklap.Get(0, 0), COpti::GEWAEHLT);
  EXPECT_EQ(opti.m_Aklap.Get(0, 1), COpti::ANGEBOTEN);
  EXPECT_EQ(opti.m_Verbiso.Get(0, 1), COpti::GEWAEHLT);
  EXPECT_EQ(opti.m_Vhoeh.Get(0, 1), COpti::ANGEBOTEN);
  EXPECT_EQ(opti.m_Verbiso.Get(0, 0), COpti::ANGEBOTEN);
}

TEST(Massnahmen, APageOfOnlyUnavailableMeasuresOffersNothing) {
  COpti_M opti;
  for (MsnSeite s : {MsnSeite::Druck, MsnSeite::Temperatur, MsnSeite::Geschwindigkeit})
    EXPECT_TRUE(pages::NichtsAngeboten(opti, s));
  opti.m_Vqueran.Set(1, 0, COpti::ANGEBOTEN);  // a per-generator measure counts on the pressure page
  EXPECT_FALSE(pages::NichtsAngeboten(opti, MsnSeite::Druck));
  opti.m_nGeschw[COpti_M::W_SAUGER] = COpti::ANGEBOTEN;
  EXPECT_FALSE(pages::NichtsAngeboten(opti, MsnSeite::Geschwindigkeit));
  EXPECT_TRUE(pages::NichtsAngeboten(opti, MsnSeite::Temperatur));
}

// The chosen heat generator is filled red, then hatched with a black diagonal cross over the same
// rectangle, which is the one the hit test finds there.
TEST(Massnahmen, SketchHighlightsTheChosenGenerator) {
  CAufBauE a;
  if (a.GetBelegAnzahl() < 2) a.SetzeAnzahlen(2, 5);
  a.m_Belegungen.m_nWert = 2;
  a.m_AnzWaerme[0].m_nWert = 2;
  a.m_AnzWaerme[1].m_nWert = 1;
  qktest::RecordingCanvas c;
  const CSkizzenRechteck r = pages::DrawMassnahmeSkizze(a, c, 300, 260, 1, 2);
  ASSERT_GT(r.m_nRechts, r.m_nLinks);
  std::vector<const qktest::Aufruf*> markierung;
  for (const qktest::Aufruf* x : c.Alle(qktest::Aufruf::Art::Rectangle))
    if (x->rect.left == r.m_nLinks && x->rect.top == r.m_nOben && x->rect.right == r.m_nRechts &&
        x->rect.bottom == r.m_nUnten && !x->brush.hollow)
      markierung.push_back(x);
  // The heat generator's own box comes first; the highlight is drawn over it, last of all.
  ASSERT_GE(markierung.size(), 2u);
  const qktest::Aufruf* rot = markierung[markierung.size() - 2];
  const qktest::Aufruf* kreuz = markierung.back();
  EXPECT_EQ(rot->brush.colour, (rep::Colour{255, 0, 0, 255}));
  EXPECT_EQ(rot->brush.hatch, rep::Hatch::None);
  EXPECT_EQ(kreuz->brush.colour, (rep::Colour{0, 0, 0, 255}));
  EXPECT_EQ(kreuz->brush.hatch, rep::Hatch::DiagCross);
  EXPECT_EQ(kreuz, &c.aufrufe.back());
  int belegung = 0, platz = 0;
  ASSERT_TRUE(a.TrefferElement((r.m_nLinks + r.m_nRechts) / 2, (r.m_nOben + r.m_nUnten) / 2, belegung, platz));
  EXPECT_EQ(belegung, 1);
  EXPECT_EQ(platz, 2);
  // A heat generator that is not in the structure is not highlighted.
  qktest::RecordingCanvas leer;
  const CSkizzenRechteck keins = pages::DrawMassnahmeSkizze(a, leer, 300, 260, 2, 4);
  EXPECT_EQ(keins.m_nRechts, 0);
}

// Accepting: an unchanged copy leaves the document alone; a changed one is taken over, the document
// is no longer calculated but modified, and the next command is the optimisation when the cross-section
// is to be optimised, else the calculation. The condensation heat is remembered for the next runs.
TEST(Massnahmen, AcceptingTakesTheChoiceOver) {
  testsupport::ProfilScope profil{"[Kondensation]\nKondensat=0\n"};
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  doc.m_pOptiE = std::make_unique<COpti_E>();
  doc.m_pOptiE->m_nMassnahme[COpti_E::OPTIM] = COpti::ANGEBOTEN;
  doc.m_pOptiE->m_nMassnahme[COpti_E::KOND] = COpti::ANGEBOTEN;
  doc.m_bBerechnet = 1;
  doc.SetBerechnet(1);
  doc.SetModifiedFlag(false);
  COpti_E kopie(*doc.m_pOptiE);
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, kopie), 0);
  EXPECT_EQ(doc.m_bBerechnet, 1);
  EXPECT_FALSE(doc.IsModified());

  kopie.m_nMassnahme[COpti_E::KOND] = COpti::GEWAEHLT;
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, kopie), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(doc.m_pOptiE->m_nMassnahme[COpti_E::KOND], COpti::GEWAEHLT);
  EXPECT_EQ(doc.m_bBerechnet, 0);
  EXPECT_EQ(doc.GetBerechnet(), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(plat::GetProfileInt("Kondensation", "Kondensat", 0), 1);

  kopie.m_nMassnahme[COpti_E::OPTIM] = COpti::GEWAEHLT;
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, kopie), qkcmd::ID_OPTIMIEREN);

  doc.m_pOptiM = std::make_unique<COpti_M>();
  COpti_M m(*doc.m_pOptiM);
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, m), 0);
  m.m_nGeschw[COpti_M::W_OPTIM] = COpti::GEWAEHLT;
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, m), qkcmd::ID_OPTIMIEREN);
  m.m_nGeschw[COpti_M::W_OPTIM] = COpti::ANGEBOTEN;
  m.m_Aklap.Set(0, 0, COpti::GEWAEHLT);
  EXPECT_EQ(pages::UebernimmMassnahmen(doc, m), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(doc.m_pOptiM->m_Aklap.Get(0, 0), COpti::GEWAEHLT);
}

}  // namespace
