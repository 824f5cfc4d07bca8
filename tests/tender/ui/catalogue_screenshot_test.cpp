// Pictures of the catalogue dialogs on the sample catalogue and the second sample's tender, for a
// person to look at (build/screenshots/), each compared with its reference.
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "tender/ui/lvnr_dialog.h"
#include "tender/ui/quick_selection_dialog.h"
#include "velk_gui_fixture.h"

namespace {

class ScreenshotKatalog : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
  }
  void Foto(wxWindow& fenster, const std::string& name, wxWindow* fokus = nullptr) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    EXPECT_FALSE(guitest::Bildschirmfoto(fenster, name, true, fokus).empty());
    EXPECT_LE(fenster.GetSize().GetWidth(), 800) << name << " fits 800 x 600";
    EXPECT_LE(fenster.GetSize().GetHeight(), 600) << name << " fits 800 x 600";
  }
  std::unique_ptr<CDlgSchnellAuswahl2> Auswahl() {
    CVELKDoc& doc = app_->Dokument();
    return std::make_unique<CDlgSchnellAuswahl2>(app_->Hauptfenster(), doc, *doc.Datenbank(), *doc.Abschnitte[0],
                                                 false);
  }
  static void Klick(wxWindow& w, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(w.FindWindow(id));
    ASSERT_NE(r, nullptr);
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(r);
    r->GetEventHandler()->ProcessEvent(e);
  }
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
  Waehle(*dlg, 1154, 1);
  Waehle(*dlg, 1155, 2);
  ASSERT_FALSE(dlg->Zeilen().empty());
  Foto(*dlg, "velk_quick_selection_system_diameter", dlg->FindWindow(1002));
  dlg->Hide();
}

TEST_F(ScreenshotKatalog, LvNr) {
  CDlgLvNr dlg(app_->Hauptfenster(), "01.02.0030");
  Foto(dlg, "velk_lvnr");
  dlg.Hide();
}

}  // namespace
