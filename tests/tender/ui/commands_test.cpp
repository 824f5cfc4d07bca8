// The program's commands with windows: presets, user data at the first start, sections and
// sorting from the menu, and a text pushed over DDE while the tender is modified.
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/exchange/dde_topics.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/presets_dialog.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Runs menu commands and dialog functions on a started program and checks what they leave in the
// document, the profile and the view. A CDialogAntwort plays the user: its callback gets the open
// modal dialog, fills and presses controls by id, and returns the code the dialog ends with.
// Message boxes are answered by CMeldungsAntwort and file choices by an exchangeable handler.
// These answers often sit in a block of their own, so that they end before the results are checked
// or the next answer is set.
class VelkBefehle : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  // SetValue also sends the text event, so the dialog reacts as to typing. A missing control ends
  // only this helper, with the id in the message.
  static void Tippe(wxDialog& d, int id, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id));
    ASSERT_NE(t, nullptr) << id;
    t->SetValue(wxString::FromUTF8(text));
  }
  // The event goes straight to the dialog and is handled before the call returns, so a callback
  // can read the return code or the message boxes on its next line.
  static void Druecke(wxDialog& d, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(d.FindWindow(id));
    d.GetEventHandler()->ProcessEvent(e);
  }
  static void Waehle(wxDialog& d, int id) {
    auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id));
    ASSERT_NE(r, nullptr);
    r->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(r);
    d.GetEventHandler()->ProcessEvent(e);
  }
};

TEST_F(VelkBefehle, PresetsInEuroAndInAHomeCurrency) {
  CVELKDoc& doc = app_->Dokument();
  ASSERT_TRUE(doc.InEuro());
  // Euro: the home-currency choice and the short name are not offered.
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      EXPECT_FALSE(d.FindWindow(1079)->IsShown());
      EXPECT_FALSE(d.FindWindow(1069)->IsShown());
      Tippe(d, 1081, "7,5");
      Druecke(d, wxID_OK);
      // Passes on the code that the OK handler set instead of a fixed wxID_OK, so an OK the dialog
      // refused would not count as accepted.
      return d.GetReturnCode();
    });
    // True says that the command was handled, not that the dialog was accepted: the cancelled
    // merge further down returns true as well.
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_OPTIONEN));
  }
  // The typed "7,5" has a decimal comma and must arrive as the number 7.5.
  EXPECT_DOUBLE_EQ(doc.MwstSatz.m_dWert, 7.5);
  EXPECT_TRUE(doc.InEuro());
  // A home currency: its short name is asked for.
  doc.Waehrung.m_strWert = "SFr";
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      EXPECT_TRUE(d.FindWindow(1069)->IsShown());
      // The field has to open with the document's own short name before it is overwritten.
      EXPECT_EQ(dynamic_cast<wxTextCtrl*>(d.FindWindow(1069))->GetValue(), "SFr");
      Tippe(d, 1069, "CHF");
      Druecke(d, wxID_OK);
      return d.GetReturnCode();
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_OPTIONEN));
  }
  EXPECT_EQ(doc.Waehrung.m_strWert, "CHF");
}

TEST_F(VelkBefehle, CancelAfterEditingAllThreeLeavesThemAndABlankCurrencyIsRefused) {
  CVELKDoc& doc = app_->Dokument();
  doc.Waehrung.m_strWert = "SFr";
  doc.Landeswaehrung.m_strWert = "Franken";
  doc.MwstSatz.m_dWert = 8.0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      // All three typed values differ from those set above, so a single field written despite
      // Cancel would show in the checks.
      Tippe(d, 1069, "XYZ");
      Tippe(d, 1258, "Taler");
      Tippe(d, 1081, "20");
      Druecke(d, wxID_CANCEL);
      return wxID_CANCEL;
    });
    // Called directly rather than through the command, because its own result tells acceptance
    // from Cancel.
    EXPECT_FALSE(Voreinstellungen(&Frame(), doc));
  }
  EXPECT_EQ(doc.Waehrung.m_strWert, "SFr");
  EXPECT_EQ(doc.Landeswaehrung.m_strWert, "Franken");
  EXPECT_DOUBLE_EQ(doc.MwstSatz.m_dWert, 8.0);
  // A blank short name: message 61455, the dialog stays.
  guitest::CMeldungsAntwort boxen;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      // Three blanks rather than an empty text: a name made only of spaces must be refused too.
      Tippe(d, 1069, "   ");
      Druecke(d, wxID_OK);
      // The box is answered inside Druecke, so it is already counted here. The count is checked
      // again after the dialog to show that no second box followed.
      EXPECT_EQ(boxen.Meldungen().size(), 1u);
      EXPECT_TRUE(d.IsShown() || d.GetReturnCode() != wxID_OK) << "the dialog did not end";
      return wxID_CANCEL;
    });
    EXPECT_FALSE(Voreinstellungen(&Frame(), doc));
  }
  ASSERT_EQ(boxen.Meldungen().size(), 1u);
  EXPECT_EQ(boxen.Meldungen()[0].text, "Ungültige Währungsbezeichnung!");
  EXPECT_EQ(doc.Waehrung.m_strWert, "SFr");
}

TEST_F(VelkBefehle, TheDataFolderButtonWritesDatPfad) {
  const std::string ordner = (dir_ / "velkdaten").string();
  std::string titel;
  CEinstellungen dlg(&Frame(), app_->Dokument());
  // Takes the place of the folder window: it records the text it is given and returns the new
  // folder at once.
  dlg.m_OrdnerWahl = [&](const std::string& t) {
    titel = t;
    return ordner;
  };
  Druecke(dlg, 1146);
  EXPECT_EQ(titel, (dir_ / "angebote").string()) << "the folder choice starts from DatPfad";
  // Flushed before reading, so the check does not rest on a value still held in the cache.
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetProfileString("Global", "DatPfad", ""), ordner);
}

TEST_F(VelkBefehle, SectionsAndSortingFromTheMenu) {
  UebernimmBeispiel();
  CVELKDoc& doc = app_->Dokument();
  const std::size_t vorher = doc.Abschnitte.size();
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_ABSCHNITT_NEU));
  ASSERT_EQ(doc.Abschnitte.size(), vorher + 1);
  EXPECT_EQ(doc.Abschnitte.back()->Artikel.size(), 31u);
  // Tabs count from 0, so the new last section has the old count as its index: with 2 sections
  // before, it is tab 2.
  EXPECT_EQ(app_->Liste()->AktuellerTab(), static_cast<int>(vorher)) << "the new section is shown";
  // Sorting: the check mark follows the mode.
  struct Fall {
    int befehl;
    int modus;
  } const faelle[] = {{velkcmd::ID_SORT_LVNR, 1}, {velkcmd::ID_SORT_VORGABE, 0}, {velkcmd::ID_SORT_LVNR, 1}};
  // The modes run 1, 0, 1, so the switch is tested in both directions.
  for (const Fall& f : faelle) {
    EXPECT_TRUE(Frame().Befehl(f.befehl));
    EXPECT_EQ(doc.SortModus, f.modus);
    for (const int b : {velkcmd::ID_SORT_VORGABE, velkcmd::ID_SORT_LVNR}) {
      // The check mark is set only in answer to an update event, so one is sent by hand for each
      // of the two entries and then read back.
      wxUpdateUIEvent e(WxCommandId(b));
      Frame().GetEventHandler()->ProcessEvent(e);
      // In mode 1 the LvNr entry gives true == true and must be checked, while the default entry
      // gives false == true and must not; in mode 0 it is the reverse.
      EXPECT_EQ(e.GetChecked(), (b == velkcmd::ID_SORT_LVNR) == (f.modus == 1)) << b;
    }
  }
}

// Has no SetUp of its own, because the profile must be written before the program starts.
class VelkErsterStart : public VelkGuiTest {};

TEST_F(VelkErsterStart, TheUserDataDialogRunsOnceAndClearsTheMark) {
  // The temporary stream closes the file at the end of this statement, so the text is complete on
  // disk before the cache is flushed.
  std::ofstream(dir_ / "velk_qk.INI") << "[Global]\n1stemal=1\nDatPfad=" << (dir_ / "angebote").string() << "\n";
  plat::FlushProfileCache();
  int anwender = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      // The dialog is recognised by its title, since the start dialog arrives at the same
      // callback. It is cancelled, so the mark must be cleared even without any input.
      if (d.GetTitle().utf8_string().find("Anwender") != std::string::npos) {
        ++anwender;
        return wxID_CANCEL;
      }
      return wxID_CANCEL;  // the start dialog
    });
    ASSERT_TRUE(Starte({}));
  }
  EXPECT_EQ(anwender, 1);
  plat::FlushProfileCache();
  // The default is 1, so a missing key fails as well; only a stored 0 passes.
  EXPECT_EQ(plat::GetProfileInt("Global", "1stemal", 1), 0);
  // The first program must be gone, and its remaining events handled, before the second one starts
  // on the same profile.
  app_.reset();
  guitest::Verarbeite();
  // The next start asks no more.
  anwender = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (d.GetTitle().utf8_string().find("Anwender") != std::string::npos) ++anwender;
      return wxID_CANCEL;
    });
    ASSERT_TRUE(Starte({}));
  }
  EXPECT_EQ(anwender, 0);
}

TEST_F(VelkBefehle, APokeWhileModifiedIsAcknowledgedAtOnceAndAsksAfterwards) {
  std::string text;
  ASSERT_TRUE(velk::LiesBegleitdatei(*app_, std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK", text));
  app_->Dokument().SetModifiedFlag(true);
  // No declines to save but lets the take-over go on, whereas Cancel would stop it.
  guitest::CMeldungsAntwort boxen([](const guitest::CMeldung&) { return IDNO; });
  // The transaction: no question inside it.
  std::string gepokt = text;
  app_->m_ZenthData.Exchange(gepokt, 1);
  EXPECT_TRUE(boxen.Meldungen().empty()) << "asked inside the transaction";
  EXPECT_NE(app_->m_nLetzteUebernahme, velk::Uebernahme::Konvertiert) << "taken over inside the transaction";
  // Afterwards, from the loop: the question, then the take-over.
  EXPECT_TRUE(guitest::WarteBis([&] { return !boxen.Meldungen().empty(); }));
  ASSERT_EQ(boxen.Meldungen().size(), 1u);
  EXPECT_NE(boxen.Meldungen()[0].text.find("speichern"), std::string::npos);
  // Waited for separately, because the take-over only finishes after the question has been
  // answered.
  EXPECT_TRUE(guitest::WarteBis([&] { return app_->m_nLetzteUebernahme == velk::Uebernahme::Konvertiert; }));
  EXPECT_FALSE(app_->Dokument().Abschnitte.empty());
}

}  // namespace

namespace {

TEST_F(VelkBefehle, AModalDialogLendsTheViewItsHelpIdWhileItRuns) {
  CVELKView* liste = app_->Liste();
  ASSERT_NE(liste, nullptr);
  // 7 differs from the dialog's 50, so both the lending and the return can be seen.
  liste->SetHilfeId(7);
  int waehrend = -1;
  guitest::CDialogAntwort antwort([&](wxDialog&) {
    waehrend = liste->HilfeId();
    return wxID_CANCEL;
  });
  EXPECT_FALSE(Voreinstellungen(&Frame(), app_->Dokument(), liste));
  EXPECT_EQ(waehrend, 50);
  EXPECT_EQ(liste->HilfeId(), 7);
}

}  // namespace

namespace {

TEST_F(VelkBefehle, ImportTakesTheCompanionFileOverAndCancelKeepsAModifiedTender) {
  int dialoge = 0;
  // The call returns the handler in force before, which is put back at the end. The new one refers
  // to the local counter and must not outlive this test.
  const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
    ++dialoge;
    EXPECT_NE(w.filter.find("*.qk"), std::string::npos);
    return std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK";
  });
  EXPECT_TRUE(Frame().Befehl(velk::ID_DDE_ZENTHOR));
  EXPECT_EQ(dialoge, 1);
  CVELKDoc& doc = app_->Dokument();
  ASSERT_FALSE(doc.Abschnitte.empty());
  EXPECT_EQ(app_->Liste()->ZeilenAnzahl(), static_cast<int>(doc.Abschnitte[0]->Artikel.size()));
  // Modified: Cancel at the question keeps the tender as it is.
  doc.Abschnitte[0]->Bezeichnung.m_strWert = "Geändert";
  doc.SetModifiedFlag(true);
  {
    // MB_YESNOCANCEL is 3 and a plain OK box has 0 in those bits, so the save question gets Cancel
    // and a plain message gets OK.
    guitest::CMeldungsAntwort boxen(
        [](const guitest::CMeldung& m) { return m.typ & MB_YESNOCANCEL ? IDCANCEL : IDOK; });
    EXPECT_TRUE(Frame().Befehl(velk::ID_DDE_ZENTHOR));
    EXPECT_FALSE(boxen.Meldungen().empty());
  }
  // Still 1 from the first import: the question comes before the file choice, so Cancel never
  // reaches it.
  EXPECT_EQ(dialoge, 1) << "no file is read after Cancel";
  EXPECT_EQ(doc.Abschnitte[0]->Bezeichnung.m_strWert, "Geändert");
  EXPECT_TRUE(doc.IsModified());
  SetDateiDialogHandler(vorher);
}

TEST_F(VelkBefehle, AktivateRaisesTheMainWindow) {
  Frame().Iconize(true);
  // Lets the minimising take effect first, so that the command has a window to restore.
  guitest::Verarbeite();
  EXPECT_TRUE(app_->m_ZenthData.Command("AKTIVATE"));
  EXPECT_FALSE(Frame().IsIconized());
  EXPECT_TRUE(Frame().IsShown());
}

}  // namespace

namespace {

TEST_F(VelkBefehle, MergeIsEnabledWithQuantitiesAndACancelledMergeLeavesTheTender) {
  // Checked before the sample is loaded, while there is nothing to merge.
  EXPECT_FALSE(Frame().Aktiv(velkcmd::ID_ZUSAMMENFASSEN)) << "no section has a quantity";
  UebernimmBeispiel();
  CVELKDoc& doc = app_->Dokument();
  ASSERT_TRUE(Frame().Aktiv(velkcmd::ID_ZUSAMMENFASSEN));
  const std::size_t vorher = doc.Abschnitte.size();
  const std::string pfad = doc.GetPathName();
  const std::string datei = (dir_ / "angebote" / "Zweites.velk").string();
  {
    // The second tender is written by a document of its own, which is closed again before the
    // merge reads the file.
    CVELKDoc zweites;
    zweites.OnAbschnittHinzufuegen();
    ASSERT_TRUE(zweites.OnSaveDocument(datei));
  }
  struct Fall {
    bool abbrechen;
    std::size_t abschnitte;
  } const faelle[] = {{true, vorher}, {false, vorher + 1}};
  // The cancelled run comes first, while the count is still the old one: with 2 sections it must
  // stay 2, and the second run must give 3.
  for (const Fall& f : faelle) {
    const DateiDialogHandler alt = SetDateiDialogHandler([&](const CDateiWahl&) -> std::optional<std::string> {
      // An empty optional stands for a cancelled file choice.
      if (f.abbrechen) return std::nullopt;
      return datei;
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_ZUSAMMENFASSEN));
    SetDateiDialogHandler(alt);
    EXPECT_EQ(doc.Abschnitte.size(), f.abschnitte) << f.abbrechen;
    EXPECT_EQ(doc.GetPathName(), pfad) << "the tender keeps its own path";
  }
}

}  // namespace
