// Copying and deleting sections through their dialogs, and the supplement text of a line.
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "foundation/strings.h"
#include "tender/ui/article_supplement_dialog.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_choice_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Drives the section commands of the main frame as a user would: a command opens its dialog, and
// an answer object fills in the fields, presses OK and hands back the return code. The effect is
// then read from the document, the current tab and the grid. The choice dialog is also tested
// without a command, shown directly and asked for its result. SetUp leaves a new tender; the
// supplement test loads the sample over it, because it needs lines that two sections share.
class VelkAbschnitte : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // Lives only until SetUp returns, so it answers the dialogs of the start and each test
    // installs its own answers afterwards.
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  static void Waehle(wxDialog& d, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id));
    ASSERT_NE(r, nullptr);
    // SetValue on a radio button sends no event, so the dialog would not notice the choice; the
    // event is built and sent by hand.
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(r);
    d.GetEventHandler()->ProcessEvent(e);
  }
  static void Tippe(wxDialog& d, int id, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id));
    ASSERT_NE(t, nullptr) << id;
    // Unlike the radio button, a text control reports SetValue with a text event, so nothing has
    // to be sent here.
    t->SetValue(wxString::FromUTF8(text));
  }
  // Runs command `befehl` answering its dialog with the other section `nummer` (empty: the current).
  void Befehl(int befehl, const std::string& nummer) {
    // An empty number leaves the dialog's own preselection alone. The cast to a reference throws
    // if some other dialog comes up, so a wrong dialog cannot pass unnoticed.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (!nummer.empty()) {
        Waehle(d, 1112);
        Tippe(d, 1150, nummer);
      }
      dynamic_cast<CAbschnittWahlDialog&>(d).OnOK();
      return d.GetReturnCode();
    });
    // Expected true for refused numbers as well: a refusal shows in the message and the unchanged
    // tender, not in this result.
    EXPECT_TRUE(Frame().Befehl(befehl));
  }
};

TEST_F(VelkAbschnitte, NumberIsAskedOnlyForAnotherSectionAndMustBeAnInteger) {
  for (const bool kopieren : {true, false}) {
    std::unique_ptr<CAbschnittWahlDialog> dlg;
    if (kopieren)
      dlg = std::make_unique<CAbschnKopieren>(&Frame());
    else
      dlg = std::make_unique<CAbschnLoeschen>(&Frame());
    // The dialog starts on the current section, with the number field hidden until the other
    // choice is made.
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dlg->FindWindow(1111))->GetValue());
    EXPECT_FALSE(dlg->FindWindow(1150)->IsShown());
    EXPECT_FALSE(dlg->FindWindow(1108)->IsShown());
    dlg->Show();
    Waehle(*dlg, 1112);
    EXPECT_TRUE(dlg->FindWindow(1150)->IsShown());
    // The focus may arrive only after further events have been handled, hence the wait.
    EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == dlg->FindWindow(1150); }));
    Tippe(*dlg, 1150, "2a");
    guitest::CMeldungsAntwort boxen;
    dlg->OnOK();
    EXPECT_EQ(boxen.Meldungen().size(), 1u);
    // The dialog is shown without a modal loop, so the return code is what tells whether OK was
    // accepted.
    EXPECT_NE(dlg->GetReturnCode(), wxID_OK) << "stays open";
    // Only the form of the number matters here; whether such a section exists is tested through
    // the commands.
    Tippe(*dlg, 1150, "3");
    dlg->OnOK();
    EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dlg->Wahl().anderer);
    EXPECT_EQ(dlg->Wahl().nummer, 3);
    Waehle(*dlg, 1111);
    EXPECT_FALSE(dlg->FindWindow(1150)->IsShown());
    dlg->Hide();
  }
}

TEST_F(VelkAbschnitte, CopyAndDeleteThroughTheirCommands) {
  CVELKDoc& doc = app_->Dokument();
  const int n = static_cast<int>(doc.Abschnitte.size());
  // The copy below reads sections 2 and 3 by index, so at least three are needed.
  ASSERT_GT(n, 2);
  // A number outside the sections: message 61450, the tender unchanged.
  struct Fall {
    int befehl;
    int nummer;
  } const falsch[] = {{velkcmd::ID_ABSCHNITT_LOESCHEN, 0},
                      {velkcmd::ID_ABSCHNITT_LOESCHEN, n + 1},
                      {velkcmd::ID_ABSCHNITT_KOPIEREN, 0},
                      {velkcmd::ID_ABSCHNITT_KOPIEREN, n + 1}};
  // Tries the numbers just outside the range for both commands: with 5 sections these are 0 and 6.
  for (const Fall& f : falsch) {
    guitest::CMeldungsAntwort boxen;
    Befehl(f.befehl, std::to_string(f.nummer));
    ASSERT_EQ(boxen.Meldungen().size(), 1u) << f.befehl << " " << f.nummer;
    EXPECT_EQ(boxen.Meldungen()[0].text, LoadString(61450));
    EXPECT_EQ(static_cast<int>(doc.Abschnitte.size()), n);
  }
  // Section 2 of a new tender is copied into section 3, the first free one after it.
  doc.Abschnitte[1]->SysText.m_strWert = "Edelstahl DW";
  // Section numbers start at 1 and indexes at 0: "2" names index 1, and the copy is expected at
  // index 2, which also becomes the current tab.
  doc.Abschnitte[1]->Bezeichnung.m_strWert = "Schornstein";
  Befehl(velkcmd::ID_ABSCHNITT_KOPIEREN, "2");
  EXPECT_EQ(doc.Abschnitte[2]->SysText.m_strWert, "Edelstahl DW");
  EXPECT_EQ(doc.Abschnitte[2]->Bezeichnung.m_strWert, "Schornstein");
  EXPECT_EQ(app_->Liste()->AktuellerTab(), 2);
  // Every section with a system text: copying the current one appends a section.
  for (auto& s : doc.Abschnitte) s->SysText.m_strWert = "belegt";
  // With no free section left the copy needs a new one, so n becomes n + 1; the delete below
  // brings it back to n.
  Befehl(velkcmd::ID_ABSCHNITT_KOPIEREN, "");
  EXPECT_EQ(static_cast<int>(doc.Abschnitte.size()), n + 1);
  // Deleting the current section.
  Befehl(velkcmd::ID_ABSCHNITT_LOESCHEN, "");
  EXPECT_EQ(static_cast<int>(doc.Abschnitte.size()), n);
  EXPECT_EQ(app_->Liste()->AktuellerTab(), 0);
}

TEST_F(VelkAbschnitte, SupplementGoesIntoTheLineOfThisSectionAndTheRowStays) {
  UebernimmBeispiel();
  CVELKDoc& doc = app_->Dokument();
  // A section whose lines are shared with another section (a catalogue list).
  CVelkAbschnitt* abschnitt = nullptr;
  std::size_t index = 0;
  // The outer loop stops once a section is found. The first two lines of a section are passed
  // over, so that a selection jumping back to the top can be noticed at the end.
  for (std::size_t s = 0; s < doc.Abschnitte.size() && !abschnitt; ++s)
    for (std::size_t i = 0; i < doc.Abschnitte[s]->Artikel.size(); ++i)
      if (doc.Abschnitte[s]->Artikel[i].IstGeteilt() && i >= 2) {
        abschnitt = doc.Abschnitte[s].get();
        index = i;
        app_->Liste()->ShowAbschnitte(static_cast<int>(s));
        break;
      }
  ASSERT_NE(abschnitt, nullptr) << "the sample shares catalogue lines";
  // Points to the line object as it was shared. After the command it must keep its old text while
  // the section's slot has the new one, which proves that the slot now holds a line of its own.
  const CVelkArtikel* geteilt = abschnitt->Artikel[index].Gemeinsam();
  const std::string vorher = geteilt->Bezeichnung2.m_strWert;
  CQUARNGrid* gitter = app_->Liste()->Gitter();
  ASSERT_NE(gitter, nullptr);
  int reihe = -1;
  // Finds the row by the line object and not by the index, so the test does not rely on rows and
  // lines being numbered alike.
  for (int r = 0; r < gitter->GetRowCount(); ++r)
    if (gitter->Zeile(r) == geteilt) reihe = r;
  ASSERT_GE(reihe, 0);
  gitter->SetCurRow(reihe);
  // The document's current section and line are set by hand to match the selected row before the
  // command is checked and run.
  doc.AktAbschnitt = abschnitt;
  doc.AktArtikel = abschnitt->Artikel[index].Gemeinsam();
  // Cleared so that the final check can only be met by a change made after this point.
  doc.SetModifiedFlag(false);
  ASSERT_TRUE(Frame().Aktiv(velkcmd::ID_ARTIKELERGAENZUNG));
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      Tippe(d, 1009, "mit Revisionsdeckel");
      dynamic_cast<CDlgArtErgaenzung&>(d).OnOK();
      return d.GetReturnCode();
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_ARTIKELERGAENZUNG));
  }
  EXPECT_EQ(abschnitt->Artikel[index]->Bezeichnung2.m_strWert, "mit Revisionsdeckel");
  EXPECT_EQ(geteilt->Bezeichnung2.m_strWert, vorher) << "the other sections keep their line";
  EXPECT_EQ(gitter->GetCurRow(), reihe);
  EXPECT_EQ(gitter->Zeile(reihe), abschnitt->Artikel[index].Gemeinsam()) << "the row shows the changed line";
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
