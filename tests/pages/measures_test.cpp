// The measure catalogues on the samples: the single occupancy's twelve toggles, the multiple
// occupancy's sheet with "&Lösung", its pressure page's sketch and chosen heat generator, pages
// without measures, what accepting and cancelling do to the document, and the pictures.
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/statbox.h>

#include <filesystem>
#include <memory>

#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/dlg_massnahme_e.h"
#include "pages/sht_massnahme_mf.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

class MassnahmenTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZenthorDoc* Mehrfach() {
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    CZenthorView* view = OeffneAnsicht(pfad, false);
    if (view == nullptr) return nullptr;
    CZenthorDoc& doc = view->GetDocument();
    // Measures as a failed run offers them: the general ones and those of every heat generator.
    doc.m_pOptiM = std::make_unique<COpti_M>();
    doc.m_pOptiM->m_nDruck[COpti_M::D_SANA] = COpti::ANGEBOTEN;
    doc.m_pOptiM->m_nDruck[COpti_M::D_OPTIM] = COpti::ANGEBOTEN;
    doc.m_pOptiM->m_Aklap.Fuelle(COpti::ANGEBOTEN);
    doc.m_pOptiM->m_nTemp[COpti_M::T_VERBISO] = COpti::ANGEBOTEN;
    doc.SetModifiedFlag(false);
    return &doc;
  }
  CZenthorDoc* Einzel() {
    CZenthorView* view = OeffneAnsicht(beispiel_, false);
    if (view == nullptr) return nullptr;
    CZenthorDoc& doc = view->GetDocument();
    doc.m_pOptiE = std::make_unique<COpti_E>();
    for (int m : {COpti_E::OPTIM, COpti_E::SANA_DRUCK, COpti_E::KOND, COpti_E::SANA_TEMP, COpti_E::VERBISO})
      doc.m_pOptiE->m_nMassnahme[m] = COpti::ANGEBOTEN;
    doc.SetModifiedFlag(false);
    return &doc;
  }
  std::unique_ptr<CRechenfenster> fenster_;
};

// The centre of the sketch rectangle of heat generator (belegung, platz), as last drawn.
wxPoint Mitte(const CAufBauE& a, int belegung, int platz) {
  CSkizzenRechteck r;
  if (!a.GetElementRect(belegung, platz, r)) return wxPoint(-1, -1);
  return wxPoint((r.m_nLinks + r.m_nRechts) / 2, (r.m_nOben + r.m_nUnten) / 2);
}

}  // namespace

// Unavailable measures are disabled, offered ones released; the two "Sanierung durchführen"
// toggles choose different measures.
TEST_F(MassnahmenTest, SingleCatalogueBindsItsTwelveToggles) {
  CZenthorDoc* doc = Einzel();
  ASSERT_NE(doc, nullptr);
  CDlgMassnahmeE dlg(app_->MainFrame(), *doc->m_pOptiE);
  ASSERT_TRUE(dlg.Geladen());
  for (const auto& k : pages::MassnahmenEinzel()) {
    CQUARNBitmapButton* b = dlg.Knopf(k.id);
    ASSERT_NE(b, nullptr) << k.id;
    EXPECT_EQ(b->IsEnabled(), doc->m_pOptiE->m_nMassnahme[k.massnahme] != COpti::NICHT) << k.text;
    EXPECT_FALSE(b->Pressed()) << k.text;
  }
  dlg.Knopf(1494)->Toggle();
  EXPECT_EQ(dlg.Opti().m_nMassnahme[COpti_E::SANA_TEMP], COpti::GEWAEHLT);
  EXPECT_EQ(dlg.Opti().m_nMassnahme[COpti_E::SANA_DRUCK], COpti::ANGEBOTEN);
  dlg.Knopf(1483)->Toggle();
  EXPECT_EQ(dlg.Opti().m_nMassnahme[COpti_E::SANA_DRUCK], COpti::GEWAEHLT);
  EXPECT_EQ(doc->m_pOptiE->m_nMassnahme[COpti_E::SANA_DRUCK], COpti::ANGEBOTEN) << "a copy until accepted";
  auto* ok = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->GetLabel().utf8_string(), "&Lösung");
}

// Cancel applies nothing; "&Lösung" with the condensation heat chosen takes it over, marks the
// document modified and not calculated, remembers the choice and answers the calculation.
TEST_F(MassnahmenTest, SingleAcceptAndCancel) {
  CZenthorDoc* doc = Einzel();
  ASSERT_NE(doc, nullptr);
  plat::WriteProfileInt("Kondensation", "Kondensat", 0);
  bool annehmen = false;
  guitest::CDialogAntwort antwort([&](wxDialog& d) -> int {
    auto* dlg = dynamic_cast<CDlgMassnahmeE*>(&d);
    if (dlg == nullptr) return wxID_CANCEL;
    dlg->Knopf(1491)->Toggle();
    return annehmen ? wxID_OK : wxID_CANCEL;
  });
  auto* ansicht = CZenthorView::AnsichtVon(doc);
  EXPECT_EQ(ZeigeMassnahmen(ansicht, *doc), 0);
  EXPECT_EQ(doc->m_pOptiE->m_nMassnahme[COpti_E::KOND], COpti::ANGEBOTEN);
  EXPECT_FALSE(doc->IsModified());
  annehmen = true;
  EXPECT_EQ(ZeigeMassnahmen(ansicht, *doc), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(doc->m_pOptiE->m_nMassnahme[COpti_E::KOND], COpti::GEWAEHLT);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetBerechnet(), 0);
  EXPECT_EQ(plat::GetProfileInt("Kondensation", "Kondensat", 0), 1);
}

// The sheet: its OK reads "&Lösung" and its help is 239; the sketch's click on a heat generator
// chooses it (title, highlight), a click beside every one changes nothing; "AKLAP_" for the first,
// then another chosen and given it too, then accepted: both stored.
TEST_F(MassnahmenTest, SheetSketchChoiceAndAccept) {
  CZenthorDoc* doc = Mehrfach();
  ASSERT_NE(doc, nullptr);
  ASSERT_GE(doc->m_arrWaerme.GetSize(), 2);
  // The page starts on heat generator 1.1; the second is any other of the sample.
  const CWaerme* anderer = nullptr;
  for (int i = 0; i < doc->m_arrWaerme.GetSize() && anderer == nullptr; ++i)
    if (doc->m_arrWaerme[i]->m_nBelegung != 1 || doc->m_arrWaerme[i]->m_nPosition != 1) anderer = doc->m_arrWaerme[i];
  ASSERT_NE(anderer, nullptr);
  const CWaerme& w2 = *anderer;
  int geprueft = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) -> int {
    auto* sheet = dynamic_cast<CShtMassnahme_MF*>(&d);
    if (sheet == nullptr) return wxID_CANCEL;
    ++geprueft;
    auto* ok = dynamic_cast<wxButton*>(sheet->FindWindow(wxID_OK));
    EXPECT_NE(ok, nullptr);
    if (ok != nullptr) {
      EXPECT_EQ(ok->GetLabel().utf8_string(), "&Lösung");
    }
    EXPECT_EQ(sheet->m_nHelpContext, 239);
    sheet->Show();
    guitest::Verarbeite();
    CPgeMsn_P& p = sheet->DruckSeite();
    EXPECT_GT(p.Skizze()->Zeichnungen(), 0);
    EXPECT_EQ(p.Auswahl().Belegung(), 1);
    EXPECT_EQ(p.Auswahl().Platz(), 1);
    EXPECT_FALSE(p.KlickInSkizze(wxPoint(0, 0))) << "beside every heat generator";
    EXPECT_EQ(p.Auswahl().Platz(), 1);
    CQUARNBitmapButton* klappe = p.FeuerstaettenKnopf(1494);
    EXPECT_NE(klappe, nullptr);
    if (klappe == nullptr) return wxID_CANCEL;
    klappe->Toggle();
    EXPECT_TRUE(p.KlickInSkizze(Mitte(doc->m_AufBau, w2.m_nBelegung, w2.m_nPosition)));
    EXPECT_EQ(p.Auswahl().Belegung(), w2.m_nBelegung);
    EXPECT_EQ(p.Auswahl().Platz(), w2.m_nPosition);
    EXPECT_FALSE(klappe->Pressed()) << "the second heat generator's own damper";
    auto* titel = dynamic_cast<wxStaticBox*>(p.FindWindow(1311));
    EXPECT_NE(titel, nullptr);
    if (titel != nullptr) {
      EXPECT_EQ(titel->GetLabel().utf8_string(), "feuerstättenpezifische Maßnahmen (" + std::to_string(w2.m_nBelegung) +
                                                     "." + std::to_string(w2.m_nPosition) + ")");
    }
    guitest::Verarbeite();
    EXPECT_EQ(p.Skizze()->Markiert().m_nBelegung, w2.m_nBelegung);
    EXPECT_EQ(p.Skizze()->Markiert().m_nPlatz, w2.m_nPosition);
    klappe->Toggle();
    sheet->Hide();
    return wxID_OK;
  });
  EXPECT_EQ(ZeigeMassnahmen(CZenthorView::AnsichtVon(doc), *doc), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(geprueft, 1);
  EXPECT_EQ(doc->m_pOptiM->m_Aklap.Get(0, 0), COpti::GEWAEHLT);
  EXPECT_EQ(doc->m_pOptiM->m_Aklap.Get(w2.m_nBelegung - 1, w2.m_nPosition - 1), COpti::GEWAEHLT);
  EXPECT_TRUE(doc->IsModified());
}

// A page whose measures are all unavailable shows only disabled toggles; accepting the sheet
// unchanged leaves the document alone.
TEST_F(MassnahmenTest, PagesWithoutMeasuresAndUnchangedAccept) {
  CZenthorDoc* doc = Mehrfach();
  ASSERT_NE(doc, nullptr);
  CShtMassnahme_MF sheet(app_->MainFrame(), *doc->m_pOptiM, &doc->m_AufBau);
  ASSERT_TRUE(pages::NichtsAngeboten(sheet.Opti(), pages::MsnSeite::Geschwindigkeit));
  for (const auto& k : pages::MassnahmenMehrfach(pages::MsnSeite::Geschwindigkeit)) {
    CQUARNBitmapButton* b = sheet.GeschwindigkeitSeite().Knopf(k.id);
    ASSERT_NE(b, nullptr) << k.id;
    EXPECT_FALSE(b->IsEnabled()) << k.text;
  }
  CQUARNBitmapButton* verbiso = sheet.TemperaturSeite().Knopf(1488);
  ASSERT_NE(verbiso, nullptr);
  EXPECT_TRUE(verbiso->IsEnabled());
  EXPECT_FALSE(sheet.TemperaturSeite().Knopf(1486)->IsEnabled());
  sheet.Uebernimm();
  EXPECT_EQ(pages::UebernimmMassnahmen(*doc, sheet.Opti()), 0);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(MassnahmenTest, Screenshot) {
  CZenthorDoc* einzel = Einzel();
  ASSERT_NE(einzel, nullptr);
  {
    CDlgMassnahmeE dlg(app_->MainFrame(), *einzel->m_pOptiE);
    ASSERT_TRUE(dlg.Geladen());
    dlg.Knopf(1491)->Toggle();
    dlg.Show();
    guitest::Verarbeite();
    EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_measures_single").empty());
    dlg.Hide();
  }
  CZenthorDoc* doc = Mehrfach();
  ASSERT_NE(doc, nullptr);
  CShtMassnahme_MF sheet(app_->MainFrame(), *doc->m_pOptiM, &doc->m_AufBau);
  sheet.Show();
  const char* namen[] = {"sheet_measures_pressure", "sheet_measures_temperature", "sheet_measures_velocity"};
  for (std::size_t i = 0; i < 3; ++i) {
    sheet.GetBookCtrl()->SetSelection(i);
    guitest::Verarbeite();
    EXPECT_FALSE(guitest::Bildschirmfoto(sheet, namen[i]).empty()) << namen[i];
  }
  sheet.Hide();
}

TEST_F(MassnahmenTest, KleinerBildschirm) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CZenthorDoc* einzel = Einzel();
  ASSERT_NE(einzel, nullptr);
  CDlgMassnahmeE dlg(app_->MainFrame(), *einzel->m_pOptiE);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_LE(dlg.GetSize().x, schirm.width);
  EXPECT_LE(dlg.GetSize().y, schirm.height);
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_measures_single_800x600").empty());
  dlg.Hide();
  CZenthorDoc* doc = Mehrfach();
  ASSERT_NE(doc, nullptr);
  CShtMassnahme_MF sheet(app_->MainFrame(), *doc->m_pOptiM, &doc->m_AufBau);
  EXPECT_LE(sheet.GetSize().x, schirm.width);
  EXPECT_LE(sheet.GetSize().y, schirm.height);
  sheet.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(sheet, "sheet_measures_pressure_800x600").empty());
  sheet.Hide();
}
