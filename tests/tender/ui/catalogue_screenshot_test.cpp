// Pictures of the catalogue dialogs on the sample catalogue and the second sample's tender, for a
// person to look at (build/screenshots/), each compared with its reference.
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/ui/article_choice_dialog.h"
#include "tender/ui/article_record_dialog.h"
#include "tender/ui/lvnr_dialog.h"
#include "tender/ui/mixed_calculation_dialog.h"
#include "tender/ui/price_dialog.h"
#include "tender/ui/quick_selection_dialog.h"
#include "tender/ui/special_component_dialog.h"
#include "tender/ui/update_notice.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program with its start dialog cancelled, loads the sample, and lets the tests bring
// catalogue dialogs into a wanted state and photograph them. The dialogs are shown without a modal
// loop, so the test keeps control: it drives the controls by their numeric ids, calls Foto and
// hides the window. Klick and Waehle send the event themselves after setting a control, because
// wxWidgets sends none for such a change made by code. Where a search mode is switched, this comes
// before the fields of that mode are filled.
class ScreenshotKatalog : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    // A failed start ends SetUp here, and GoogleTest then skips the test body, so no test works on
    // a program that is not running.
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
  }
  // A window that never appears ends only this helper, not the calling test, which still goes on
  // to its Hide. The later checks are EXPECTs, so a blank or oversized window is still
  // photographed.
  void Foto(wxWindow& fenster, const std::string& name, wxWindow* fokus = nullptr) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    // Being on screen does not mean being painted, so the content is polled until its measure
    // exceeds 0.01.
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    EXPECT_FALSE(guitest::Bildschirmfoto(fenster, name, true, fokus).empty());
    EXPECT_LE(fenster.GetSize().GetWidth(), 800) << name << " fits 800 x 600";
    EXPECT_LE(fenster.GetSize().GetHeight(), 600) << name << " fits 800 x 600";
  }
  // Needs at least one section in the document, which the sample loaded in SetUp provides. The
  // caller owns the dialog.
  std::unique_ptr<CDlgSchnellAuswahl2> Auswahl() {
    CVELKDoc& doc = app_->Dokument();
    return std::make_unique<CDlgSchnellAuswahl2>(app_->Hauptfenster(), doc, *doc.Datenbank(), *doc.Abschnitte[0],
                                                 false);
  }
  // ProcessEvent runs the handlers before it returns, so the dialog has already changed its mode
  // when the next line of a test fills a field.
  static void Klick(wxWindow& w, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(w.FindWindow(id));
    ASSERT_NE(r, nullptr);
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(r);
    r->GetEventHandler()->ProcessEvent(e);
  }
  // The index counts from 0 and is also put into the event, so a handler finds it there as after a
  // real choice.
  static void Waehle(wxWindow& w, int id, int index) {
    auto* c = dynamic_cast<wxChoice*>(w.FindWindow(id));
    ASSERT_NE(c, nullptr);
    c->SetSelection(index);
    wxCommandEvent e(wxEVT_CHOICE, id);
    e.SetEventObject(c);
    e.SetInt(index);
    c->GetEventHandler()->ProcessEvent(e);
  }
};

TEST_F(ScreenshotKatalog, SchnellauswahlAbschnitt) {
  auto dlg = Auswahl();
  Foto(*dlg, "velk_quick_selection_section", dlg->FindWindow(1002));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, SchnellauswahlDatenbank) {
  auto dlg = Auswahl();
  Klick(*dlg, 1112);
  // Unlike the radio buttons, a text control sends its text event from SetValue, so no event has
  // to be built here.
  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(1012))->SetValue("dv- 2");
  Foto(*dlg, "velk_quick_selection_database", dlg->FindWindow(1002));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, SchnellauswahlMatchcode) {
  auto dlg = Auswahl();
  Klick(*dlg, 1112);
  Klick(*dlg, 1007);
  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(1012))->SetValue("drvbo");
  Foto(*dlg, "velk_quick_selection_match_code", dlg->FindWindow(1002));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, SchnellauswahlSystemDurchmesser) {
  auto dlg = Auswahl();
  Klick(*dlg, 1112);
  Klick(*dlg, 1111);
  // The system is chosen before the diameter: index 1 is the second system entry, index 2 the
  // third diameter entry.
  Waehle(*dlg, 1154, 1);
  Waehle(*dlg, 1155, 2);
  // Stops before the picture if the choice finds nothing, so an empty list is not photographed as
  // a result.
  ASSERT_FALSE(dlg->Zeilen().empty());
  Foto(*dlg, "velk_quick_selection_system_diameter", dlg->FindWindow(1002));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, LvNr) {
  CDlgLvNr dlg(app_->Hauptfenster(), "01.02.0030");
  Foto(dlg, "velk_lvnr");
  dlg.Hide();
}

TEST_F(ScreenshotKatalog, UpdateHinweis) {
  CDlgDB_Update hinweis;
  Foto(hinweis, "velk_update_notice");
  hinweis.Hide();
}

TEST_F(ScreenshotKatalog, Mischkalkulation) {
  CMischDlg dlg(app_->Hauptfenster(), app_->Dokument().Waehrung.m_strWert);
  dlg.SetText("2500,00");
  Foto(dlg, "velk_mixed_calculation", dlg.FindWindow(wxID_CANCEL));
  dlg.Hide();
}

TEST_F(ScreenshotKatalog, Preispflege) {
  CVELKDoc& doc = app_->Dokument();
  CDlgPreis dlg(app_->Hauptfenster(), doc, *doc.Datenbank());
  dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1012))->SetValue("DV- 2");
  Foto(dlg, "velk_price_maintenance", dlg.FindWindow(1002));
  dlg.Hide();
}

// The editor on the first article of the price maintenance's list, its labels shown or in edit.
std::unique_ptr<CDlgDbBearbeiten> Editor(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  // Loaded only when still empty, so systems already in the document are kept and not read a
  // second time.
  if (doc.Systeme.empty()) doc.Datenbank()->LoadSysteme(doc.Systeme, true);
  const velkui::CPreisZeilen z = velkui::PreisSucheText(*doc.Datenbank(), doc, "DV- 200", velkui::kPreisNachNummer);
  // ASSERT cannot be used in a function that returns a value, so an empty result is recorded as a
  // failure and the check below keeps z[0] from being read. The editor then opens on a blank
  // record.
  EXPECT_FALSE(z.empty());
  velkui::CArtikelSatz s;
  if (!z.empty()) {
    // Both numbers start out equal, so the record describes an article whose number has not been
    // changed.
    s.artNr = s.vorherArtNr = z[0]->ArtNr.m_strWert;
    s.bez1 = z[0]->Bezeichnung1.m_strWert;
    s.match = z[0]->Match.m_strWert;
    s.preis = z[0]->EP.m_dWert;
    s.sort = z[0]->Sort.m_strWert;
    s.sysNr = z[0]->SysNr.m_nWert;
  }
  return std::make_unique<CDlgDbBearbeiten>(app.Hauptfenster(), *doc.Datenbank(), doc.Systeme, true, s);
}

TEST_F(ScreenshotKatalog, ArtikelEditor) {
  auto dlg = Editor(*app_);
  Foto(*dlg, "velk_article_editor", dlg->FindWindow(wxID_CANCEL));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, ArtikelEditorMassbezeichnungen) {
  auto dlg = Editor(*app_);
  // Called directly, before the window is shown, so the picture already has the labels in edit.
  dlg->OnMassbezeichnung();
  Foto(*dlg, "velk_article_editor_labels", dlg->FindWindow(wxID_CANCEL));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, Sonderbauteil) {
  CVELKDoc& doc = app_->Dokument();
  CSonderbau dlg(app_->Hauptfenster(), doc, *doc.Datenbank());
  dlg.SetText(1022, "SB-100");
  dlg.SetText(1007, "SONDER");
  dlg.SetText(1008, "Sonderformteil Wandanschluss");
  dlg.SetText(1011, "48,50");
  dlg.SetText(1010, "2");
  Foto(dlg, "velk_special_component", dlg.FindWindow(wxID_CANCEL));
  dlg.Hide();
}

TEST_F(ScreenshotKatalog, SonderbauteileDatenbank) {
  CVELKDoc& doc = app_->Dokument();
  CDaBa& db = *doc.Datenbank();
  // Each article goes through an entry dialog of its own that is never shown and is gone before
  // the next one is built.
  for (const char* nr : {"SB-100", "SB-200"}) {
    CSonderbau eingabe(app_->Hauptfenster(), doc, db);
    eingabe.SetText(1022, nr);
    eingabe.SetText(1008, std::string("Sonderformteil ") + nr);
    eingabe.SetText(1011, "48,50");
    eingabe.OnInDatenbank();
  }
  // Built only after both articles are stored, since the check below expects it to hold articles
  // from the start.
  CSonderdlg dlg(app_->Hauptfenster(), doc, db);
  ASSERT_TRUE(dlg.HatArtikel());
  Foto(dlg, "velk_special_components_db", dlg.FindWindow(wxID_CANCEL));
  dlg.Hide();
}

// Both searches in one run: the same dialog, the second picture after the mode changed.
TEST_F(ScreenshotKatalog, Artikelwahl) {
  CVELKDoc& doc = app_->Dokument();
  CDlgArtikel dlg(app_->Hauptfenster(), doc, *doc.Datenbank());
  dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1012))->SetValue("DV- 1");
  ASSERT_FALSE(dlg.Zeilen().empty());
  Foto(dlg, "velk_article_choice_number", dlg.FindWindow(wxID_CANCEL));
  // The mode changes on the open dialog, so the second picture also shows that nothing of the
  // number search is left over on screen.
  Klick(dlg, 1111);
  Waehle(dlg, 1154, 1);
  Waehle(dlg, 1155, 0);
  // Checked again because the list now has to come from the system and diameter, not from the
  // typed number.
  ASSERT_FALSE(dlg.Zeilen().empty());
  Foto(dlg, "velk_article_choice_system", dlg.FindWindow(wxID_CANCEL));
  dlg.Hide();
}

}  // namespace
