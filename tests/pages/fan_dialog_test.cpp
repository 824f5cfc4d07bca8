// The flue-gas fan dialog on a working copy of the sample's fan, with the program's fan table
// (manufacturers 601 "Aerolux Zugtechnik GmbH" and 602 "Saugwerk Hentschel KG"), and the dialog
// made by the view's fan command and handed back to the document.
//
// The design point is fixed by hand: 101325 Pa, R = 287 J/(kg·K) and 200 °C give
// ρ = 101325 / 287 / 473.15 = 0.74617 kg/m³; the volume (300 m³/h) and the draught requirement are
// typed values. At 300 m³/h the fans of manufacturer 601 deliver (p(V)·ρ/1.2, worked out by hand):
// RS 160 40.0 Pa, RS 200 76.3 Pa, RS 250 107.6 Pa; MS 125 reaches only 250 m³/h.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "calc/fan.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/fan_takeover.h"
#include "pages/appliance_curves_page.h"
#include "pages/fan_dialog.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr const char* kUngeeignet = "Gewählter Rauchsauger kann nicht eingesetzt werden.";

class SaugerTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    if (rahmen_ != nullptr) rahmen_->Destroy();
    guitest::Verarbeite();
    kopie_.reset();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  // The dialog on a copy of the sample's fan at the design point above; `vorbereiten` runs on the
  // dialog before it is created.
  void Dialog(double pz = 30.0, const std::function<void(CDlgSauger&)>& vorbereiten = {},
              CSaugerTabellen tabellen = CSaugerTabellen::Programm()) {
    CZenthorView* view = OeffneAnsicht(beispiel_, false);
    ASSERT_NE(view, nullptr);
    doc_ = &view->GetDocument();
    kopie_ = std::make_unique<CSauger>();
    *kopie_ = doc_->m_Sauger;
    CSauger& s = *kopie_;
    s.m_dPL = 101325.0;
    s.m_dR = 287.0;
    s.m_T.m_dWert = 200.0;
    s.m_V.m_dWert = 300.0;
    s.m_V.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_PZ.m_dWert = pz;
    s.m_PZ.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_dM = 0.0622;
    s.m_Typ.m_strWert.clear();
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Rauchsauger", wxPoint(0, 0), wxSize(900, 560));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    rahmen_->SetSizer(sizer);
    dlg_ = new CDlgSauger(s, tabellen);
    if (vorbereiten) vorbereiten(*dlg_);
    ASSERT_TRUE(dlg_->Create(rahmen_, {}, doc_));
    sizer->Add(dlg_, 1, wxEXPAND);
    rahmen_->Show();
    rahmen_->Layout();
    guitest::Verarbeite();
  }
  std::string Text(int id) const {
    auto* t = dynamic_cast<wxStaticText*>(dlg_->FindWindow(id));
    return t != nullptr ? t->GetLabel().utf8_string() : std::string("<none>");
  }
  wxColour Farbe(int id) const { return dlg_->FindWindow(id)->GetForegroundColour(); }
  std::vector<std::string> Eintraege(CMyComboBox* c) const {
    std::vector<std::string> e;
    for (int i = 0; i < c->Anzahl(); ++i) e.push_back(c->GetLBText(i));
    return e;
  }
  void WaehleTyp(const std::string& anfang) {
    CMyComboBox* t = dlg_->TypListe();
    const int i = t->Liste().FindString(anfang);
    ASSERT_GE(i, 0) << anfang;
    t->SetCurSel(i);
    dlg_->OnTyp();
  }
  bool Sichtbar(int id) const {
    wxWindow* w = dlg_->FindWindow(id);
    return w != nullptr && w->IsShown();
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorDoc* doc_ = nullptr;
  std::unique_ptr<CSauger> kopie_;
  wxFrame* rahmen_ = nullptr;
  CDlgSauger* dlg_ = nullptr;
};

const wxColour kRot(255, 0, 0);
const wxColour kGruen(0, 128, 0);

TEST_F(SaugerTest, OpensWithTheFanManufacturersAndTheRecommendation) {
  plat::WriteProfileString("Sauger", "Hersteller", "");
  guitest::CMeldungsAntwort meldungen;
  Dialog();
  // Only the fan makers of the manufacturer table, the first one chosen without a setting.
  EXPECT_EQ(Eintraege(dlg_->HerstellerListe()),
            (std::vector<std::string>{"Aerolux Zugtechnik GmbH", "Saugwerk Hentschel KG"}));
  EXPECT_EQ(kopie_->m_nHerstellerNr, 601);
  // The smallest fan that reaches 30 Pa is recommended and chosen; ascending VOLMAX in the list.
  EXPECT_EQ(dlg_->Empfehlung(), "Aerolux RS 160 (Dachsauger)");
  EXPECT_EQ(Text(CDlgSauger::kEmpfehlung), "Aerolux RS 160 (Dachsauger)");
  EXPECT_EQ(Eintraege(dlg_->TypListe()).size(), 6u);
  EXPECT_EQ(kopie_->m_Typ.m_strWert, "Aerolux RS 160 (Dachsauger)");
  EXPECT_DOUBLE_EQ(dlg_->Foerderdruck(), 40.0);
  EXPECT_EQ(Text(CDlgSauger::kFoerderdruck), "40 Pa");
  EXPECT_EQ(Text(CDlgSauger::kVolumenMax), "380 m³/h");
  EXPECT_EQ(Farbe(CDlgSauger::kFoerderdruck), kGruen);
  EXPECT_EQ(Farbe(CDlgSauger::kVolumenMax), kGruen);
  // The chosen maker is remembered for the next opening.
  EXPECT_EQ(plat::GetProfileString("Sauger", "Hersteller", ""), "Aerolux Zugtechnik GmbH");
  EXPECT_TRUE(meldungen.Meldungen().empty());
  // The detail page shows the diagram of a fan chosen from the lists.
  ASSERT_NE(dlg_->Detail(), nullptr);
  EXPECT_TRUE(dlg_->Detail()->DiagrammSichtbar());
  auto* reiter = dynamic_cast<wxNotebook*>(dlg_->FindWindow(1603));
  ASSERT_NE(reiter, nullptr);
  EXPECT_EQ(reiter->GetPageText(0), "Details");
  // No throttle choice offered: both radios and the draught loss are disabled.
  for (int id : {1001, 1002, 1003}) EXPECT_FALSE(dlg_->FindWindow(id)->IsEnabled()) << id;
  // Merging is not allowed here, and the fan may be switched off.
  EXPECT_FALSE(Sichtbar(CDlgSauger::kZusammenfassen));
  EXPECT_TRUE(Sichtbar(CDlgSauger::kDeaktivieren));
}

TEST_F(SaugerTest, UnsuitableFanIsReportedOncePerChoiceButNotWhileOpening) {
  plat::WriteProfileString("Sauger", "Hersteller", "Saug");
  guitest::CMeldungsAntwort meldungen;
  // 200 Pa is more than any fan of maker 602 gives at 300 m³/h: the opening chooses none silently.
  Dialog(200.0);
  EXPECT_EQ(kopie_->m_nHerstellerNr, 602);
  EXPECT_TRUE(meldungen.Meldungen().empty());
  EXPECT_EQ(dlg_->Empfehlung(), "Keinen passenden Rauchsauger gefunden.");
  WaehleTyp("Hentschel ZS 2");
  ASSERT_EQ(meldungen.Meldungen().size(), 1u);
  EXPECT_EQ(meldungen.Meldungen()[0].text, kUngeeignet);
  EXPECT_EQ(Farbe(CDlgSauger::kFoerderdruck), kRot);
  EXPECT_EQ(Farbe(CDlgSauger::kVolumenMax), kGruen);
}

TEST_F(SaugerTest, VolumeAboveTheFansLargestIsRedAndReported) {
  guitest::CMeldungsAntwort meldungen;
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  Dialog(30.0, [](CDlgSauger& d) { d.Kopie().m_V.m_dWert = 400.0; });
  const std::size_t vorher = meldungen.Meldungen().size();
  WaehleTyp("Aerolux RS 160");  // 380 m³/h at most
  ASSERT_EQ(meldungen.Meldungen().size(), vorher + 1);
  EXPECT_EQ(Farbe(CDlgSauger::kVolumenMax), kRot);
  WaehleTyp("Aerolux RS 200");  // 680 m³/h, 76.3 Pa at 300 m³/h, less at 400
  EXPECT_EQ(meldungen.Meldungen().size(), vorher + 1);
  EXPECT_EQ(Farbe(CDlgSauger::kVolumenMax), kGruen);
  EXPECT_EQ(Farbe(CDlgSauger::kFoerderdruck), kGruen);
  EXPECT_EQ(kopie_->m_VMax.m_dWert, 680.0);
}

TEST_F(SaugerTest, MergeBoxDoublesAndHalvesTheFlows) {
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  Dialog(30.0, [](CDlgSauger& d) { d.m_bZusammenfassenErlaubt = true; });
  ASSERT_TRUE(Sichtbar(CDlgSauger::kZusammenfassen));
  const double m = kopie_->m_dM, v = kopie_->m_V.m_dWert;
  guitest::CMeldungsAntwort meldungen;
  dlg_->OnZusammenfassen(true);
  EXPECT_DOUBLE_EQ(kopie_->m_dM, 2 * m);
  EXPECT_DOUBLE_EQ(kopie_->m_V.m_dWert, 2 * v);
  // 600 m³/h: the chosen RS 160 (380 m³/h) no longer reaches it and is reported; the
  // recommendation moves up.
  ASSERT_EQ(meldungen.Meldungen().size(), 1u);
  EXPECT_EQ(meldungen.Meldungen()[0].text, kUngeeignet);
  EXPECT_EQ(dlg_->Empfehlung(), "Aerolux RS 200 (Dachsauger)");
  dlg_->OnZusammenfassen(false);
  EXPECT_DOUBLE_EQ(kopie_->m_dM, m);
  EXPECT_DOUBLE_EQ(kopie_->m_V.m_dWert, v);
}

TEST_F(SaugerTest, F6TakesManufacturerAndTypeIntoFreeInputAndBack) {
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  Dialog();
  ASSERT_TRUE(dlg_->Detail()->DiagrammSichtbar());
  ASSERT_TRUE(dlg_->EingabeWechsel(1215));
  EXPECT_EQ(kopie_->m_bHerstellerEingabe, 0);
  EXPECT_EQ(kopie_->m_bTypEingabe, 0);
  EXPECT_EQ(kopie_->m_nHerstellerNr, -1);
  EXPECT_FALSE(dlg_->HerstellerListe()->IsShown());
  EXPECT_FALSE(dlg_->TypListe()->IsShown());
  EXPECT_FALSE(dlg_->Detail()->DiagrammSichtbar());
  // The type back to its list brings the manufacturer's list back and searches again.
  ASSERT_TRUE(dlg_->EingabeWechsel(1216));
  EXPECT_EQ(kopie_->m_bHerstellerEingabe, 1);
  EXPECT_EQ(kopie_->m_bTypEingabe, 1);
  EXPECT_TRUE(dlg_->HerstellerListe()->IsShown());
  EXPECT_TRUE(dlg_->TypListe()->IsShown());
  EXPECT_EQ(kopie_->m_nHerstellerNr, 601);
  EXPECT_TRUE(dlg_->Detail()->DiagrammSichtbar());
  EXPECT_FALSE(dlg_->EingabeWechsel(1006));
}

TEST_F(SaugerTest, WithoutManufacturersBothFieldsAreTyped) {
  Dialog(30.0, {}, CSaugerTabellen{});
  EXPECT_EQ(dlg_->HerstellerListe()->Anzahl(), 0);
  EXPECT_EQ(kopie_->m_bHerstellerEingabe, 0);
  EXPECT_EQ(kopie_->m_bTypEingabe, 0);
  EXPECT_FALSE(dlg_->HerstellerListe()->IsShown());
  EXPECT_FALSE(dlg_->TypListe()->IsShown());
  EXPECT_FALSE(dlg_->Detail()->DiagrammSichtbar());
}

TEST_F(SaugerTest, ThrottleChoiceEnablesTheDraughtLoss) {
  Dialog(30.0, [](CDlgSauger& d) { d.Kopie().m_Klappe.m_nWert = 0; });
  auto* verlust = dlg_->FindWindow(1003);
  EXPECT_TRUE(dlg_->FindWindow(1001)->IsEnabled());
  EXPECT_FALSE(verlust->IsEnabled());
  dlg_->OnKlappe(1);
  EXPECT_EQ(kopie_->m_Klappe.m_nWert, 1);
  EXPECT_TRUE(verlust->IsEnabled());
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dlg_->FindWindow(1002))->GetValue());
  dlg_->OnKlappe(0);
  EXPECT_FALSE(verlust->IsEnabled());
}

TEST_F(SaugerTest, FaultyInputsKeepTheDialogUnlessDeactivated) {
  Dialog();
  // The owner counts the close messages.
  auto* besitzer = new wxFrame(nullptr, wxID_ANY, "Besitzer");
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> schliessen;
  BindeNachricht(*besitzer, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                 [&schliessen](std::uintptr_t e, std::intptr_t c) -> std::intptr_t {
                   schliessen.emplace_back(e, c);
                   return 0;
                 });
  dlg_->SetOwner(besitzer);
  kopie_->m_V.m_dWert = 0.0;  // below 1 m³/h
  dlg_->UpdateData(0);
  dlg_->SaveAndEnd();
  guitest::Verarbeite();
  EXPECT_TRUE(schliessen.empty());
  EXPECT_EQ(kopie_->m_nEingabeStatus, 2);
  dlg_->Deaktivieren();
  guitest::Verarbeite();
  ASSERT_EQ(schliessen.size(), 1u);
  EXPECT_EQ(schliessen[0].second, CDlgSauger::kVorlage);
  // Cancel reports 2.
  dlg_->OnCancel();
  guitest::Verarbeite();
  ASSERT_EQ(schliessen.size(), 2u);
  EXPECT_EQ(schliessen[1].first, 2u);
  dlg_->SetOwner(nullptr);
  besitzer->Destroy();
}

TEST_F(SaugerTest, MultipleOccupancyWithFanOptionHidesDeactivate) {
  Dialog(30.0, [](CDlgSauger& d) { d.m_bMehrfachMitSauger = true; });
  EXPECT_FALSE(Sichtbar(CDlgSauger::kDeaktivieren));
}

// The document's take-over of the dialog's copy.
TEST_F(SaugerTest, TakeOverByResult) {
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  CZenthorDoc& doc = view->GetDocument();
  CSauger kopie;
  kopie = doc.m_Sauger;
  kopie.m_Typ.m_strWert = "Aerolux RS 200 (Dachsauger)";
  // A fan the calculation designs (flag 0): taken over, the document stays as calculated as it was.
  kopie.m_bAktiv = 0;
  doc.m_bBerechnet = 1;
  EXPECT_EQ(UebernehmeSauger(doc, kopie, 1), 0);
  EXPECT_EQ(doc.m_Sauger.m_Typ.m_strWert, "Aerolux RS 200 (Dachsauger)");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_bBerechnet, 1);
  // The same on a document without results: it stays without them.
  kopie.m_Typ.m_strWert = "Aerolux RS 250 (Dachsauger)";
  doc.m_bBerechnet = 0;
  doc.SetBerechnet(0);
  EXPECT_EQ(UebernehmeSauger(doc, kopie, 1), 0);
  EXPECT_EQ(doc.m_Sauger.m_Typ.m_strWert, "Aerolux RS 250 (Dachsauger)");
  EXPECT_EQ(doc.m_bBerechnet, 0);
  EXPECT_EQ(doc.GetBerechnet(), 0);
  // A fan in the calculation: the document is calculated anew with a new fan.
  kopie.m_bAktiv = 1;
  EXPECT_EQ(UebernehmeSauger(doc, kopie, 1), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(doc.m_bBerechnet, 0);
  EXPECT_TRUE(doc.m_Sauger.m_Typ.m_strWert.empty());
  EXPECT_EQ(doc.m_Sauger.m_nEingabeStatus, 0);
  // Cancelled with a fan never completed: it enters the calculation, which runs.
  doc.m_Sauger.m_bAktiv = 0;
  EXPECT_EQ(UebernehmeSauger(doc, kopie, 2), qkcmd::ID_BERECHNEN);
  EXPECT_EQ(doc.m_Sauger.m_bAktiv, 1);
  // Cancelled with a completed fan: nothing.
  doc.m_Sauger.m_nEingabeStatus = 1;
  doc.m_Sauger.m_bAktiv = 0;
  EXPECT_EQ(UebernehmeSauger(doc, kopie, 2), 0);
  EXPECT_EQ(doc.m_Sauger.m_bAktiv, 0);
}

// The view's fan command makes the dialog beside it; its OK hands the copy to the document.
TEST_F(SaugerTest, ViewCommandOpensTheDialogAndTakesItsFanOver) {
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  CZenthorDoc& doc = view->GetDocument();
  ASSERT_TRUE(view->Steuerung().IstAktiv(qkcmd::ID_SAUGER).value_or(false));
  view->Steuerung().OeffneModulDialog(qkcmd::ID_SAUGER);
  guitest::Verarbeite();
  ASSERT_NE(view->Steuerung().ModulDialog(), nullptr);
  CDlgSauger* seite = nullptr;
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxDialog*>(w); d != nullptr && d->GetTitle() == "Rauchsauger" && d->IsShown())
      for (wxWindow* k : d->GetChildren())
        if (auto* s = dynamic_cast<CDlgSauger*>(k)) seite = s;
  ASSERT_NE(seite, nullptr);
  EXPECT_EQ(seite->Owner(), view);
  // A valid design point, then a fan chosen from the list.
  CSauger& k = seite->Kopie();
  k.m_T.m_dWert = 200.0;
  k.m_V.m_dWert = 300.0;
  k.m_PZ.m_dWert = 30.0;
  k.m_DpKlappe.m_dWert = 25.0;
  k.m_bAktiv = 0;
  seite->UpdateData(0);
  const int i = seite->TypListe()->Liste().FindString("Aerolux RS 250");
  ASSERT_GE(i, 0);
  seite->TypListe()->SetCurSel(i);
  seite->OnTyp();
  seite->SaveAndEnd();
  ASSERT_TRUE(guitest::WarteBis([&] { return view->Steuerung().ModulDialog() == nullptr; }));
  EXPECT_EQ(doc.m_Sauger.m_nHerstellerNr, 601);
  EXPECT_EQ(doc.m_Sauger.m_Typ.m_strWert, "Aerolux RS 250 (Dachsauger)");
  EXPECT_EQ(doc.m_Sauger.m_VMax.m_dWert, 1200.0);
  EXPECT_EQ(doc.m_Sauger.m_nEingabeStatus, 1);
}

// --- pictures ---------------------------------------------------------------------------------------

class ScreenshotSauger : public SaugerTest {};

TEST_F(ScreenshotSauger, FanDialogAndDetails) {
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  Dialog(30.0, [](CDlgSauger& d) {
    d.Kopie().m_Klappe.m_nWert = 0;
    d.m_bZusammenfassenErlaubt = true;
  });
  rahmen_->SetClientSize(dlg_->GetBestSize());
  rahmen_->Layout();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "fan_dialog").empty());
}

TEST_F(SaugerTest, KleinerBildschirmSauger) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  plat::WriteProfileString("Sauger", "Hersteller", "Aerolux");
  Dialog();
  rahmen_->SetClientSize(dlg_->GetBestSize());
  guitest::Verarbeite();
  const wxRect r = rahmen_->GetScreenRect();
  EXPECT_LE(r.GetRight(), schirm.GetRight());
  EXPECT_LE(r.GetBottom(), schirm.GetBottom());
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "fan_dialog_800x600").empty());
}

}  // namespace
