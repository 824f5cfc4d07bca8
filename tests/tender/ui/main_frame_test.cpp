// The main frame: tool bar, printer drop-down, status bar, every command handled or disabled with
// keys of its own, view switching, the window placement; the list view on the sample tender; save
// with the proposed path.
#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <map>
#include <set>

#include "foundation/framework_commands.h"
#include "platform/text/text.h"
#include "tender/ui/catalogue_commands.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/start_dialog.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program with no arguments for each test and leaves it on a new, empty tender, because
// the start dialog is answered with Cancel. The tests then drive the frame through Frame() and
// Befehl(), or call program methods through app_, and compare widgets, profile entries and the
// document. Tests that need content call UebernimmBeispiel() first. Those that reach a file dialog
// or a message box install their own answer before the call and put the former file dialog handler
// back.
class VelkHauptfenster : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // Has to exist before Starte(), which brings up the dialog it answers. It ends with SetUp, so
    // a test that opens further dialogs declares an answer of its own.
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
};

TEST_F(VelkHauptfenster, ToolBarCaptionsAndStatusPanes) {
  wxToolBar* leiste = Frame().GetToolBar();
  ASSERT_NE(leiste, nullptr);
  std::vector<std::string> texte;
  for (std::size_t i = 0; i < leiste->GetToolsCount(); ++i) {
    const wxToolBarToolBase* t = leiste->GetToolByPos(static_cast<int>(i));
    // Separators count as tools in GetToolsCount() but carry no caption. Without them the whole
    // list can be compared at once, which fixes the order as well as the wording.
    if (!t->IsSeparator()) texte.push_back(t->GetLabel().utf8_string());
  }
  EXPECT_EQ(texte, (std::vector<std::string>{"Neu", "Öffnen", "Speichern", "Projekt", "Bemerkung", "Fußtext", "Kosten",
                                             "Import", "Erstellen", "Drucken", "Info", "Hilfe"}));
  wxStatusBar* status = Frame().GetStatusBar();
  ASSERT_EQ(status->GetFieldsCount(), 4);
  EXPECT_EQ(status->GetStatusText(1), "UF");
  EXPECT_EQ(status->GetStatusText(2), "NUM");
  EXPECT_EQ(status->GetStatusText(3), "RF");
}

TEST_F(VelkHauptfenster, ThePrinterDropDownNamesTheDefinedPrinters) {
  wxToolBarToolBase* drucken = Frame().GetToolBar()->FindById(WxCommandId(velkcmd::ID_DRUCKEN));
  ASSERT_NE(drucken, nullptr);
  wxMenu* menue = drucken->GetDropdownMenu();
  ASSERT_NE(menue, nullptr);
  // The captions are read from the profile when this is called, not kept up to date by the menu.
  // That is why the test calls it again after writing "Drucker1"; "Drucker2" is still unset then
  // and keeps "undefiniert".
  CVelkMainFrame::BeschrifteDrucker(*menue);
  EXPECT_EQ(menue->GetLabelText(WxCommandId(velkcmd::ID_DRUCKER1)), "undefiniert");
  plat::WriteProfileString("LuL", "Drucker1", "Buero Laser");
  CVelkMainFrame::BeschrifteDrucker(*menue);
  EXPECT_EQ(menue->GetLabelText(WxCommandId(velkcmd::ID_DRUCKER1)), "Buero Laser");
  EXPECT_EQ(menue->GetLabelText(WxCommandId(velkcmd::ID_DRUCKER2)), "undefiniert");
}

TEST_F(VelkHauptfenster, EveryCommandIsHandledOrDisabledAndNoTwoShareAKey) {
  // The commands that must be enabled while a new tender is open. A command that Befehle() lists
  // but this set lacks is expected to be disabled, so one that gains a handler has to be entered
  // here too.
  const std::set<int> bedient = {qkid::ID_FILE_NEW,
                                 qkid::ID_FILE_OPEN,
                                 qkid::ID_FILE_SAVE,
                                 qkid::ID_FILE_SAVE_AS,
                                 qkid::ID_APP_ABOUT,
                                 qkid::ID_APP_EXIT,
                                 velk::ID_DDE_ZENTHOR,
                                 velkcmd::ID_ABSCHNITT_NEU,
                                 velkcmd::ID_SORT_VORGABE,
                                 velkcmd::ID_SORT_LVNR,
                                 velkcmd::ID_MISCHKAL_ZURUECK,
                                 velkcmd::ID_LISTE,
                                 qkid::ID_VIEW_TOOLBAR,
                                 velkcmd::ID_STATUSLEISTE,
                                 velkcmd::ID_IGNORIERT1,
                                 velkcmd::ID_IGNORIERT2,
                                 velkcmd::ID_IGNORIERT3,
                                 velkcmd::ID_ANWENDER,
                                 velkcmd::ID_OPTIONEN,
                                 velkcmd::ID_BEZEICHNUNG_AENDERN,
                                 velkcmd::ID_PREIS_AENDERN,
                                 velkcmd::ID_NUMMER_AENDERN,
                                 velkcmd::ID_MATCHCODE_AENDERN,
                                 velkcmd::ID_DRUCKEN,
                                 velkcmd::ID_VORSCHAU,
                                 velkcmd::ID_DRUCKER_DEF,
                                 velkcmd::ID_SEITENRAND,
                                 qkid::ID_FILE_PRINT_SETUP,
                                 velkcmd::ID_GAEB,
                                 velkcmd::ID_SCHORNSTEIN,
                                 velk::ID_DDE_LAS,
                                 velkcmd::ID_SCHNELLAUSWAHL,
                                 velkcmd::ID_MISCHKALKULATION,
                                 velkcmd::ID_SONDERBAUTEILE,
                                 velk::ID_PROJEKTDATEN,
                                 velkcmd::ID_BEMERKUNGEN,
                                 velkcmd::ID_FUSSTEXT,
                                 velkcmd::ID_AUSSCHREIBUNG,
                                 velkcmd::ID_SONSTIGE_KOSTEN,
                                 velkcmd::ID_WRITE,
                                 velkcmd::ID_ABSCHNITT_LOESCHEN,
                                 velkcmd::ID_ABSCHNITT_KOPIEREN,
                                 velkcmd::ID_ARTIKELERGAENZUNG,
                                 velkcmd::ID_LIEFERN_MONTIEREN};
  // Guards the loop below: with an empty or shortened command list it would pass without testing
  // much.
  ASSERT_GT(Frame().Befehle().size(), 40u);
  for (const int b : Frame().Befehle()) {
    // The event is sent by hand, so no menu has to be opened. GetSetEnabled() is checked first
    // because an event nobody handled also reports GetEnabled() as false, and a forgotten command
    // would pass for a disabled one.
    wxUpdateUIEvent e(WxCommandId(b));
    e.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(e);
    EXPECT_TRUE(e.GetSetEnabled()) << b << " has no enabling";
    EXPECT_EQ(e.GetEnabled(), bedient.count(b) == 1) << b;
  }
  // The keys of the menu items and the keys without an item.
  std::map<std::pair<int, int>, int> tasten;
  // Calls itself for submenus, which is why it is a named std::function captured by reference and
  // not a plain auto lambda.
  std::function<void(wxMenu&)> sammle = [&](wxMenu& m) {
    for (wxMenuItem* item : m.GetMenuItems()) {
      if (item->IsSubMenu()) sammle(*item->GetSubMenu());
      // GetAccel() builds a new entry from the item's label and hands it to the caller, hence the
      // delete below. Items without a key give null and are skipped.
      if (wxAcceleratorEntry* a = item->GetAccel()) {
        const std::pair<int, int> t{a->GetFlags(), a->GetKeyCode()};
        // The pair of modifier flags and key code identifies a key. A second item with the same
        // pair finds a count of 1 and fails here, before its id replaces the first.
        EXPECT_EQ(tasten.count(t), 0u) << a->ToString() << " twice";
        tasten[t] = item->GetId();
        delete a;
      }
    }
  };
  wxMenuBar* leiste = Frame().GetMenuBar();
  for (std::size_t i = 0; i < leiste->GetMenuCount(); ++i) sammle(*leiste->GetMenu(i));
  // The flags must match exactly: an item on Ctrl+Shift+N would not count as Ctrl+N.
  for (const char t : {'N', 'O', 'S', 'P', 'R', 'B', 'F', 'A', 'K', 'M'})
    EXPECT_EQ(tasten.count({wxACCEL_CTRL, t}), 1u) << "Ctrl+" << t;
  for (const char t : {'1', 'P', 'N', 'M', 'R'}) EXPECT_EQ(tasten.count({wxACCEL_ALT, t}), 1u) << "Alt+" << t;
  EXPECT_EQ(tasten.count({wxACCEL_ALT, 'S'}), 0u) << "Alt+S has no item: it is in the frame's own table";
}

TEST_F(VelkHauptfenster, SwitchingToTheShownViewChangesNothing) {
  // Pointers are compared, not contents: a view that was destroyed and built anew would look alike
  // but fail. Befehl() still answers true for the view already shown, and false for the sketch.
  CVELKView* vorher = app_->Liste();
  wxWindow* fenster = Frame().AnsichtFenster();
  ASSERT_NE(vorher, nullptr);
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_LISTE));
  EXPECT_EQ(app_->Liste(), vorher);
  EXPECT_EQ(Frame().AnsichtFenster(), fenster);
  EXPECT_FALSE(Frame().Befehl(velkcmd::ID_SKIZZE)) << "a new tender has no sketch to show";
}

TEST_F(VelkHauptfenster, PlacementIsStoredAndRestored) {
  Frame().GetToolBar()->Hide();
  // Restore() comes before SetSize() so that the size applies to a normal window and not to a
  // maximised one.
  Frame().Restore();
  Frame().SetSize(40, 50, 900, 640);
  guitest::Verarbeite();
  Frame().SpeicherePlatz();
  plat::FlushProfileCache();
  // The default of -1 tells a missing entry from a stored 0. The hidden tool bar gives 0, the
  // visible status bar 1.
  EXPECT_EQ(plat::GetProfileInt("Window size", "tool", -1), 0);
  EXPECT_EQ(plat::GetProfileInt("Window size", "status", -1), 1);
  const std::string rect = plat::GetProfileString("Window size", "Rect", "");
  // 19 characters are four numbers of four digits with three blanks between them, the form of the
  // rectangle written further down.
  EXPECT_EQ(rect.size(), 19u) << rect;
  // The next window takes the bars' state; the stored "max" is not honoured.
  plat::WriteProfileString("Window size", "max", "0");
  // A second frame beside the running one, placed from the profile that was just stored. The
  // argument true asks Platzieren() to leave it hidden.
  CVelkMainFrame* neu = new CVelkMainFrame(*app_);
  neu->Platzieren(true);
  EXPECT_FALSE(neu->GetToolBar()->IsShown());
  EXPECT_TRUE(neu->GetStatusBar()->IsShown());
  EXPECT_FALSE(neu->IsShown()) << "hidden as asked";
  neu->Destroy();
  // Garbage gives the default rectangle, not a window nobody sees.
  plat::WriteProfileString("Window size", "Rect", "9000 9000 9800 9600");
  CVelkMainFrame* weg = new CVelkMainFrame(*app_);
  weg->Platzieren(true);
  // The stored left edge of 9000 would fail this; only a replaced rectangle passes.
  EXPECT_LT(weg->GetPosition().x, 1280);
  weg->Destroy();
  // Destroy() only queues a top-level window for deletion. Handling events here gives the two
  // extra frames a chance to go before the fixture is taken down.
  guitest::Verarbeite();
}

TEST_F(VelkHauptfenster, TheSampleTenderInTheListView) {
  UebernimmBeispiel();
  CVELKView& liste = *app_->Liste();
  auto* tabs = dynamic_cast<wxNotebook*>(liste.Fenster()->FindWindow(1001));
  ASSERT_NE(tabs, nullptr);
  CVELKDoc& doc = app_->Dokument();
  ASSERT_EQ(tabs->GetPageCount(), doc.Abschnitte.size());
  // Sections 0 and 1 are both changed below, so the sample must have at least two.
  ASSERT_GE(doc.Abschnitte.size(), 2u);
  for (std::size_t i = 0; i < doc.Abschnitte.size(); ++i) {
    const std::string bez = doc.Abschnitte[i]->Bezeichnung.m_strWert;
    // A section without a designation is named by its position counted from 1, so index 0 reads
    // "Abschnitt 1".
    EXPECT_EQ(tabs->GetPageText(i).utf8_string(), bez.empty() ? "Abschnitt " + std::to_string(i + 1) : bez);
  }
  // A designation replaces the tab text.
  doc.Abschnitte[1]->Bezeichnung.m_strWert = "Verbindungsstück";
  // The document was changed directly, past the view, so the tabs have to be told to read the
  // designations again.
  liste.SetTabTexte();
  EXPECT_EQ(tabs->GetPageText(1).utf8_string(), "Verbindungsstück");
  doc.Abschnitte[0]->Bezeichnung.m_strWert.clear();
  liste.SetTabTexte();
  EXPECT_EQ(tabs->GetPageText(0).utf8_string(), "Abschnitt 1");
  // The overview shows only lines with a quantity.
  liste.ShowAbschnitte(0);
  // Counted before the overview is switched on, as the upper limit for the check at the end of
  // this part.
  const int alle = liste.ZeilenAnzahl();
  std::size_t mitMenge = 0;
  // A text block counts even with a quantity of zero. Lines with quantities 2, 0 and 0, the last
  // one a text block, add up to 2.
  for (const auto& a : doc.Abschnitte[0]->Artikel) mitMenge += a->Menge.m_dWert != 0.0 || a->Textbaustein != 0;
  liste.SetUebersicht(true);
  EXPECT_EQ(static_cast<std::size_t>(liste.ZeilenAnzahl()), mitMenge);
  auto* schalter = dynamic_cast<wxCheckBox*>(liste.Fenster()->FindWindow(1006));
  ASSERT_NE(schalter, nullptr);
  // The overview was switched on from code, not by a click, and the check box must still follow.
  EXPECT_TRUE(schalter->GetValue());
  EXPECT_LE(liste.ZeilenAnzahl(), alle);
  // The totals in the tender's currency.
  auto* summen = dynamic_cast<wxStaticText*>(liste.Fenster()->FindWindow(1054));
  ASSERT_NE(summen, nullptr);
  EXPECT_NE(summen->GetLabel().utf8_string().find(doc.Waehrung.m_strWert), std::string::npos);
  // The amount is looked for with a decimal point, two digits and no grouping: 1234.5 has to
  // appear as 1234.50.
  EXPECT_NE(summen->GetLabel().utf8_string().find(plat::Format("%.2f", doc.NettoNachRabatt)), std::string::npos);
}

TEST_F(VelkHauptfenster, SaveOfANeverStoredTenderProposesTheDataFolderAndTheTitle) {
  UebernimmBeispiel();
  std::string vorschlag;
  // Stands in for the file dialog and records what it was offered. It refers to the local
  // vorschlag, so the former handler must be put back before the test ends.
  const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
    EXPECT_TRUE(w.speichern);
    vorschlag = w.ordner + "/" + w.dateiname;
    return std::nullopt;  // cancelled: nothing is written
  });
  // A cancelled dialog makes the save report false, and the tender has to stay marked as modified,
  // or its changes could be lost without a question.
  EXPECT_FALSE(app_->OnFileSave());
  SetDateiDialogHandler(vorher);
  EXPECT_EQ(std::filesystem::path(vorschlag).parent_path(), dir_ / "angebote");
  EXPECT_EQ(std::filesystem::path(vorschlag).extension(), ".velk");
  EXPECT_TRUE(app_->Dokument().IsModified());
}

TEST_F(VelkHauptfenster, AModifiedTenderIsOfferedForSavingBeforeItIsReplaced) {
  struct Fall {
    int antwort;
    bool ersetzt;
  } const faelle[] = {{IDNO, true}, {IDCANCEL, false}, {IDYES, true}};
  // No replaces the tender unsaved, Cancel keeps it, Yes stores it first and then allows the
  // replacement. Yes stands last because it expects the file dialog, which is for a tender not
  // stored before; the other two answers store nothing.
  for (const Fall& f : faelle) {
    // Set again on each pass, since the question is only expected for a modified tender.
    app_->Dokument().SetModifiedFlag(true);
    int dialoge = 0;
    const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl&) -> std::optional<std::string> {
      ++dialoge;
      return (dir_ / "angebote" / "Gesichert.velk").string();
    });
    // Created anew on each pass, so the count of one message below belongs to this answer alone.
    guitest::CMeldungsAntwort boxen([&](const guitest::CMeldung&) { return f.antwort; });
    EXPECT_EQ(app_->ModifiziertesAngebotErsetzen(), f.ersetzt) << f.antwort;
    EXPECT_EQ(boxen.Meldungen().size(), 1u);
    EXPECT_EQ(dialoge, f.antwort == IDYES ? 1 : 0);
    if (f.antwort == IDYES) {
      EXPECT_TRUE(std::filesystem::exists(dir_ / "angebote" / "Gesichert.velk"));
    }
    SetDateiDialogHandler(vorher);
  }
}

}  // namespace
