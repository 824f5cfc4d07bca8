// The heat-generator page of a multiple occupancy with its curve page beside it: the appliance
// kinds by fuel, the curve modes as the curve page reports them (synchronously), curves that
// follow the page's values, the swap with another heat generator and the stove-program import.
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <cmath>
#include <fstream>

#include "calc/heat_generator.h"
#include "foundation/fuel_list.h"
#include "pages/appliance_curves_page.h"
#include "pages/core/appliance_kinds.h"
#include "pages/heat_generator_multi_page.h"
#include "pages/heat_generator_page.h"
#include "pages/heat_generator_swap_dialog.h"
#include "platform/profile/profile.h"
#include "shell/core/stove_draught_launch.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

// Shows both pages on one working copy. The curve page works directly on the copy's m_Kennlinie,
// so a change on either page is a change to the same data, and the tests compare the copy with
// what the fields show.
class WaermeMTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    plat::WriteProfileString("WRZ", "Haftung", "1");
    plat::WriteProfileString("Datenbank", "Anzeige_W", "1");
    // This state lives outside the pages and outlasts them, so it is reset before and after each
    // test.
    WaermeSeitenZustand() = {};
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    // A test that destroys the frame itself must set the pointer to null. The pages point into the
    // copy, so the deferred destruction has to run before the copy is released.
    if (rahmen_ != nullptr) rahmen_->Destroy();
    guitest::Verarbeite();
    kopie_.reset();
    fenster_.reset();
    WaermeSeitenZustand() = {};
    ShellGuiTest::TearDown();
  }
  // The two pages on a working copy of heat generator `index` of the multiple sample, made in the
  // order of the module's page list: the heat-generator page, then the curve page.
  void Seiten(int index = 0, const std::function<void(CWaerme&)>& vorbereiten = {}) {
    // Works on a copy of the sample in the test's directory. Overwriting is allowed because a test
    // may call this method more than once.
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    CZenthorView* view = OeffneAnsicht(pfad, false);
    ASSERT_NE(view, nullptr);
    doc_ = &view->GetDocument();
    ASSERT_GT(doc_->m_arrWaerme.GetSize(), index);
    CWaerme& w = *doc_->m_arrWaerme.Get(index);
    kopie_ = std::make_unique<CWaerme>(w.m_pAufBau);
    *kopie_ = w;
    // Runs before the pages are created, so they start with the changed values; the document's
    // heat generator stays as loaded.
    if (vorbereiten) vorbereiten(*kopie_);
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Feuerstätte", wxPoint(0, 0), wxSize(780, 580));
    auto* flaeche = new wxPanel(rahmen_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    flaeche->SetSizer(sizer);
    // The order matters: the curve page, created second in the same parent, links itself to the
    // heat-generator page that is already there.
    seite_ = new CDlgWaermeM(kopie_.get(), StandardWaermeKontext());
    ASSERT_TRUE(seite_->Create(flaeche, {}, doc_, &w));
    kurven_ = new CDlgWrzKennlinien(&kopie_->m_Kennlinie);
    ASSERT_TRUE(kurven_->Create(flaeche, {}, doc_, &w));
    sizer->Add(seite_, 1, wxEXPAND);
    sizer->Add(kurven_, 1, wxEXPAND);
    // Hidden after both pages are created and linked. IsShown() on its fields still tells their
    // own state, since it does not take hidden parents into account.
    kurven_->Hide();
    rahmen_->Show();
    rahmen_->Layout();
    flaeche->Layout();
    guitest::Verarbeite();
  }
  // Shows the curve page alone in the frame (for its picture).
  void ZeigeKurven() {
    seite_->Hide();
    kurven_->Show();
    // The panel's sizer leaves out hidden windows, so a new layout gives the curve page the whole
    // area.
    kurven_->GetParent()->Layout();
    guitest::Verarbeite();
  }
  // Setting the button from code sends no event, so the event is built and processed here.
  // ProcessEvent returns after the handlers have run, so the caller can check the result at once.
  void Radio(int id) {
    auto* r = dynamic_cast<wxRadioButton*>(kurven_->FindWindow(id));
    ASSERT_NE(r, nullptr);
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(r);
    r->GetEventHandler()->ProcessEvent(e);
  }
  void WaehleArt(int index) {
    wxChoice* c = seite_->ArtListe();
    ASSERT_NE(c, nullptr);
    c->SetSelection(index);
    wxCommandEvent e(wxEVT_CHOICE, c->GetId());
    e.SetEventObject(c);
    // Handlers read the chosen index from the event, so it has to be set there as well as in the
    // control.
    e.SetInt(index);
    c->GetEventHandler()->ProcessEvent(e);
  }
  bool NurLesen(wxWindow* seite, int id) {
    auto* e = dynamic_cast<CParsedEdit*>(seite->FindWindow(id));
    EXPECT_NE(e, nullptr) << id;
    // A missing field is reported as a failure by the expectation above and then counts as
    // read-only.
    return e == nullptr || !e->IsEditable();
  }
  std::string Feld(wxWindow* seite, int id) {
    auto* e = dynamic_cast<wxTextCtrl*>(seite->FindWindow(id));
    return e != nullptr ? e->GetValue().utf8_string() : std::string();
  }
  // The heat generator stores its fuel as an index into the fuel list, while the kind functions
  // want the fuel's number BRSTNR. An index outside the list gives -1.
  int Code() const {
    const CBrennstoff* b = BrennstoffListe.Get(kopie_->m_Brennstoff.m_nWert);
    return b != nullptr ? b->BRSTNR : -1;
  }

  std::unique_ptr<CRechenfenster> fenster_;
  // The document belongs to the opened view, the frame and both pages to the window system; only
  // the window of calculations and the copy are owned here.
  CZenthorDoc* doc_ = nullptr;
  std::unique_ptr<CWaerme> kopie_;
  wxFrame* rahmen_ = nullptr;
  CDlgWaermeM* seite_ = nullptr;
  CDlgWrzKennlinien* kurven_ = nullptr;
};

TEST_F(WaermeMTest, CurvePageLinksItselfAndFollowsThePage) {
  Seiten();
  EXPECT_EQ(seite_->KennlinienSeite(), kurven_);
  EXPECT_EQ(kurven_->Partner(), seite_);
  // The curve page is headed like its heat generator, with the occupancy and position.
  const CWaerme& w = *doc_->m_arrWaerme.Get(0);
  // Occupancy 1 and position 2, for example, give "Feuerstätte (1.2)".
  const std::string kopf = "Feuerstätte (" + std::to_string(w.m_nBelegung) + "." + std::to_string(w.m_nPosition) + ")";
  EXPECT_EQ(seite_->Ueberschrift().text, kopf);
  EXPECT_EQ(kurven_->Ueberschrift().text, kopf);
  // The kind list belongs to the fuel and ends with "unbekannt".
  const std::vector<waerme::ArtEintrag> arten = waerme::ArtListe(Code());
  // Must hold before the last entry is addressed with size() - 1.
  ASSERT_FALSE(arten.empty());
  EXPECT_EQ(static_cast<int>(seite_->ArtListe()->GetCount()), static_cast<int>(arten.size()));
  EXPECT_EQ(seite_->ArtListe()->GetString(arten.size() - 1).utf8_string(), "unbekannt");
  // The derived curves are shown read-only; the page's temperature and draught are editable.
  EXPECT_EQ(kurven_->Modus(), CDlgWrzKennlinien::MODUS_NORM);
  for (int id : CDlgWrzKennlinien::KoeffizientenIds()) EXPECT_TRUE(NurLesen(kurven_, id)) << id;
  for (int id : {112, 113}) EXPECT_FALSE(NurLesen(seite_, id)) << id;
  // The full-load temperature curve passes through the page's flue-gas temperature at ratio 1.
  EXPECT_NEAR(kopie_->m_Kennlinie.GetKurvenWert(3, 1, 1), kopie_->m_TwVL.m_dWert, 0.5);
}

TEST_F(WaermeMTest, FreeModeAndBackAsTheCurvePageReports) {
  Seiten();
  Radio(1610);  // "frei eingebbar": the heat-generator page has reacted when the handler returns
  EXPECT_EQ(kopie_->m_FreieKennlinie.m_nWert, 1);
  // -1 stands for curves that are not derived from a kind; returning to the standard sets a kind
  // again.
  EXPECT_EQ(kopie_->m_Kennlinie.m_Art.m_nWert, -1);
  EXPECT_EQ(kurven_->Modus(), CDlgWrzKennlinien::MODUS_FREI);
  for (int id : CDlgWrzKennlinien::KoeffizientenIds()) EXPECT_FALSE(NurLesen(kurven_, id)) << id;
  // In free mode these values follow from the curves, so the direction is reversed: the page shows
  // them and no longer accepts input.
  for (int id : {112, 113, 116, 117}) EXPECT_TRUE(NurLesen(seite_, id)) << id;

  // A free full-load curve: y0 + y1 (without steady state) is the flue-gas temperature at ratio
  // 1, b0 + ... + b4 the draught; the page shows them at once.
  CWRZKennlinieFaktoren& voll = kopie_->m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST];
  voll.m_Ohne[0].m_dWert = 60.0;
  voll.m_Ohne[1].m_dWert = 75.04;
  voll.m_B[0].m_dWert = 2.0;
  voll.m_B[1].m_dWert = 3.004;
  // The remaining coefficients are cleared so that nothing of the derived curve enters the sum:
  // 2.0 + 3.004 = 5.004.
  voll.m_B[2].m_dWert = 0.0;
  voll.m_B[3].m_dWert = 0.0;
  voll.m_B[4].m_dWert = 0.0;
  // Brings the new coefficients into the curve page's fields before the check, which would
  // otherwise meet fields with the old numbers.
  kurven_->UpdateData(0);
  // The message names the changed value by its address, as after an edit in that field. It is
  // handled synchronously, so the heat-generator page has its new values on the next line.
  SendeNachricht(kurven_, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&voll.m_Ohne[0]));
  EXPECT_NEAR(kopie_->m_TwVL.m_dWert, 135.0, 1e-9);  // 135.04 rounded to 0.1
  EXPECT_NEAR(kopie_->m_PwVL.m_dWert, 5.0, 1e-9);    // 5.004 rounded to 0.01
  // The values taken from a free curve count as entered by the user.
  EXPECT_EQ(kopie_->m_TwVL.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_NE(Feld(seite_, 112).find("135"), std::string::npos) << Feld(seite_, 112);

  Radio(1609);  // back to "nach EN 13384/2": the curves are derived again and read-only
  EXPECT_EQ(kopie_->m_FreieKennlinie.m_nWert, 0);
  EXPECT_NE(kopie_->m_Kennlinie.m_Art.m_nWert, -1);
  for (int id : CDlgWrzKennlinien::KoeffizientenIds()) EXPECT_TRUE(NurLesen(kurven_, id)) << id;
  // The curves are derived from the temperature the page holds now, so the two must agree again at
  // full load.
  EXPECT_NEAR(kopie_->m_Kennlinie.GetKurvenWert(3, 1, 1), kopie_->m_TwVL.m_dWert, 0.5);
}

TEST_F(WaermeMTest, UnknownKindFreesTheCurvesAndAnotherKindDerivesThemAgain) {
  Seiten();
  // The last entry is "unbekannt"; the check below makes sure that entry 0 is a different one.
  const int letzte = static_cast<int>(seite_->ArtListe()->GetCount()) - 1;
  ASSERT_GT(letzte, 0);
  WaehleArt(letzte);
  // Without a known kind there is nothing to derive from, so the way back to the standard curves
  // is closed until another kind is chosen.
  EXPECT_FALSE(kurven_->FindWindow(1609)->IsEnabled());
  EXPECT_EQ(kopie_->m_FreieKennlinie.m_nWert, 1);
  EXPECT_EQ(kurven_->Modus(), CDlgWrzKennlinien::MODUS_FREI);
  // The key packs the kind's index and the fuel's number into one word; both parts must survive
  // the choice of the unknown kind.
  EXPECT_EQ(waerme::ArtAusWort(kopie_->m_Kennlinie.m_nSchluessel), letzte);
  EXPECT_EQ(waerme::CodeAusWort(kopie_->m_Kennlinie.m_nSchluessel), Code());

  WaehleArt(0);
  EXPECT_TRUE(kurven_->FindWindow(1609)->IsEnabled());
  EXPECT_EQ(kopie_->m_FreieKennlinie.m_nWert, 0);
  // The list index is not the curve kind itself: the kind depends on the fuel as well and comes
  // from this mapping.
  EXPECT_EQ(kopie_->m_Kennlinie.m_Art.m_nWert, waerme::KurvenArtBeiWahl(Code(), 0, -1));
  EXPECT_EQ(kurven_->Modus(), CDlgWrzKennlinien::MODUS_NORM);
}

TEST_F(WaermeMTest, PartLoadRowShownWithPartLoad) {
  Seiten(0, [](CWaerme& w) { w.m_Teillast.m_nWert = 0; });
  EXPECT_FALSE(kurven_->FindWindow(1262)->IsShown());
  EXPECT_TRUE(kurven_->FindWindow(1381 + 2)->IsShown());  // its label stays
  kopie_->m_Teillast.m_nWert = 1;
  // The value was changed in the data, not through a control, so the fields are refreshed first.
  // Setting the current mode again then makes the curve page adopt the part load without changing
  // the mode.
  seite_->UpdateData(0);
  seite_->SetzeKennlinienModus(seite_->AktuellerModus());
  EXPECT_TRUE(kurven_->Teillast());
  EXPECT_TRUE(kurven_->FindWindow(1262)->IsShown());
  EXPECT_FALSE(kurven_->FindWindow(1265)->IsShown());  // set value still off
}

TEST_F(WaermeMTest, OverpressureDraughtParametersByPwuModus) {
  struct Fall {
    const char* pwuModus;
    bool null;
  };
  // With mode "0" the first draught parameter of an overpressure appliance is 0; with "1" it is
  // the page's draught, here 12.
  for (const Fall& f : {Fall{"0", true}, Fall{"1", false}}) {
    // Written before the pages are built, so the setting is in place whenever they read it.
    plat::WriteProfileString("WRZ", "PwuModus", f.pwuModus);
    Seiten(0, [](CWaerme& w) {
      w.m_PwuFlag = 1;
      w.m_PwVL.m_dWert = 12.0;
    });
    seite_->SetzeKennlinienModus(CDlgWaermeM::KURVEN_NORM);
    const double p0 = kopie_->m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST].m_P[0];
    EXPECT_NEAR(p0, f.null ? 0.0 : kopie_->m_PwVL.m_dWert, 1e-9) << f.pwuModus;
    // The next round replaces the copy the old pages point to, so the frame must really be gone by
    // then. The null pointer keeps TearDown from destroying it a second time if the next setup
    // stops early.
    rahmen_->Destroy();
    rahmen_ = nullptr;
    guitest::Verarbeite();
  }
}

TEST_F(WaermeMTest, EditedTemperatureBringsTheDerivedCurvesBack) {
  Seiten();
  Radio(1610);
  ASSERT_EQ(kopie_->m_FreieKennlinie.m_nWert, 1);
  kopie_->m_TwVL.m_dWert = 140.0;
  // The temperature field is read-only in free mode, so the value is put into the copy and the
  // check called directly. An edited temperature takes precedence over free curves: they are
  // derived again and pass through 140.
  seite_->OnWertPruefen(&kopie_->m_TwVL);
  EXPECT_EQ(kopie_->m_FreieKennlinie.m_nWert, 0);
  EXPECT_NEAR(kopie_->m_Kennlinie.GetKurvenWert(3, 1, 1), 140.0, 0.5);
}

TEST_F(WaermeMTest, SwapWithUnsavedEditsOnThePage) {
  Seiten();
  ASSERT_GE(doc_->m_arrWaerme.GetSize(), 2);
  CWaerme& erster = *doc_->m_arrWaerme.Get(0);
  CWaerme& zweiter = *doc_->m_arrWaerme.Get(1);
  // Copied as text, because the references show the exchanged data after the swap.
  const std::string typZweiter = zweiter.m_Typ.m_strWert;
  const int belegung = kopie_->m_nBelegung, position = kopie_->m_nPosition;
  kopie_->m_Typ.m_strWert = "Eigenbau 7";  // edited on the page, not yet taken over
  // Cleared so that the modified flag checked at the end can only come from the swap.
  doc_->SetModifiedFlag(false);
  {
    CDlgWrzWahl dlg(rahmen_, *doc_, *kopie_);
    wxListCtrl* liste = dlg.Liste();
    ASSERT_NE(liste, nullptr);
    // The list leaves out the heat generator being edited.
    ASSERT_EQ(liste->GetItemCount(), doc_->m_arrWaerme.GetSize() - 1);
    long zeile = -1;
    // The item data holds the index in the document, which differs from the row: with entry 0 left
    // out, entry 1 may stand in row 0. The row is therefore searched for.
    for (long i = 0; i < liste->GetItemCount(); ++i)
      if (liste->GetItemData(i) == 1) zeile = i;
    ASSERT_GE(zeile, 0);
    liste->SetItemState(zeile, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dlg.OnVertauschen();
    // The result is the page's own place in the document, which now holds the other's data. With B
    // as the second type, the first place ends as B, the second as "Eigenbau 7" and the page as B.
    ASSERT_EQ(dlg.Ergebnis(), &erster);
    seite_->UebernehmeTausch(*dlg.Ergebnis());
  }
  // The page's edit moved to the other heat generator, the page holds the other's data.
  EXPECT_EQ(zweiter.m_Typ.m_strWert, "Eigenbau 7");
  EXPECT_EQ(erster.m_Typ.m_strWert, typZweiter);
  EXPECT_EQ(kopie_->m_Typ.m_strWert, typZweiter);
  // Occupancy and position belong to the place in the installation and do not move with the
  // appliance.
  EXPECT_EQ(kopie_->m_nBelegung, belegung);
  EXPECT_EQ(kopie_->m_nPosition, position);
  EXPECT_TRUE(doc_->IsModified());
}

TEST_F(WaermeMTest, SwapTakeOverChangesOnlyThePage) {
  Seiten();
  ASSERT_GE(doc_->m_arrWaerme.GetSize(), 2);
  const std::string typErster = doc_->m_arrWaerme.Get(0)->m_Typ.m_strWert;
  CDlgWrzWahl dlg(rahmen_, *doc_, *kopie_);
  // Without a chosen line nothing is taken.
  dlg.Liste()->SetItemState(dlg.Liste()->GetItemCount() - 1, 0, wxLIST_STATE_SELECTED);
  dlg.OnUebernahme();
  EXPECT_EQ(dlg.Ergebnis(), nullptr);
  dlg.Liste()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  // Unlike the swap, this gives the other heat generator itself as the result; the page copies its
  // data and the document is not touched.
  dlg.OnUebernahme();
  ASSERT_NE(dlg.Ergebnis(), nullptr);
  seite_->UebernehmeTausch(*dlg.Ergebnis());
  EXPECT_EQ(kopie_->m_Typ.m_strWert, dlg.Ergebnis()->m_Typ.m_strWert);
  EXPECT_EQ(doc_->m_arrWaerme.Get(0)->m_Typ.m_strWert, typErster);  // the document as it was
}

// --- stove program import -------------------------------------------------------------------------

class OfenImport : public WaermeMTest {
 protected:
  void Datei(const std::string& inhalt) {
    // Truncated on each call, so no key of an earlier case remains. The stream closes when the
    // method ends, before the import reads the file.
    std::ofstream aus(prog_ + "/" + CHagosStart::kErgebnisDatei, std::ios::binary | std::ios::trunc);
    aus << "[WRZ]\n" << inhalt;
  }
};

TEST_F(OfenImport, ValuesOfTheTransferFile) {
  Seiten();
  const int brstAlt = kopie_->m_Brennstoff.m_nWert;
  // A negative lw1 or lw2 means that this side is not checked for the case.
  struct Fall {
    const char* inhalt;
    int qform;
    double dh, lw1, lw2;
    double pw;
    bool brennstoffBleibt;
  };
  // With QForm=2 both sides are taken. With QForm=0 LW1 goes before Dhw, so 0,16 wins over 0,15;
  // without LW1 the diameter is Dhw. A missing QForm counts as 0, a negative or missing Pw gives
  // 0, and an unknown fuel number such as 977 leaves the fuel alone.
  const Fall faelle[] = {
      {"QForm=2\nLW1=0,18\nLW2=0,2\nPw=12\nDhw=0,15\nBrennstoff=11\n", 2, 0.15, 0.18, 0.2, 12.0, false},
      {"QForm=0\nLW1=0,16\nDhw=0,15\nPw=-4\nBrennstoff=11\n", 0, 0.16, 0.16, -1, 0.0, false},
      {"Dhw=0,15\nPw=3,5\nBrennstoff=11\n", 0, 0.15, -1, -1, 3.5, false},
      {"Dhw=0,15\nBrennstoff=977\n", 0, 0.15, -1, -1, 0.0, true},
  };
  for (const Fall& f : faelle) {
    // Each case starts from the original fuel; otherwise the last case would find the fuel set by
    // the one before it.
    kopie_->m_Brennstoff.m_nWert = static_cast<std::int16_t>(brstAlt);
    // The key must equal the code of the start below, or the values are ignored.
    Datei(std::string("Key=OFEN-1\nHersteller=Kachelbau Nord\nTyp=KN 3\nTw=180\n") + f.inhalt);
    CHagosStart start;
    start.m_strCode = "OFEN-1";
    start.m_strAustausch = "daten";
    start.m_nAktuell = 1;
    ASSERT_TRUE(seite_->ImportiereOfen(start, true));
    EXPECT_EQ(kopie_->m_Hersteller.m_strWert, "Kachelbau Nord") << f.inhalt;
    EXPECT_EQ(kopie_->m_QForm.m_nWert, f.qform) << f.inhalt;
    EXPECT_NEAR(kopie_->m_Dh.m_dWert, f.qform == 2 ? 0.15 : f.dh, 1e-9) << f.inhalt;
    if (f.lw1 >= 0) {
      EXPECT_NEAR(kopie_->m_Seite1.m_dWert, f.lw1, 1e-9) << f.inhalt;
    }
    if (f.lw2 >= 0) {
      EXPECT_NEAR(kopie_->m_Seite2.m_dWert, f.lw2, 1e-9) << f.inhalt;
    }
    EXPECT_NEAR(kopie_->m_PwVL.m_dWert, f.pw, 1e-9) << f.inhalt;
    EXPECT_EQ(kopie_->m_PwuFlag, 0);
    EXPECT_EQ(kopie_->m_TransferKey, "OFEN-1");
    EXPECT_EQ(kopie_->m_Teillast.m_nWert, 0);
    // The file gives the fuel's number, the heat generator stores the index that Find returns for
    // it.
    EXPECT_EQ(kopie_->m_Brennstoff.m_nWert, f.brennstoffBleibt ? brstAlt : BrennstoffListe.Find(11)) << f.inhalt;
  }
}

TEST_F(OfenImport, AnotherKeyStoresTheRunButImportsNothing) {
  Seiten();
  const std::string hersteller = kopie_->m_Hersteller.m_strWert;
  Datei("Key=ANDERER\nHersteller=Kachelbau Nord\nTyp=KN 3\n");
  CHagosStart start;
  start.m_strCode = "OFEN-2";
  start.m_strAustausch = "programmdaten";
  start.m_nAktuell = 3;
  // The run itself succeeded, so the result is true and its code, exchange text and number are
  // kept, although the file belongs to another key and its values are not used.
  EXPECT_TRUE(seite_->ImportiereOfen(start, true));
  EXPECT_EQ(kopie_->m_Hersteller.m_strWert, hersteller);
  EXPECT_EQ(kopie_->m_TransferKey, "OFEN-2");
  EXPECT_EQ(kopie_->m_TransferText, "programmdaten");
  EXPECT_EQ(kopie_->m_TransferNr, 3);
  // A failed run changes nothing at all.
  start.m_strCode = "OFEN-3";
  // A new code is set first, so that the old key "OFEN-2" proves that nothing was written.
  EXPECT_FALSE(seite_->ImportiereOfen(start, false));
  EXPECT_EQ(kopie_->m_TransferKey, "OFEN-2");
}

// --- pictures ---------------------------------------------------------------------------------------

class ScreenshotWaermeM : public WaermeMTest {};

TEST_F(ScreenshotWaermeM, MultiplePageCurvesAndSwap) {
  Seiten();
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "heat_generator_multi").empty());
  ZeigeKurven();
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "appliance_curves_norm").empty());
  // The picture of the derived curves has to be taken before this, as the switch makes the same
  // page show free curves.
  Radio(1610);
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "appliance_curves_free").empty());
  CDlgWrzWahl dlg(rahmen_, *doc_, *kopie_);
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "heat_generator_swap").empty());
  dlg.Hide();
}

}  // namespace
