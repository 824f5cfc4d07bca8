// Miscellaneous costs: the change list of the cost sections, taking and storing positions of the
// cost database in euro and in DM, the refused price, the list of stored positions by number, the
// tender-text documents, and the command on the tender.
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <fstream>

#include "foundation/strings.h"
#include "tender/articledb/article_database.h"
#include "tender/model/document_commands.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/cost_positions_dialog.h"
#include "tender/ui/other_costs_dialog.h"
#include "tender/ui/tender_text_documents_dialog.h"
#include "uilib/command_ids.h"
#include "uilib/ui_program.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program on a new tender, as Cancel in the start dialog leaves it, and empties the
// cost database, so that the tests can rely on position numbers beginning at 1. Most tests build a
// dialog without showing it, type through Tippe() and call its handlers directly; two go through
// the frame's command, where a dialog answer does the typing. Results are read from the document,
// the dialog or the database.
class VelkKosten : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    // The tests start from an empty cost database.
    for (int i = 0; i < 1000 && Positionen().size() > 0; ++i) Daba().DeleteExtra(1);
    // Deleting number 1 moves the others down, so the loop above removes one position after
    // another. Its limit of 1000 ends it if a deletion has no effect, and this line then stops the
    // test.
    ASSERT_TRUE(Positionen().empty());
  }
  CDaBa& Daba() { return app_->Datenbank(); }
  // Reads the database anew on each call, so a test sees what a dialog has just stored or deleted.
  std::vector<std::string> Positionen() { return velk::KostenPositionen(Daba()); }
  static void Tippe(wxDialog& d, int id, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id));
    ASSERT_NE(t, nullptr) << id;
    // SetValue() sends the text event, unlike ChangeValue(), so the dialog's handlers run as they
    // do for typing.
    t->SetValue(wxString::FromUTF8(text));
  }
  // A section named as the cost section with one line.
  void Kostenabschnitt(const std::string& text, double ep, double rabatt) {
    CVELKDoc& doc = app_->Dokument();
    doc.OnAbschnittHinzufuegen();
    CVelkAbschnitt& s = *doc.Abschnitte.back();
    // The name is what makes this a cost section. The new section must already have a line, since
    // the values go into its first one.
    s.Bezeichnung.m_strWert = velk::KostenAbschnittName();
    s.Artikel.front()->Bezeichnung1.m_strWert = text;
    s.Artikel.front()->EP.m_dWert = ep;
    s.Artikel.front()->Rabatt.m_dWert = rabatt;
  }
};

TEST_F(VelkKosten, ChangeListTakesTheLaterSectionsLineAndKeepsTheChangeModeOn) {
  CVELKDoc& doc = app_->Dokument();
  {
    // In a block of its own, so that this dialog is gone before the cost sections are added to the
    // document it refers to.
    CDlgSonstige leer(&Frame(), doc, &Daba());
    EXPECT_FALSE(leer.FindWindow(1124)->IsEnabled()) << "no cost line: nothing to change";
    wxWindow* hilfeKnopf = leer.FindWindow(WxCommandId(32773));
    ASSERT_NE(hilfeKnopf, nullptr);
    EXPECT_EQ(hilfeKnopf->IsEnabled(), HilfeVorhanden(&leer)) << "help only when there is one";
  }
  Kostenabschnitt("Kranstellung", 100.0, 5.0);
  Kostenabschnitt("Kranstellung", 200.0, 10.0);
  CDlgSonstige dlg(&Frame(), doc, &Daba());
  auto* kombi = dynamic_cast<wxComboBox*>(dlg.FindWindow(1123));
  ASSERT_NE(kombi, nullptr);
  EXPECT_EQ(kombi->GetCount(), 2u);
  EXPECT_FALSE(kombi->IsEnabled());
  dlg.OnAendern();
  EXPECT_TRUE(kombi->IsEnabled());
  EXPECT_FALSE(dlg.FindWindow(5)->IsEnabled());
  // SetSelection() sends no event, hence the direct call of OnKombiWahl(). Both entries read
  // "Kranstellung", so choosing entry 0 yields the second section's price of 200 and discount of
  // 10, and the line reported at the end is 1.
  kombi->SetSelection(0);
  dlg.OnKombiWahl();
  EXPECT_DOUBLE_EQ(doc.SonstigePreis.m_dWert, 200.0);
  EXPECT_DOUBLE_EQ(doc.SonstigeRabatt.m_dWert, 10.0);
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1108))->GetValue(), "Kranstellung");
  EXPECT_FALSE(dlg.FindWindow(1124)->IsEnabled());
  EXPECT_TRUE(dlg.AendernModus());
  dlg.OnOK();
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(dlg.Eingabe().modus, 1);
  EXPECT_EQ(dlg.Eingabe().zeile, 1);
}

TEST_F(VelkKosten, PositionsTakenAndStoredInEuroAndInDm) {
  CVELKDoc& doc = app_->Dokument();
  struct Fall {
    std::string waehrung;
    double genommen;  // price taken from the position (DM 195.58, euro 100.00)
    // One euro is 1.95583 DM. 100.00 typed in euro is stored as 195.58 DM, and 100.00 typed in DM
    // as 51.13 euro.
    double dm, euro;  // stored for the typed 100.00
  } const faelle[] = {
      {doc.Waehrung.m_strWert, 100.00, 195.58, 100.00},
      {"DM", 195.58, 100.00, 51.13},
  };
  for (const Fall& f : faelle) {
    doc.Waehrung.m_strWert = f.waehrung;
    CDlgSonstige dlg(&Frame(), doc, &Daba());
    // Replaces the choice of a stored position, so no list dialog opens. The two prices are the DM
    // and the euro amount, and the tender's currency decides which one is taken.
    dlg.m_Positionen = [](CDaBa&) { return std::optional<CDlgSonstige::Position>({"Gerüst", 195.58, 100.00}); };
    dlg.OnAusDatenbank();
    EXPECT_DOUBLE_EQ(doc.SonstigePreis.m_dWert, f.genommen) << f.waehrung;
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1108))->GetValue().utf8_string(), "Gerüst");
    Tippe(dlg, 1108, "Anfahrt");
    Tippe(dlg, 1053, "100,00");
    guitest::CMeldungsAntwort boxen;
    dlg.OnInDatenbank();
    EXPECT_TRUE(boxen.Meldungen().empty()) << "a stored position needs no word";
    // A new position goes to the end and numbers start at 1, so the count is its number: 1 after
    // the first pass, 2 after the second.
    const int nummer = static_cast<int>(Positionen().size());
    std::string text;
    double dm = 0.0, eur = 0.0;
    ASSERT_TRUE(Daba().LoadExtra(nummer, text, dm, eur));
    EXPECT_EQ(text, "Anfahrt");
    EXPECT_NEAR(dm, f.dm, 1e-9) << f.waehrung;
    // The narrow tolerance demands a stored amount rounded to cents; an unrounded 51.1292 would
    // fail.
    EXPECT_NEAR(eur, f.euro, 1e-9) << f.waehrung;
  }
}

TEST_F(VelkKosten, PriceOfZeroIsRefusedAndAnEmptyTextAddsNothing) {
  CVELKDoc& doc = app_->Dokument();
  {
    CDlgSonstige dlg(&Frame(), doc, &Daba());
    Tippe(dlg, 1108, "Anfahrt");
    Tippe(dlg, 1053, "0");
    dlg.OnOK();
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.Hinweis(), LoadString(61671));
    Tippe(dlg, 1010, "1000");
    // The price is made valid first, so that the quantity of 1000 is the only reason left for
    // refusing.
    Tippe(dlg, 1053, "5");
    dlg.OnOK();
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK) << "a quantity beyond 999";
    EXPECT_NE(dlg.Hinweis().find("Anzahl"), std::string::npos);
  }
  const std::size_t abschnitte = doc.Abschnitte.size();
  // Looks for the section name as well as the count, so a section that was merely renamed would be
  // noticed too.
  const auto gleich = [&] {
    for (const auto& s : doc.Abschnitte)
      if (s->Bezeichnung.m_strWert == velk::KostenAbschnittName()) return false;
    return doc.Abschnitte.size() == abschnitte;
  };
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // Only the price is typed. It is valid, so OK closes the dialog and the empty text is what
    // keeps the line out; the command itself still counts as carried out.
    Tippe(d, 1053, "12,50");
    dynamic_cast<CDlgSonstige&>(d).OnOK();
    return d.GetReturnCode();
  });
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SONSTIGE_KOSTEN));
  EXPECT_TRUE(gleich()) << "an empty text adds nothing";
}

TEST_F(VelkKosten, CommandAddsTheCostLineToItsSection) {
  UebernimmBeispiel();
  CVELKDoc& doc = app_->Dokument();
  // Loading the sample may leave the mark set. Cleared here, it shows at the end that the command
  // itself changed the tender.
  doc.SetModifiedFlag(false);
  int hilfe = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // Read while the dialog is open, because the help context checked below is the dialog's and
    // not the list's own.
    hilfe = app_->Liste()->HilfeId();
    Tippe(d, 1108, "Kranstellung");
    Tippe(d, 1010, "2");
    Tippe(d, 1053, "150");
    dynamic_cast<CDlgSonstige&>(d).OnOK();
    return d.GetReturnCode();
  });
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SONSTIGE_KOSTEN));
  EXPECT_EQ(hilfe, CDlgSonstige::kHilfeKontext);
  ASSERT_NE(doc.AktAbschnitt, nullptr);
  EXPECT_EQ(doc.AktAbschnitt->Bezeichnung.m_strWert, velk::KostenAbschnittName());
  ASSERT_NE(doc.AktArtikel, nullptr);
  EXPECT_EQ(doc.AktArtikel->Bezeichnung1.m_strWert, "Kranstellung");
  EXPECT_DOUBLE_EQ(doc.AktArtikel->EP.m_dWert, 150.0);
  EXPECT_TRUE(doc.IsModified());
  // Tabs count from 0 and section numbers from 1: tab 3 shows section 4.
  EXPECT_EQ(app_->Liste()->AktuellerTab() + 1, static_cast<int>(doc.AktAbschnitt->Nummer.m_nWert));
}

TEST_F(VelkKosten, StoredPositionsAreListedOnePerNumber) {
  // The number -1 appends a new position instead of overwriting one, so these three become 1, 2
  // and 3.
  ASSERT_TRUE(Daba().SaveExtra(-1, "Anfahrt", 10, 5.11));
  ASSERT_TRUE(Daba().SaveExtra(-1, "Gerüst|Leiter", 20, 10.23));  // a "|" in the designation
  ASSERT_TRUE(Daba().SaveExtra(-1, "Entsorgung\r\nAltanlage", 30, 15.34));
  {
    CDlgSonDb dlg(&Frame(), Daba());
    wxListBox* l = dlg.Liste();
    ASSERT_EQ(l->GetCount(), 3u);
    EXPECT_EQ(l->GetString(1).utf8_string(), "Gerüst|Leiter");
    // The list drops the line break to keep one row per position, while KostenBez() below returns
    // the text as stored.
    EXPECT_EQ(l->GetString(2).utf8_string(), "EntsorgungAltanlage");
    EXPECT_EQ(l->GetSelection(), 0);
    l->SetSelection(2);
    dlg.OnOK();
    EXPECT_EQ(dlg.AuswahlIndex(), 2);
    EXPECT_EQ(dlg.KostenBez(), "Entsorgung\r\nAltanlage") << "index i is position i + 1";
    EXPECT_DOUBLE_EQ(dlg.KostenPreis(), 30.0);
    EXPECT_DOUBLE_EQ(dlg.KostenPreisEuro(), 15.34);
  }
  // Deleting the first of three selects nothing and renumbers the rest.
  CDlgSonDb dlg(&Frame(), Daba());
  dlg.Liste()->SetSelection(0);
  dlg.OnLoeschen();
  EXPECT_EQ(dlg.Liste()->GetSelection(), wxNOT_FOUND);
  // The deletion reaches the database at once, before OK. Former positions 2 and 3 are now 1 and
  // 2.
  EXPECT_EQ(Positionen(), (std::vector<std::string>{"Gerüst|Leiter", "EntsorgungAltanlage"}));
  dlg.OnOK();
  // With nothing selected, OK must not fall back to the first entry.
  EXPECT_EQ(dlg.AuswahlIndex(), wxNOT_FOUND);
  EXPECT_TRUE(dlg.KostenBez().empty());
}

TEST_F(VelkKosten, TenderTextDocumentsUpToTheFirstEmptyKey) {
  const std::string datei = velk::AusschreibungsDokumentDatei();
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // dialog reads it. The empty Text3 ends the list, which leaves two entries and never reaches
  // "Keramik".
  std::ofstream(datei) << "[AText]\nText1=Schornstein Edelstahl\nText2=Abgasleitung\nText3=\nText4=Keramik\n";
  CDlgWriteAuschreib dlg(&Frame(), datei);
  ASSERT_EQ(dlg.Liste()->GetCount(), 2u);
  EXPECT_EQ(dlg.Liste()->GetString(1), "Abgasleitung");
  dlg.OnOK();
  // OK without a selection gives an empty text; the list does not choose its first entry by
  // itself.
  EXPECT_TRUE(dlg.AuswahlText().empty());
  dlg.Liste()->SetSelection(0);
  dlg.OnOK();
  EXPECT_EQ(dlg.AuswahlText(), "Schornstein Edelstahl");
  // A missing file counts as having no documents and gives an empty list.
  EXPECT_TRUE(velk::AusschreibungsDokumente((dir_ / "fehlt.ini").string()).empty());
}

}  // namespace
