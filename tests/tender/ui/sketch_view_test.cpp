// The sketch view with its component bar on the second bundled sample: the switch and its
// enabling, quantities changed through the bar's keys, painting that leaves the bar alone, a
// sketch print that leaves the tender's print kind, and the picture of the sketch.
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "foundation/framework_commands.h"
#include "tender/model/article_line.h"
#include "tender/model/section.h"
#include "tender/ui/component_bar.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/quarn_form_view.h"
#include "tender/ui/sketch_view.h"
#include "uilib/command_ids.h"
#include "velk_gui_fixture.h"

namespace {

// Switches the main frame between the list and the sketch and works the component bar through the
// events its controls would send. The bar edits lines of the document's first section, and the
// sketch is painted from the document. A paint counter on the view tells the tests when a change
// has reached the screen. The list and the sketch replace each other: the pointer to the view not
// shown is null, so both are fetched anew after a switch. The pictures of the sketch use a
// separate fixture that sets the window's size before showing it.
class Skizze : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
    Frame().Show();
    guitest::Verarbeite();
  }

  CDlgListBauteile& Leiste() {
    CDlgListBauteile* l = Bauteilleiste(&Frame());
    EXPECT_NE(l, nullptr);
    return *l;
  }

  // Enabled and checked as the menu would show the command.
  std::pair<bool, bool> Zustand(int befehl) {
    // Asks the handlers as the menu does. GetSetChecked tells whether one of them set a check mark
    // at all, so a command without one reads as not checked. An enabled command that is not active
    // gives {true, false}.
    wxUpdateUIEvent e(WxCommandId(befehl));
    e.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(e);
    return {e.GetEnabled(), e.GetSetChecked() && e.GetChecked()};
  }

  void WaehleGruppe(int gruppe) {
    wxChoice* c = Leiste().GruppenBox();
    // Setting the selection of a choice or a list box sends no event, so this method and the next
    // send it themselves, with the index as its integer.
    c->SetSelection(gruppe);
    wxCommandEvent e(wxEVT_CHOICE, c->GetId());
    e.SetEventObject(c);
    e.SetInt(gruppe);
    c->GetEventHandler()->ProcessEvent(e);
  }

  void WaehleBauteil(int i) {
    wxListBox* l = Leiste().BauteilListe();
    l->SetSelection(i);
    wxCommandEvent e(wxEVT_LISTBOX, l->GetId());
    e.SetEventObject(l);
    e.SetInt(i);
    l->GetEventHandler()->ProcessEvent(e);
  }

  // A key pressed in the quantity edit, as it reaches the bar.
  void Taste(int taste, wxWindow* in = nullptr) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = taste;
    // The event object names the control the key was pressed in: the quantity edit unless another
    // window is given.
    e.SetEventObject(in != nullptr ? in : Leiste().AnzahlFeld());
    Leiste().GetEventHandler()->ProcessEvent(e);
  }

  // The first section's first line with the article number of the bar's selected entry.
  CVelkArtikel* ZeileDerAuswahl() {
    wxListBox* l = Leiste().BauteilListe();
    if (l->GetSelection() == wxNOT_FOUND) return nullptr;
    const std::string artNr = velkui::ArtNrVonEintrag(l->GetStringSelection().utf8_string());
    for (auto& platz : app_->Dokument().Abschnitte.front()->Artikel)
      if (std::as_const(platz)->ArtNr.m_strWert == artNr) return platz.get();
    return nullptr;
  }

  // The first group that lists a component.
  int ErsteVolleGruppe() {
    for (const auto& g : Leiste().Gruppen().Gruppen())
      if (!g.zeilen.empty()) return g.index;
    return -1;
  }
};

}  // namespace

TEST_F(Skizze, SwitchShowsTheBarFilledOnceAndTheCommandsFollowTheView) {
  ASSERT_EQ(Zustand(velkcmd::ID_SKIZZE), std::make_pair(true, false)) << "the sample may show its sketch";
  EXPECT_FALSE(Leiste().IsShown()) << "hidden while the list is shown";
  // The second run shows that the bar is filled anew and not added to: a section of 20 lines must
  // list 20 components again, not 40.
  for (int runde = 0; runde < 2; ++runde) {
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
    guitest::Verarbeite();
    ASSERT_NE(app_->Skizze(), nullptr);
    EXPECT_EQ(app_->Liste(), nullptr);
    EXPECT_EQ(app_->Dokument().ListeAktiv, 0);
    EXPECT_TRUE(Leiste().IsShown());
    std::size_t gelistet = 0;
    for (const auto& g : Leiste().Gruppen().Gruppen()) gelistet += g.zeilen.size();
    EXPECT_EQ(gelistet, app_->Dokument().Abschnitte.front()->Artikel.size()) << "every line once, run " << runde;
    EXPECT_EQ(Leiste().GruppenBox()->GetSelection(), 0);

    // The expected state of each command while the sketch is shown: those for the whole tender
    // stay enabled, those that act on sections or lines in the list are disabled.
    const struct {
      int befehl;
      bool aktiv;
    } regeln[] = {{velk::ID_PROJEKTDATEN, true},
                  {velkcmd::ID_BEMERKUNGEN, true},
                  {velkcmd::ID_AUSSCHREIBUNG, true},
                  {velkcmd::ID_FUSSTEXT, true},
                  {velkcmd::ID_SONSTIGE_KOSTEN, true},
                  {velkcmd::ID_WRITE, true},
                  {velkcmd::ID_DRUCKEN, true},
                  {velkcmd::ID_VORSCHAU, true},
                  {velkcmd::ID_DRUCKER_DEF, true},
                  {velkcmd::ID_LISTE, true},
                  {velkcmd::ID_ABSCHNITT_NEU, false},
                  {velkcmd::ID_ABSCHNITT_LOESCHEN, false},
                  {velkcmd::ID_ABSCHNITT_KOPIEREN, false},
                  {velkcmd::ID_ARTIKELERGAENZUNG, false},
                  {velkcmd::ID_ZUSAMMENFASSEN, false},
                  {velkcmd::ID_LIEFERN_MONTIEREN, false}};
    for (const auto& r : regeln) EXPECT_EQ(Zustand(r.befehl).first, r.aktiv) << r.befehl << " in the sketch";
    EXPECT_EQ(Zustand(velkcmd::ID_SKIZZE), std::make_pair(true, true));
    EXPECT_EQ(Zustand(velkcmd::ID_LISTE).second, false);

    // Switching to the shown sketch changes nothing.
    CVELKSkizzeView* vorher = app_->Skizze();
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
    EXPECT_EQ(app_->Skizze(), vorher);

    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_LISTE));
    guitest::Verarbeite();
    EXPECT_EQ(app_->Skizze(), nullptr);
    ASSERT_NE(app_->Liste(), nullptr);
    EXPECT_EQ(app_->Dokument().ListeAktiv, 1);
    EXPECT_FALSE(Leiste().IsShown());
    EXPECT_EQ(Zustand(velkcmd::ID_LISTE).second, true);
  }

  // A new tender without anything to draw goes back to the list.
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
  guitest::Verarbeite();
  {
    // The boxes are answered with No and the dialogs cancelled, so that the command runs through
    // without waiting for a person.
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung&) { return IDNO; });
    guitest::CDialogAntwort dialoge([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Frame().Befehl(qkid::ID_FILE_NEW));
  }
  guitest::Verarbeite();
  // The new tender has nothing to draw, and the frame must have left the sketch by itself; no
  // command for the list is given here.
  EXPECT_EQ(app_->Dokument().SkizzeMoeglich(), 0);
  EXPECT_EQ(app_->Skizze(), nullptr);
  EXPECT_NE(app_->Liste(), nullptr);
  EXPECT_FALSE(Leiste().IsShown());
}

// Each key in turn applies a different quantity, 7, 3 and 12, so a value left over from the round
// before cannot pass for a new one.
TEST_F(Skizze, F9TabAndEnterApplyTheQuantityAndMarkTheTender) {
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
  guitest::Verarbeite();
  const int gruppe = ErsteVolleGruppe();
  ASSERT_GE(gruppe, 0);
  const struct {
    const char* name;
    int taste;
    int menge;
  } faelle[] = {{"F9", WXK_F9, 7}, {"Tab", WXK_TAB, 3}, {"Enter", WXK_RETURN, 12}};
  for (const auto& f : faelle) {
    app_->Dokument().SetModifiedFlag(false);
    WaehleGruppe(gruppe);
    WaehleBauteil(0);
    CVelkArtikel* zeile = ZeileDerAuswahl();
    ASSERT_NE(zeile, nullptr) << f.name;
    // Read before the key is sent; taken later, a paint that had already happened would be missed
    // and the wait would run out.
    const int gemalt = app_->Skizze()->Gemalt();
    // ChangeValue sends no text event, so what happens afterwards is the work of the key alone.
    Leiste().AnzahlFeld()->ChangeValue(wxString::Format("%d", f.menge));
    Taste(f.taste);
    // Looked up again and not read through the earlier pointer, so the check holds even if the
    // change has replaced the line object.
    EXPECT_DOUBLE_EQ(ZeileDerAuswahl()->Menge.m_dWert, f.menge) << f.name;
    EXPECT_TRUE(app_->Dokument().IsModified()) << f.name;
    EXPECT_EQ(Leiste().AnzahlFeld()->GetValue(), wxString::Format("%d", f.menge)) << f.name;
    EXPECT_EQ(Leiste().BauteilListe()->GetSelection(), 0) << f.name << ": the component stays chosen";
    EXPECT_TRUE(guitest::WarteBis([&] { return app_->Skizze()->Gemalt() > gemalt; })) << f.name << ": drawn anew";
  }

  // Refused: above the line's limits (its message), and an empty quantity (the status bar).
  app_->Dokument().SetModifiedFlag(false);
  // This is 12, from the last round. After 1000 is refused, with a message naming 999, the field
  // must show 12 again.
  const double vorher = ZeileDerAuswahl()->Menge.m_dWert;
  {
    guitest::CMeldungsAntwort boxen;
    Leiste().AnzahlFeld()->ChangeValue("1000");
    Taste(WXK_F9);
    ASSERT_EQ(boxen.Meldungen().size(), 1u);
    EXPECT_NE(boxen.Meldungen()[0].text.find("999"), std::string::npos) << boxen.Meldungen()[0].text;
    EXPECT_EQ(Leiste().AnzahlFeld()->GetValue(), wxString::Format("%g", vorher)) << "the line's quantity again";
    Leiste().AnzahlFeld()->ChangeValue("");
    // An empty field is refused for both keys without a box, so the count stays at the one message
    // about 1000.
    Taste(WXK_F9);
    Taste(WXK_TAB);
    EXPECT_EQ(boxen.Meldungen().size(), 1u) << "an empty quantity asks no box";
    EXPECT_NE(Frame().GetStatusBar()->GetStatusText(0).utf8_string().find("Anzahl"), std::string::npos);
  }
  EXPECT_DOUBLE_EQ(ZeileDerAuswahl()->Menge.m_dWert, vorher);
  EXPECT_FALSE(app_->Dokument().IsModified());

  // Enter without a chosen component applies nothing; Enter in the list moves on.
  Leiste().BauteilListe()->SetSelection(wxNOT_FOUND);
  Leiste().AnzahlFeld()->ChangeValue("5");
  Taste(WXK_RETURN);
  EXPECT_FALSE(app_->Dokument().IsModified());
}

// Compares pictures of the drawing area, so each step has to wait for a finished paint; the paint
// counter serves as the signal.
TEST_F(Skizze, PaintingLeavesTheBarAloneAndTheSketchFollowsTheBuildUp) {
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
  guitest::Verarbeite();
  wxWindow* flaeche = app_->Skizze()->Flaeche();
  ASSERT_TRUE(guitest::WarteBis([&] { return flaeche->IsShownOnScreen() && app_->Skizze()->Gemalt() > 0; }));
  // A group and component chosen by the user survive any number of paints.
  int gruppe = -1;
  // Takes the last group after the first one that has two components or more. Together with the
  // second component this is a choice a refilled bar would not show by itself, as it opens on
  // group 0.
  for (const auto& g : Leiste().Gruppen().Gruppen())
    if (g.zeilen.size() > 1 && g.index > 0) gruppe = g.index;
  ASSERT_GT(gruppe, 0) << "the sample fills a later group with two components";
  WaehleGruppe(gruppe);
  WaehleBauteil(1);
  // Waits for each paint before asking for the next, since several refresh requests can be merged
  // into one paint.
  for (int i = 0; i < 3; ++i) {
    const int gemalt = app_->Skizze()->Gemalt();
    flaeche->Refresh();
    ASSERT_TRUE(guitest::WarteBis([&] { return app_->Skizze()->Gemalt() > gemalt; }));
  }
  EXPECT_EQ(Leiste().GruppenBox()->GetSelection(), gruppe);
  EXPECT_EQ(Leiste().BauteilListe()->GetSelection(), 1);

  // The drawing changes with the offset and the second opening.
  CAufbau& aufbau = app_->Dokument().Aufbau;
  // Redraws and returns the picture only after a paint that is newer than the request; otherwise
  // it could still show the build-up from before.
  const auto bild = [&] {
    const int gemalt = app_->Skizze()->Gemalt();
    app_->Skizze()->Neuzeichnen();
    EXPECT_TRUE(guitest::WarteBis([&] { return app_->Skizze()->Gemalt() > gemalt; }));
    guitest::Verarbeite();
    return guitest::FensterBild(*flaeche).ConvertToImage();
  };
  const auto verschieden = [](const wxImage& a, const wxImage& b) {
    // Different sizes already count as different, which also keeps the comparison inside both
    // buffers. An image has 3 bytes per pixel, so 400 x 300 gives 360000 bytes.
    if (a.GetSize() != b.GetSize()) return true;
    const std::size_t n = std::size_t(a.GetWidth()) * a.GetHeight() * 3;
    return !std::equal(a.GetData(), a.GetData() + n, b.GetData());
  };
  // Both fields start at 0 and only one is set at a time, so a difference can be traced to that
  // field.
  aufbau.Versatz = 0;
  aufbau.ZweiteOeffnung = 0;
  const wxImage grund = bild();
  aufbau.Versatz = 1;
  const wxImage versetzt = bild();
  EXPECT_TRUE(verschieden(grund, versetzt)) << "the offset is drawn";
  aufbau.Versatz = 0;
  aufbau.ZweiteOeffnung = 1;
  EXPECT_TRUE(verschieden(grund, bild())) << "the second opening is drawn";
  aufbau.ZweiteOeffnung = 0;
  // The counterpart to the checks above: back at the starting values the picture must match byte
  // for byte, so the differences come from the two fields and not from chance in the drawing.
  EXPECT_FALSE(verschieden(grund, bild())) << "the same build-up draws the same sketch";
}

// The sketch borrows the document's print kind for its own run. The values are therefore read
// twice, once while the preview is open and once after it has closed.
TEST_F(Skizze, ASketchPrintLeavesTheTendersPrintKind) {
  // The print part, which velk loads from its folder.
  std::filesystem::create_symlink(std::string(QK_PROGRAM_DIR) + "/libvelkdruck.so", dir_ / "libvelkdruck.so");
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
  guitest::Verarbeite();
  CVELKDoc& doc = app_->Dokument();
  // Three different kinds, so that a fixed value put back after the print would be noticed.
  for (const int art : {1, 3, 5}) {
    doc.DruckArt = art;
    doc.Artikeldruck = 1;
    doc.SetModifiedFlag(false);
    // Start at -1, a value the checks do not expect, so a preview that never opens cannot pass.
    int artImLauf = -1, artikelImLauf = -1;
    guitest::CDialogAntwort vorschau([&](wxDialog&) {
      artImLauf = doc.DruckArt;
      artikelImLauf = doc.Artikeldruck;
      return wxID_CANCEL;
    });
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_VORSCHAU));
    EXPECT_EQ(vorschau.Anzahl(), 1) << "the preview was shown";
    EXPECT_EQ(artImLauf, 20) << "the sketch prints as kind 20";
    EXPECT_EQ(artikelImLauf, 0);
    EXPECT_EQ(doc.DruckArt, art);
    EXPECT_EQ(doc.Artikeldruck, 1);
  }
}

// Takes nothing over from Skizze, whose SetUp already shows the frame; here the test starts the
// program itself and sets the size first.
class ScreenshotSkizze : public VelkGuiTest {};

// Two sizes: the smallest screen the program fits and a large window.
TEST_F(ScreenshotSkizze, SketchWithTheComponentBar) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  UebernimmBeispiel();
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SKIZZE));
  CVelkMainFrame& f = Frame();
  f.Maximize(false);
  for (const auto& [breite, hoehe, name] :
       {std::tuple{800, 600, "velk_sketch_800"}, std::tuple{1200, 900, "velk_sketch_1200"}}) {
    f.SetSize(0, 0, breite, hoehe);
    f.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return f.IsShownOnScreen(); }));
    guitest::Verarbeite();
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(f)) > 0.01; }));
    // The group box holds the focus, as after the switch; the quantity shows no selection then.
    EXPECT_FALSE(guitest::Bildschirmfoto(f, name, true, Bauteilleiste(&f)->GruppenBox()).empty());
    // A frame whose contents demand more room than the size asked for would come out wider, for
    // example above 800 in the first picture.
    EXPECT_LE(f.GetSize().GetWidth(), breite);
  }
}
