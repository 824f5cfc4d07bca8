// The main view's result windows on the bundled samples: the cross-section table after an
// optimisation of the single and of the multiple occupancy (rows, colours, the chosen row, taking a
// row over, keeping it or going back), the result information with its commands, the floating
// windows following the active window, and the balloon held back while a module dialog is open.
#include <gtest/gtest.h>
#include <wx/mdi.h>
#include <wx/stattext.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/module.h"
#include "calc/results.h"
#include "document/calc_document.h"
#include "document/run_progress.h"
#include "exchange/exchange_modes.h"
#include "foundation/quarn_base.h"
#include "platform/profile/profile.h"
#include "shell/core/cross_section_table.h"
#include "shell/core/navigator_drawing.h"
#include "shell/core/result_pane_page.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_view.h"
#include "shell/ui/result_pane.h"
#include "shell/ui/result_windows.h"
#include "shell/ui/splitter_frame.h"
#include "shell/ui/status_window.h"
#include "shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

using namespace hauptansicht;

// A loaded machine may take a while to paint; the wait ends as soon as the picture is there.
constexpr std::chrono::milliseconds kFrist{20000};

class AnsichtErgebnis : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    AustauschModus() = CAustauschModus();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    mehrfach_ = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", mehrfach_);
    plat::WriteProfileInt("Global", "MaxIteration", 50);
    plat::WriteProfileInt("Global", "Info", 1);
  }
  void TearDown() override {
    AustauschModus() = CAustauschModus();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }

  CZenthorView* Oeffne(const std::string& pfad) { return OeffneAnsicht(pfad, false); }
  // A chimney far too wide fails its proofs (the measures text says what to do); the document is
  // changed and no longer calculated.
  static void ZuWeit(CZenthorDoc& doc) {
    for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i)
      doc.m_arrSchorn[i]->SetzeInnenquerschnitt(QFORM_RUND, 0.5, 0, 0);
    doc.SetModifiedFlag(true);
  }
  // A document command as the menu gives it: to the document window, which routes it.
  void Befehl(CZenthorView& v, int befehl) {
    wxCommandEvent e(wxEVT_MENU, WxCommandId(befehl));
    v.GetParent()->GetParent()->ProcessWindowEvent(e);
    guitest::Verarbeite();
  }
  bool Aktiv(CZenthorView& v, int befehl, bool* haken = nullptr) {
    wxUpdateUIEvent e(WxCommandId(befehl));
    v.OnUpdateBefehl(e);
    if (haken != nullptr) *haken = e.GetChecked();
    return e.GetEnabled();
  }
  // The cross-section optimisation of a single occupancy; the question about differing sections
  // is answered yes.
  void Optimiere(CZenthorView& v) {
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung&) { return IDYES; });
    Befehl(v, ID_OPTIMIEREN);
  }
  // The series of a multiple occupancy: it starts from `d` and, after `anzahl` cross-sections,
  // is stopped as the user does in its window.
  void OptimiereMehrfach(CZenthorView& v, double d, int anzahl) {
    CBerechnungsOberflaeche o = GetBerechnungsOberflaeche();
    o.waehleQuerschnitt = [d](double, int, int, double& dd, double& a, double& b) {
      dd = d;
      a = b = 0;
      return true;
    };
    CBerechnungsOberflaeche vorher = SetBerechnungsOberflaeche(o);
    int gesehen = 0;
    auto pumpe = CModul::SetNachrichtenPumpe(nullptr);
    CModul::SetNachrichtenPumpe([&] {
      if (CDlgBStatusMF* f = GetAktivesStatusFenster(); f != nullptr && f->IstWartend()) {
        wxCommandEvent klick(wxEVT_BUTTON, ++gesehen >= anzahl ? wxID_CANCEL : 1498);
        if (klick.GetId() == wxID_CANCEL)
          f->OnCancel(klick);
        else
          f->OnWeiter(klick);
      }
      if (pumpe) pumpe();
    });
    Befehl(v, ID_OPTIMIEREN);
    CModul::SetNachrichtenPumpe(pumpe);
    SetBerechnungsOberflaeche(vorher);
  }
  void Klick(wxWindow& dialog, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(e);
    guitest::Verarbeite();
  }
  // Chooses the row of candidate `kandidat` in the table, as a click on it does.
  void WaehleZeile(CDlgQTab& tab, int kandidat) {
    CLBQtabStd& liste = tab.Liste();
    for (int i = 0; i < liste.Anzahl(); ++i)
      if (tab.Kandidat(i) == kandidat) liste.SetSelection(i);
    wxCommandEvent e(wxEVT_LISTBOX, 1286);
    e.SetEventObject(&liste);
    liste.GetEventHandler()->ProcessEvent(e);
    guitest::Verarbeite();
  }
  // The cross-section of the first chimney section the series varies.
  static std::vector<double> Querschnitt(const CZenthorDoc& doc) {
    const CSchorn& s = *doc.m_arrSchorn[doc.m_arrSchorn.GetSize() - 1];
    return {double(s.m_QForm.m_nWert), s.m_Dh.m_dWert, s.m_a.m_dWert, s.m_b.m_dWert};
  }
  // The row of every candidate as the table shows it, by the candidate's index.
  static std::vector<std::string> TabellenZeilen(CDlgQTab& tab) {
    std::vector<std::string> zeilen(std::size_t(tab.Liste().Anzahl()));
    for (int i = 0; i < tab.Liste().Anzahl(); ++i) zeilen[std::size_t(tab.Kandidat(i))] = tab.Liste().Text(i);
    return zeilen;
  }

  std::unique_ptr<CRechenfenster> fenster_;
  std::string mehrfach_;
};

// Puts the view services back when a test ends, also after a failed assertion.
struct DiensteZurueck {
  CAnsichtsDienste vorher;
  ~DiensteZurueck() { SetAnsichtsDienste(std::move(vorher)); }
};

// The document's current results are those of candidate group `g`.
void ErwarteGruppe(const CZenthorDoc& doc, int g) {
  const CObjektArray& gruppe = *doc.m_arrQuerschnittErgebnisse[std::size_t(g)];
  ASSERT_EQ(doc.m_SKopf.GetErgebnisAnzahl(), gruppe.GetSize());
  const auto& erster = dynamic_cast<const CErgebnis&>(*gruppe[0]);
  for (int i = 0; i < gruppe.GetSize(); ++i) {
    const auto& e = dynamic_cast<const CErgebnis&>(*gruppe[i]);
    EXPECT_EQ(doc.m_SKopf.GetErgebnis(i).Modus, e.Modus) << "group " << g << " entry " << i;
    EXPECT_EQ(doc.m_SKopf.GetErgebnis(i).Erfuellt, e.Erfuellt) << "group " << g << " entry " << i;
  }
  const CSchorn& s = *doc.m_arrSchorn[doc.m_arrSchorn.GetSize() - 1];
  EXPECT_EQ(s.m_QForm.m_nWert, erster.QForm) << "group " << g;
  EXPECT_EQ(s.m_Dh.m_dWert, erster.QMasse[0]) << "group " << g;
  EXPECT_EQ(s.m_a.m_dWert, erster.QMasse[1]) << "group " << g;
}

TEST_F(AnsichtErgebnis, SingleOptimisationOpensTheTableWithTheFirstRowThatMeetsEverything) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  Optimiere(*v);
  ASSERT_FALSE(doc.m_arrQuerschnittErgebnisse.empty()) << "the series left candidates";
  ASSERT_GE(doc.m_arrQuerschnittErgebnisse.size(), 2u);
  CDlgQTab* tab = v->QTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->IsShown());
  EXPECT_EQ(v->Info(), nullptr) << "no result information beside the table";

  // One row per candidate, with its text and colour.
  const std::vector<CQTabZeile> erwartet = qtab::Zeilen(doc);
  ASSERT_EQ(tab->Liste().Anzahl(), int(doc.m_arrQuerschnittErgebnisse.size()));
  const std::vector<std::string> zeilen = TabellenZeilen(*tab);
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(zeilen[i], erwartet[i].text) << i;
    EXPECT_EQ(CLBQtabStd::Hintergrund(zeilen[i], false),
              erwartet[i].erfuellt ? wxColour(0, 255, 0) : wxColour(255, 0, 0))
        << zeilen[i];
  }
  // The old cross-section stands above the rows.
  EXPECT_EQ(
      wxDynamicCast(tab->FindWindow(2024), wxStaticText)->GetLabel().utf8_string(),
      qtab::AlterQuerschnittText(doc.m_nStartForm, doc.m_dStartDurchmesser, doc.m_dStartSeite1, doc.m_dStartSeite2));
  // The first candidate that meets everything (else the first) is chosen and taken over.
  const int gewaehlt = qtab::GewaehlteZeile(erwartet);
  EXPECT_EQ(tab->Kandidat(tab->Liste().GetSelection()), gewaehlt);
  ErwarteGruppe(doc, gewaehlt);

  // Another row shows that candidate's results, in the view and in the result pane beside it.
  auto* pane = dynamic_cast<CFunkView*>(dynamic_cast<CSplitterFrame&>(*v->GetParent()->GetParent()).HtmlBereich());
  ASSERT_NE(pane, nullptr);
  const std::string seiteGewaehlt = pane->GetSeite();
  const int andere = gewaehlt == 0 ? 1 : 0;
  WaehleZeile(*tab, andere);
  ErwarteGruppe(doc, andere);
  EXPECT_EQ(v->QTab(), tab) << "the table stays while a row is chosen";
  std::string zeilenHtml;
  doc.m_SKopf.GetInfoHtml(zeilenHtml);
  EXPECT_EQ(pane->GetSeite(), ergebnisseite::BaueSeite(zeilenHtml));
  EXPECT_NE(pane->GetSeite(), seiteGewaehlt) << "the pane shows the other candidate's proof";

  // "Schließen" keeps the chosen cross-section and calculates again; the table goes.
  WaehleZeile(*tab, gewaehlt);
  ErwarteGruppe(doc, gewaehlt);
  const std::vector<double> gewaehlterQuerschnitt = Querschnitt(doc);
  Klick(*tab, wxID_OK);
  EXPECT_EQ(v->QTab(), nullptr);
  ASSERT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist)) << "calculated again";
  EXPECT_EQ(Querschnitt(doc)[0], gewaehlterQuerschnitt[0]);
  EXPECT_NEAR(Querschnitt(doc)[1], gewaehlterQuerschnitt[1], 1e-9);
  EXPECT_TRUE(doc.m_arrQuerschnittErgebnisse.empty());
  EXPECT_TRUE(doc.IsModified()) << "the kept cross-section is a change";
  EXPECT_EQ(v->QTab(), nullptr) << "the new calculation has no candidates";

  // Escape goes back to the cross-section the document had before that optimisation.
  const std::vector<double> neu = Querschnitt(doc);
  Optimiere(*v);
  ASSERT_NE(v->QTab(), nullptr);
  WaehleZeile(*v->QTab(), gewaehlt == 0 ? 1 : 0);
  Klick(*v->QTab(), wxID_CANCEL);
  EXPECT_EQ(v->QTab(), nullptr);
  ASSERT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist));
  EXPECT_EQ(Querschnitt(doc)[0], neu[0]);
  EXPECT_NEAR(Querschnitt(doc)[1], neu[1], 1e-9);
}

TEST_F(AnsichtErgebnis, TheCloseBoxRestoresAndAStaleCloseMessageChangesNothing) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const std::vector<double> vorher = Querschnitt(doc);
  Optimiere(*v);
  ASSERT_NE(v->QTab(), nullptr);
  WaehleZeile(*v->QTab(), int(doc.m_arrQuerschnittErgebnisse.size()) - 1);
  v->QTab()->Close();
  guitest::Verarbeite();
  EXPECT_EQ(v->QTab(), nullptr);
  ASSERT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist));
  // The cross-section saved when the optimisation started, in every section.
  EXPECT_EQ(Querschnitt(doc)[0], doc.m_nStartForm);
  EXPECT_NEAR(Querschnitt(doc)[1], doc.m_dStartDurchmesser, 1e-9);
  EXPECT_EQ(vorher[0], doc.m_nStartForm);
  // A close message for a table that has gone, and a row out of range, change nothing.
  EXPECT_EQ(v->OnMessage1042(CZenthorView::IDD_QTAB, 1), 0);
  EXPECT_EQ(v->OnMessage1043(0, 0), 0);
  EXPECT_EQ(v->OnMessage1043(std::uintptr_t(-1), 0), 0);
  EXPECT_EQ(v->OnMessage1042(4711, 0), 0);
  EXPECT_EQ(Querschnitt(doc)[0], doc.m_nStartForm);
}

TEST_F(AnsichtErgebnis, NoTableInPortalOrPartnerMode) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  AustauschModus().portal = true;
  Optimiere(*v);
  ASSERT_FALSE(doc.m_arrQuerschnittErgebnisse.empty());
  EXPECT_EQ(v->QTab(), nullptr) << "portal mode";
  AustauschModus() = CAustauschModus();
  AustauschModus().partner = 1;
  v->OnUpdate(CZenthorView::kHintErgebnisse);
  EXPECT_EQ(v->QTab(), nullptr) << "partner mode";
  AustauschModus() = CAustauschModus();
  v->OnUpdate(CZenthorView::kHintErgebnisse);
  EXPECT_NE(v->QTab(), nullptr) << "outside both modes the same results open the table";
}

TEST_F(AnsichtErgebnis, MultipleOptimisationOpensTheTableWithItsMarginTexts) {
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ASSERT_TRUE(doc.IsMehrfach());
  OptimiereMehrfach(*v, 0.16, 3);
  ASSERT_GE(doc.m_arrQuerschnittErgebnisseMF.GetSize(), 2) << "the series left candidates";
  CDlgQTab* tab = v->QTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->IsShown());
  EXPECT_NE(wxDynamicCast(tab->FindWindow(1536), wxStaticText)->GetLabel().Find("P = Druckbedingung"), wxNOT_FOUND);
  const std::vector<CQTabZeile> erwartet = qtab::ZeilenMulti(doc);
  const std::vector<std::string> zeilen = TabellenZeilen(*tab);
  ASSERT_EQ(zeilen.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(zeilen[i], erwartet[i].text) << i;
    EXPECT_EQ(CLBQtabStd::Hintergrund(zeilen[i], false),
              qtab::ZeileVerfehlt(zeilen[i]) ? wxColour(255, 0, 0) : wxColour(0, 255, 0));
  }
  const int gewaehlt = qtab::GewaehlteZeile(erwartet);
  EXPECT_EQ(tab->Kandidat(tab->Liste().GetSelection()), gewaehlt);
  ASSERT_NE(doc.m_SKopf.m_pErgebnisMF, nullptr);
  EXPECT_EQ(doc.m_SKopf.m_pErgebnisMF->GetReserveText(), erwartet[std::size_t(gewaehlt)].text);
  const CErgebnis_MF& kandidat = *doc.m_arrQuerschnittErgebnisseMF[gewaehlt];
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i)
    EXPECT_NEAR(doc.m_arrSchorn[i]->m_Dh.m_dWert, kandidat.Durchmesser, 1e-9) << i;

  // Another row: its result and cross-section.
  const int andere = gewaehlt == 0 ? 1 : 0;
  WaehleZeile(*tab, andere);
  EXPECT_EQ(doc.m_SKopf.m_pErgebnisMF->GetReserveText(), erwartet[std::size_t(andere)].text);
  const double d = doc.m_arrQuerschnittErgebnisseMF[andere]->Durchmesser;
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i) EXPECT_NEAR(doc.m_arrSchorn[i]->m_Dh.m_dWert, d, 1e-9);

  // Escape: back to the start cross-section of the series, calculated again.
  Klick(*tab, wxID_CANCEL);
  EXPECT_EQ(v->QTab(), nullptr);
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i)
    EXPECT_NEAR(doc.m_arrSchorn[i]->m_Dh.m_dWert, doc.m_dStartDurchmesser, 1e-9);
  EXPECT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist));
}

TEST_F(AnsichtErgebnis, InformationComesAndGoesWithItsTextAndCommands) {
  // Without a measures catalogue registered its command and button stay off.
  CAnsichtsDienste ohne = GetAnsichtsDienste();
  ohne.zeigeMassnahmen = nullptr;
  const DiensteZurueck zurueck{SetAnsichtsDienste(ohne)};
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ZuWeit(doc);
  v->OnUpdate(CZenthorView::kHintNeuZeichnen);
  EXPECT_FALSE(Aktiv(*v, ID_INFO)) << "not calculated";
  bool haken = false;
  EXPECT_TRUE(Aktiv(*v, ID_INFO_AUTOMATIK, &haken));
  EXPECT_TRUE(haken);
  {
    guitest::CMeldungsAntwort boxen;
    Befehl(*v, ID_BERECHNEN);
  }
  ASSERT_NE(doc.GetBerechnet(), 0);
  ASSERT_FALSE(v->MassnahmenText().empty());
  CDlgInfo* info = v->Info();
  ASSERT_NE(info, nullptr) << "the automatic information shows after the calculation";
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(info->Text(), v->MassnahmenText());
  EXPECT_TRUE(Aktiv(*v, ID_INFO));
  EXPECT_FALSE(Aktiv(*v, ID_MASSNAHMEN));
  info->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(info->FindWindow(1329)->IsEnabled());

  // "Schließen" (and the close box) take it away; "&Info" brings it back.
  Klick(*info, wxID_OK);
  EXPECT_EQ(v->Info(), nullptr);
  Befehl(*v, ID_INFO);
  ASSERT_NE(v->Info(), nullptr);
  EXPECT_EQ(v->Info()->Text(), v->MassnahmenText());
  v->Info()->Close();
  guitest::Verarbeite();
  EXPECT_EQ(v->Info(), nullptr);

  // "I&nfo Automatik" off: the setting is written and a calculation shows no information.
  Befehl(*v, ID_INFO_AUTOMATIK);
  EXPECT_EQ(plat::GetProfileInt("Global", "Info", 1), 0);
  Aktiv(*v, ID_INFO_AUTOMATIK, &haken);
  EXPECT_FALSE(haken);
  doc.SetModifiedFlag(true);
  {
    guitest::CMeldungsAntwort boxen;
    Befehl(*v, ID_BERECHNEN);
  }
  ASSERT_NE(doc.GetBerechnet(), 0);
  EXPECT_EQ(v->Info(), nullptr);
  EXPECT_TRUE(Aktiv(*v, ID_INFO)) << "asked for, it still comes";
  Befehl(*v, ID_INFO_AUTOMATIK);
  EXPECT_EQ(plat::GetProfileInt("Global", "Info", 0), 1);

  // Without measures text (the document no longer calculated) the information goes.
  Befehl(*v, ID_INFO);
  ASSERT_NE(v->Info(), nullptr);
  doc.SetModifiedFlag(true);
  v->OnUpdate(CZenthorView::kHintNeuZeichnen);
  v->OnInfo();
  EXPECT_EQ(v->Info(), nullptr);
  EXPECT_FALSE(Aktiv(*v, ID_INFO));
}

// With a measures catalogue registered, "&Maßnahmen..." and the information's "&Maßnahme..." open
// it, and the command it answers (here the calculation) follows.
TEST_F(AnsichtErgebnis, RegisteredMeasuresOpenFromTheCommandAndTheInformation) {
  int aufrufe = 0;
  CAnsichtsDienste dienste = GetAnsichtsDienste();
  dienste.zeigeMassnahmen = [&](CZenthorDoc& d) {
    ++aufrufe;
    d.SetModifiedFlag(true);  // a measure chosen: the document is to be calculated again
    return int(ID_BERECHNEN);
  };
  const DiensteZurueck zurueck{SetAnsichtsDienste(dienste)};
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ZuWeit(doc);
  {
    guitest::CMeldungsAntwort boxen;
    Befehl(*v, ID_BERECHNEN);
  }
  ASSERT_NE(v->Info(), nullptr);
  EXPECT_TRUE(Aktiv(*v, ID_MASSNAHMEN));
  v->Info()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(v->Info()->FindWindow(1329)->IsEnabled());
  Klick(*v->Info(), 1329);
  EXPECT_EQ(aufrufe, 1);
  EXPECT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist)) << "the answered command ran";
  Befehl(*v, ID_MASSNAHMEN);
  EXPECT_EQ(aufrufe, 2);
  EXPECT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, kFrist));
}

// Two calculation windows: activating one hides the other's floating result windows and shows
// its own. The first shows the information of a failed proof, the second the table of an
// optimisation.
TEST_F(AnsichtErgebnis, EachWindowHidesTheOthersResultWindows) {
  const std::string zweite = prog_ + "/Zweite.JX1";
  std::filesystem::copy_file(beispiel_, zweite);
  CZenthorView* eins = Oeffne(beispiel_);
  CZenthorView* zwei = Oeffne(zweite);
  ASSERT_NE(eins, nullptr);
  ASSERT_NE(zwei, nullptr);
  CZenthorDoc& doc = eins->GetDocument();
  ZuWeit(doc);
  {
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung&) { return IDYES; });
    app_->FensterDokument(doc)->Berechne();
    app_->FensterDokument(zwei->GetDocument())->OptimiereQuerschnitt();
    guitest::Verarbeite();
  }
  ASSERT_NE(eins->Info(), nullptr);
  ASSERT_NE(zwei->QTab(), nullptr);

  auto aktiviere = [&](CZenthorView* v) {
    auto* frame = dynamic_cast<wxMDIChildFrame*>(v->GetParent()->GetParent());
    ASSERT_NE(frame, nullptr);
    frame->Activate();
    // What the desktop tells a window that becomes active.
    wxActivateEvent aktiv(wxEVT_ACTIVATE, true, frame->GetId());
    aktiv.SetEventObject(frame);
    frame->HandleWindowEvent(aktiv);
    guitest::Verarbeite();
  };
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    aktiviere(eins);
    EXPECT_TRUE(eins->Info()->IsShown());
    EXPECT_FALSE(zwei->QTab()->IsShown());
    EXPECT_FALSE(eins->IstVerdeckt());
    EXPECT_TRUE(zwei->IstVerdeckt());
    aktiviere(zwei);
    EXPECT_FALSE(eins->Info()->IsShown());
    EXPECT_TRUE(zwei->QTab()->IsShown());
    EXPECT_TRUE(eins->IstVerdeckt());
    // The hidden window's information, renewed, stays hidden until its window is active again.
    eins->OnInfo();
    EXPECT_FALSE(eins->Info()->IsShown());
  }
}

// A module dialog standing in for the fan dialog.
class CTestModulDialog : public CModulDialog {
 public:
  int Befehl() const override { return ID_SAUGER; }
  void Uebernimm(int, bool) override {}
  void Beende() override {}
  void Zeige(bool) override {}
};

TEST_F(AnsichtErgebnis, TheBalloonNeverShowsWhileAModuleDialogIsOpen) {
  CAnsichtsDienste dienste = GetAnsichtsDienste();
  dienste.erzeugeModulDialog = [](CZenthorDoc&, int) -> std::unique_ptr<CModulDialog> {
    return std::make_unique<CTestModulDialog>();
  };
  const DiensteZurueck zurueck{SetAnsichtsDienste(dienste)};
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const CNavigate* schorn = ErsterSchornstein(doc);
  ASSERT_NE(schorn, nullptr);
  const CNavRect& r = schorn->m_rcHit;
  const wxSize g = v->GetClientSize();
  const wxPoint mitte(int((r.left + r.right) / 2.0 * g.GetWidth() / nav::kAusdehnung),
                      int(g.GetHeight() - (r.top + r.bottom) / 2.0 * g.GetHeight() / nav::kAusdehnung));
  v->Steuerung().OeffneModulDialog(ID_SAUGER);
  ASSERT_NE(v->Steuerung().ModulDialog(), nullptr);
  wxMouseEvent bewegung(wxEVT_MOTION);
  bewegung.SetPosition(mitte);
  v->OnMotion(bewegung);
  ASSERT_TRUE(v->IstHover());
  ASSERT_NE(v->WerteInfo(), nullptr);
  wxTimer uhr;
  wxTimerEvent takt(uhr);
  for (int i = 0; i < 8; ++i) {
    v->OnTimer(takt);
    EXPECT_FALSE(v->WerteInfo()->m_bSichtbar) << "tick " << i;
  }
  // The dialog closes (its data taken over, as a click on the schematic does): the next ticks
  // show the balloon.
  v->Steuerung().VorElementKlick();
  ASSERT_EQ(v->Steuerung().ModulDialog(), nullptr);
  v->OnMotion(bewegung);
  for (int i = 0; i < 3; ++i) v->OnTimer(takt);
  EXPECT_TRUE(v->WerteInfo()->m_bSichtbar);
}

// --- screenshots ------------------------------------------------------------------------------------

class ScreenshotAnsichtErgebnis : public AnsichtErgebnis {
 protected:
  void Foto(wxWindow& w, const std::string& name) {
    w.Raise();
    ASSERT_TRUE(guitest::WarteBis([&] { return w.IsShownOnScreen(); }));
    w.Refresh();
    w.Update();
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(w)) > 0.02; }, kFrist));
    EXPECT_FALSE(guitest::Bildschirmfoto(w, name).empty());
  }
};

TEST_F(ScreenshotAnsichtErgebnis, TableAfterTheSingleOptimisation) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  Optimiere(*v);
  ASSERT_NE(v->QTab(), nullptr);
  Foto(*v->QTab(), "view_cross_section_table_single");
}

TEST_F(ScreenshotAnsichtErgebnis, TableAfterTheMultipleOptimisation) {
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  OptimiereMehrfach(*v, 0.16, 3);
  ASSERT_NE(v->QTab(), nullptr);
  Foto(*v->QTab(), "view_cross_section_table_multiple");
}

TEST_F(ScreenshotAnsichtErgebnis, InformationAfterAFailedProof) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ZuWeit(doc);
  {
    guitest::CMeldungsAntwort boxen;
    Befehl(*v, ID_BERECHNEN);
  }
  ASSERT_NE(v->Info(), nullptr);
  Foto(*v->Info(), "view_result_information");
}

}  // namespace
