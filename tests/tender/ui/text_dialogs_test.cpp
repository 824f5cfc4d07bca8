// The tender's remarks and footer with their library on the tender's remark table: insertion in
// place of the selection, storing under a match code, the sorted library with its preview,
// deleting with one packing at close, and the commands that take the texts.
#include <wx/listbox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/textctrl.h>

#include "foundation/tab_office.h"
#include "foundation/table_columns.h"
#include "platform/dbase/dbase.h"
#include "platform/text/text.h"
#include "tender/articledb/tender_database.h"
#include "tender/ui/core/footer_library.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/document_dialogs.h"
#include "tender/ui/footer_dialog.h"
#include "tender/ui/footer_library_dialog.h"
#include "uilib/command_ids.h"
#include "uilib/remark_editor.h"
#include "uilib/ui_program.h"
#include "velk_gui_fixture.h"

namespace {

// Exercises the footer and remark dialogs and the library they share, all working on the table
// m_pBemerkung. SetUp opens that table and empties it, since Tab() needs it open and the tests
// count its records. Texts go in through SpeichereFusstext and are read back by record number.
// Deleting only marks a record, and packing removes it, so RecCount and Aktive can differ in
// between. The dialogs' m_Bibliothek hook replaces the library window where only the inserted text
// matters.
class VelkTexte : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    ASSERT_TRUE(Db()->OpenBemerkung(true));
    // The tests start from an empty library (the bundled table holds examples).
    for (long r = 1; r <= Tab().RecCount(); ++r)
      if (Tab().Go(r) == 0) Tab().Data()->Delete();
    // Delete only marks the records, and they go on counting in RecCount until the table is
    // packed.
    Tab().Data()->Pack();
    ASSERT_EQ(Tab().RecCount(), 0);
  }
  void TearDown() override {
    Db()->OpenBemerkung(false);
    VelkGuiTest::TearDown();
  }
  CVELKDatenbank* Db() { return app_->m_pVelkDatenbank; }
  CTabBemerkung& Tab() { return *Db()->m_pBemerkung; }
  // The table stands on the stored record afterwards, so its number can be returned for later
  // checks.
  long Speichere(const std::string& code, const std::string& text) {
    EXPECT_TRUE(velk::SpeichereFusstext(Tab(), code, text, 0));
    return Tab().RecNo();
  }
  // Sends the button's event straight to the dialog. It is handled before the call returns, so its
  // effects can be checked on the next line.
  static void Druecke(wxDialog& d, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(d.FindWindow(id));
    d.GetEventHandler()->ProcessEvent(e);
  }
  // Counts the records not marked as deleted. It moves the table's current record, so a caller
  // must not rely on the position afterwards.
  long Aktive() {
    long n = 0;
    for (long r = 1; r <= Tab().RecCount(); ++r)
      if (Tab().Go(r) == 0 && !Tab().Data()->Deleted()) ++n;
    return n;
  }
};

TEST_F(VelkTexte, StoredTextReplacesTheSelectionOrGoesInAtTheCaret) {
  struct Fall {
    long von, bis;  // selection (equal: a caret)
    std::string ergebnis;
  } const faelle[] = {{-1, -1, "Zahlbar sofort."}, {4, 4, "Mit Zahlbar sofort.freundlichen Grüßen"}};
  for (const Fall& f : faelle) {
    CDlgFuss dlg(&Frame(), "Mit freundlichen Grüßen", Db());
    dlg.m_Bibliothek = [](CTabBemerkung&) { return std::optional<std::string>("Zahlbar sofort."); };
    // -1, -1 selects the whole text, which is then replaced. 4, 4 is a caret behind "Mit ", so the
    // stored text goes in before "freundlichen".
    dlg.Editor()->SetSelection(f.von, f.bis);
    dlg.OnAusDatenbank();
    EXPECT_EQ(dlg.Editor()->GetValue().utf8_string(), f.ergebnis);
  }
  // A library closed without a choice changes nothing.
  CDlgFuss dlg(&Frame(), "Bleibt", Db());
  dlg.m_Bibliothek = [](CTabBemerkung&) { return std::optional<std::string>(); };
  // With everything selected, an insertion of an empty text would wipe the edit and be noticed.
  dlg.Editor()->SelectAll();
  dlg.OnAusDatenbank();
  EXPECT_EQ(dlg.Editor()->GetValue(), "Bleibt");
}

TEST_F(VelkTexte, StoringUnderAMatchCode) {
  // The record number stays valid through all rows, because nothing is packed in this test.
  const long alt = Speichere("SKONTO", "2 % Skonto");
  const long vorher = Tab().RecCount();
  // The rows build on each other: the first appends a record, so the total stays at vorher + 1 for
  // the two that meet an existing code.
  struct Fall {
    std::string code;
    int antwort;          // to the question whether to replace
    long anzahl;          // records afterwards
    std::string altText;  // the text of the record "SKONTO" afterwards
  } const faelle[] = {
      {"ZAHLUNG", IDYES, vorher + 1, "2 % Skonto"},  // new: one record appended, nothing asked
      {"SKONTO", IDNO, vorher + 1, "2 % Skonto"},    // existing, No: nothing changes
      {"SKONTO", IDYES, vorher + 1, "Neuer Text"},   // existing, Yes: the text replaced
  };
  for (const Fall& f : faelle) {
    CDlgFuss dlg(&Frame(), "Neuer Text", Db());
    guitest::CMeldungsAntwort fragen([&](const guitest::CMeldung&) { return f.antwort; });
    guitest::CDialogAntwort matchcode([&](wxDialog& d) {
      auto* e = dynamic_cast<wxTextCtrl*>(d.FindWindow(1547));
      EXPECT_NE(e, nullptr);
      if (e == nullptr) return static_cast<int>(wxID_CANCEL);
      e->SetValue(wxString::FromUTF8(f.code));
      Druecke(d, wxID_OK);
      // The dialog's own handler decides whether OK is accepted. If it refuses the code, the run
      // is ended with a cancel.
      return d.GetReturnCode() == wxID_OK ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
    });
    dlg.OnInDatenbank();
    EXPECT_EQ(Tab().RecCount(), f.anzahl) << f.code << f.antwort;
    std::string text;
    ASSERT_TRUE(velk::FussText(Tab(), alt, text));
    EXPECT_EQ(text, f.altText) << f.code << f.antwort;
  }
  // The appended record is still the last one, so replacing the text of SKONTO added none behind
  // it.
  ASSERT_EQ(Tab().Go(Tab().RecCount()), 0);
  EXPECT_EQ(plat::Trim(FieldToString(Tab().m_MATCH)), "ZAHLUNG");
  // A code of ten characters is found in its column of twenty.
  const long zehn = Speichere("ABCDEFGHIJ", "zehn");
  EXPECT_EQ(velk::FussMatchcode(Tab(), "ABCDEFGHIJ"), zehn);
  // Columns are padded with blanks, so a search has to compare the whole code. The first nine
  // characters alone must give 0, for not found.
  EXPECT_EQ(velk::FussMatchcode(Tab(), "ABCDEFGHI"), 0);
}

TEST_F(VelkTexte, LibraryListsSortedWithPreviewAndInsertsOnlyAChosenEntry) {
  Speichere("ZZ", "Zuletzt");
  // Long enough, and with a line break, to show that a list line is cut and kept to one row.
  const long lang = Speichere("ABSCHLUSSTEXT-LANG", std::string("Erste Zeile\r\nZweite Zeile ") + std::string(60, 'x'));
  Speichere("MITTE", "Mitte");
  CDlgFussDBV2 dlg(&Frame(), Tab());
  wxListBox* l = dlg.Liste();
  ASSERT_EQ(l->GetCount(), 3u);
  EXPECT_EQ(l->GetString(0).utf8_string(),
            velk::FussZeile("ABSCHLUSSTEXT-LANG", "Erste Zeile\r\nZweite Zeile " + std::string(60, 'x')));
  // The code is cut to ten characters and followed by a blank, which makes eleven.
  EXPECT_EQ(l->GetString(0).utf8_string().substr(0, 11), "ABSCHLUSST ");
  // Eleven characters for the code column leave fifty for the text. The text is plain ASCII, so
  // bytes and characters agree.
  EXPECT_EQ(l->GetString(0).utf8_string().size(), 61u);
  EXPECT_EQ(l->GetString(0).utf8_string().find('\n'), std::string::npos);
  // A shorter code is padded to the same width: five letters and six blanks, so the texts line up.
  EXPECT_EQ(l->GetString(1).utf8_string(), "MITTE      Mitte");
  EXPECT_EQ(l->GetString(2).utf8_string(), "ZZ         Zuletzt");
  // OK without a chosen entry inserts nothing.
  dlg.OnOK();
  EXPECT_FALSE(dlg.Gewaehlt());
  l->SetSelection(0);
  // Setting the selection from code sends no event, so the handler that fills the preview is
  // called by hand.
  dlg.OnAuswahl();
  std::string erwartet;
  ASSERT_TRUE(velk::FussText(Tab(), lang, erwartet));
  EXPECT_EQ(dlg.Vorschau(), erwartet);
  dlg.OnOK();
  EXPECT_TRUE(dlg.Gewaehlt());
  EXPECT_EQ(dlg.Text(), erwartet);
  // The chosen entry deleted: OK inserts nothing, not whatever record the deletion left current.
  l->SetSelection(1);
  // An entry had already been taken by the earlier OK, so this also shows that the old choice is
  // dropped.
  dlg.OnLoeschen();
  dlg.OnOK();
  EXPECT_FALSE(dlg.Gewaehlt());
  EXPECT_TRUE(dlg.Text().empty());
}

TEST_F(VelkTexte, DeletionsArePackedOnceWhenTheLibraryCloses) {
  // The library is closed in two ways, by simply being destroyed and by its cancel button first.
  // Both have to pack.
  for (const bool abbrechen : {false, true}) {
    Speichere("A", "eins");
    Speichere("B", "zwei");
    Speichere("C", "drei");
    const long vorher = Tab().RecCount();
    {
      CDlgFussDBV2 dlg(&Frame(), Tab());
      for (int i = 0; i < 2; ++i) {
        // Row 0 both times, because the list moves up after each deletion.
        dlg.Liste()->SetSelection(0);
        dlg.OnLoeschen();
      }
      EXPECT_EQ(dlg.Liste()->GetCount(), static_cast<unsigned>(Aktive()));
      EXPECT_EQ(Tab().RecCount(), vorher) << "only marked while the library is open";
      if (abbrechen) Druecke(dlg, wxID_CANCEL);
    }
    // In the first pass the table goes from three records to one.
    EXPECT_EQ(Tab().RecCount(), vorher - 2) << abbrechen;
  }
  // Deleting without a chosen entry does nothing.
  CDlgFussDBV2 dlg(&Frame(), Tab());
  const unsigned n = dlg.Liste()->GetCount();
  dlg.OnLoeschen();
  EXPECT_EQ(dlg.Liste()->GetCount(), n);
}

TEST_F(VelkTexte, FooterCommandTakesTheTextAndOpensTheTableForItsLifetime) {
  // SetUp has opened the table. It is closed here so that the command has to open it itself.
  Db()->OpenBemerkung(false);
  CVELKDoc& doc = app_->Dokument();
  doc.Fusstext.m_strWert = "Alt";
  doc.SetModifiedFlag(false);
  int hilfe = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      hilfe = app_->Liste()->HilfeId();
      EXPECT_NE(Db()->m_pBemerkung, nullptr) << "open while the dialog runs";
      auto& fuss = dynamic_cast<CDlgFuss&>(d);
      EXPECT_EQ(fuss.Editor()->GetValue(), "Alt");
      wxWindow* hilfeKnopf = d.FindWindow(WxCommandId(32773));
      EXPECT_NE(hilfeKnopf, nullptr);
      if (hilfeKnopf != nullptr) {
        EXPECT_EQ(hilfeKnopf->IsEnabled(), HilfeVorhanden(&d)) << "help only when there is one";
      }
      Druecke(d, 1253);  // "&Löschen" empties
      EXPECT_TRUE(fuss.Editor()->GetValue().empty());
      fuss.Editor()->SetValue("Lieferung frei Baustelle.");
      Druecke(d, wxID_OK);
      // The code set by the dialog's own OK handler is returned, so a refused OK would not count
      // as accepted.
      return d.GetReturnCode();
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_FUSSTEXT));
  }
  EXPECT_EQ(hilfe, CDlgFuss::kHilfeKontext);
  EXPECT_EQ(Db()->m_pBemerkung, nullptr) << "closed with the dialog";
  EXPECT_EQ(doc.Fusstext.m_strWert, "Lieferung frei Baustelle.");
  EXPECT_TRUE(doc.IsModified());
  // Opened again so that TearDown finds the state it expects from SetUp.
  ASSERT_TRUE(Db()->OpenBemerkung(true));
}

TEST_F(VelkTexte, RemarksRoundTripEmptyingAndATextModule) {
  CVELKDoc& doc = app_->Dokument();
  // One way of changing the remarks per row: typing, emptying with button 1718, or inserting a
  // text module through button 5.
  struct Fall {
    std::string vorher;
    bool leeren;
    bool modul;
    std::string eingabe;
    std::string ergebnis;
  } const faelle[] = {
      {"", false, false, "Zufahrt über den Hof.", "Zufahrt über den Hof."},
      {"Alt", true, false, "", ""},
      {"", false, true, "", "Gerüst stellt der Bauherr."},
  };
  for (const Fall& f : faelle) {
    doc.Bemerkungen.m_strWert = f.vorher;
    // Set to something different beforehand, so the equality checked below shows that OK rewrote
    // this text too, even when the result is empty.
    doc.BemerkungenDruck.m_strWert = "anders";
    {
      guitest::CDialogAntwort antwort([&](wxDialog& d) {
        auto& bem = dynamic_cast<CDlgBemerk&>(d);
        EXPECT_FALSE(d.FindWindow(9011)->IsShown()) << "no formatting commands";
        EXPECT_FALSE(d.FindWindow(9000)->IsShown());
        EXPECT_TRUE(d.FindWindow(5)->IsEnabled()) << "the library on the tender's table";
        if (f.leeren) Druecke(d, 1718);
        if (!f.eingabe.empty()) bem.Editor()->SetValue(wxString::FromUTF8(f.eingabe));
        if (f.modul) {
          // This dialog's hook passes the text back by reference and returns whether one was
          // chosen, unlike the optional used by CDlgFuss.
          bem.m_Bibliothek = [](CTabBemerkung&, std::string& text) {
            text = "Gerüst stellt der Bauherr.";
            return true;
          };
          Druecke(d, 5);
        }
        // Pressed after the changes, because the document is to receive the editor's final
        // contents.
        Druecke(d, wxID_OK);
        return d.GetReturnCode();
      });
      EXPECT_TRUE(Frame().Befehl(velkcmd::ID_BEMERKUNGEN));
    }
    EXPECT_EQ(doc.Bemerkungen.m_strWert, f.ergebnis);
    EXPECT_EQ(doc.BemerkungenDruck.m_strWert, doc.Bemerkungen.m_strWert);
  }
}

}  // namespace
