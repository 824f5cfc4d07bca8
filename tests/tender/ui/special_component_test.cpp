// Special components on the second sample's tender and a copy of the sample catalogue: typed,
// stored for reuse, chosen again in another section, deleted.
#include <wx/textctrl.h>

#include "foundation/ui_hooks.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/line_slot.h"
#include "tender/ui/catalogue_commands.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/special_component_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Drives the entry dialog CSonderbau and the list CSonderdlg against one document and its
// database, mostly by filling controls by number and calling the handlers directly. What
// OnInDatenbank stores goes to the table m_pSonderart, which the list reads and SeekArtNr checks,
// 0 meaning found. OnUebernahme hands the typed line on without needing the table. SetUp starts
// the program, takes over the sample and then diverts message boxes into meldungen_, where
// questions get the answer in antwort_.
class Sonderbauteil : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    {
      guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
      ASSERT_TRUE(Starte({}));
      UebernimmBeispiel();
    }
    // The low four bits of the type hold the button set, so MB_YESNO is recognised even with an
    // icon flag added: 0x24 & 0xF is 4. The handler captures this and must not outlive the
    // fixture.
    alteBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return (type & 0xF) == MB_YESNO ? antwort_ : IDOK;
    });
  }
  void TearDown() override {
    // Put back before the base class tears down, so that a box raised from there no longer reaches
    // this object.
    SetMessageBoxHandler(alteBox_);
    VelkGuiTest::TearDown();
  }
  CVELKDoc& Doc() { return app_->Dokument(); }
  CDaBa& Db() { return *Doc().Datenbank(); }
  std::unique_ptr<CSonderbau> Dialog() {
    // Shown without a modal loop, so a test can call handlers and read fields while the dialog
    // stays open.
    auto d = std::make_unique<CSonderbau>(app_->Hauptfenster(), Doc(), Db());
    d->Show();
    guitest::Verarbeite();
    return d;
  }
  // Prices and quantities are given as typed text with a decimal comma, so the dialog's own
  // parsing is part of what is tested.
  static void Fuelle(CSonderbau& d, const std::string& nr, const std::string& bez, const std::string& preis,
                     const std::string& menge) {
    d.SetText(1022, nr);
    d.SetText(1007, "SONDER");
    d.SetText(1008, bez);
    d.SetText(1011, preis);
    d.SetText(1010, menge);
  }

  MessageBoxHandler alteBox_;
  std::vector<std::string> meldungen_;
  int antwort_ = IDYES;
};

TEST_F(Sonderbauteil, StoredForReuseWithItsPricesAndOnlyASuccessAfterAStore) {
  auto dlg = Dialog();
  EXPECT_EQ(dlg->Text(1069), Doc().Waehrung.m_strWert);
  Fuelle(*dlg, "SB-100", "Sonderformteil", "10,00", "2");
  dlg->OnInDatenbank();
  EXPECT_EQ(dlg->PromptText(), "Artikel wurde erfolgreich übernommen.");
  ASSERT_EQ(Db().m_pSonderart->SeekArtNr("SB-100"), 0);
  // One store fills both price columns: the typed 10,00 stands unchanged in m_EURO and converted
  // to 19.56 in m_VKPREIS.
  EXPECT_DOUBLE_EQ(Db().m_pSonderart->m_VKPREIS.Double(), 19.56);
  EXPECT_DOUBLE_EQ(Db().m_pSonderart->m_EURO.Double(), 10.00);
  // Again with No to the overwrite question: kept, and no success text.
  antwort_ = IDNO;
  dlg->SetText(1008, "Geändert");
  dlg->OnInDatenbank();
  // The same dialog still showed the success text from the first store, so a refused overwrite has
  // to replace or clear it.
  EXPECT_NE(dlg->PromptText(), "Artikel wurde erfolgreich übernommen.");
  ASSERT_EQ(Db().m_pSonderart->SeekArtNr("SB-100"), 0);
  EXPECT_EQ(Str4ToCString(Db().m_pSonderart->m_ARTBEZ1), "Sonderformteil");
  // Sixteen characters do not fit the table: refused for storing, the line keeps them.
  antwort_ = IDYES;
  dlg->SetText(1022, "SB-1234567890123");
  dlg->OnInDatenbank();
  EXPECT_NE(dlg->PromptText().find("zu lang"), std::string::npos) << dlg->PromptText();
  EXPECT_TRUE(dlg->OnUebernahme());
  EXPECT_EQ(dlg->Zeile().ArtNr.m_strWert, "SB-1234567890123");
}

TEST_F(Sonderbauteil, AnEmptyDesignationKeepsTheDialogOpen) {
  auto dlg = Dialog();
  // All other fields are filled, which leaves the empty designation as the reason for the refusal.
  Fuelle(*dlg, "SB-1", "", "5", "1");
  EXPECT_FALSE(dlg->OnUebernahme());
  EXPECT_NE(dlg->PromptText().find("Bezeichnung 1"), std::string::npos);
}

TEST_F(Sonderbauteil, TheButtonPutsTheLineIntoTheShownSectionAndItIsReusedInAnother) {
  ASSERT_GE(Doc().Abschnitte.size(), 2u);
  CVelkAbschnitt& erster = *Doc().Abschnitte[0];
  const std::size_t vorher = erster.Artikel.size();
  std::string hoechste;
  // This compares text, which gives the highest number only while the sort values have the same
  // number of digits.
  for (const auto& a : erster.Artikel) hoechste = std::max(hoechste, std::as_const(a)->Sort.m_strWert);
  // Cleared so that the modified flag checked below can only come from the command.
  Doc().SetModifiedFlag(false);
  {
    // The lambda runs inside Befehl, when the command opens its dialog. The part is both stored
    // and taken over there, because the second half of the test needs it in the table.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      auto* s = dynamic_cast<CSonderbau*>(&d);
      EXPECT_NE(s, nullptr);
      if (s == nullptr) return wxID_CANCEL;
      Fuelle(*s, "SB-200", "Sonderkonsole", "48,50", "2");
      s->OnInDatenbank();
      EXPECT_TRUE(s->OnUebernahme());
      return wxID_OK;
    });
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SONDERBAUTEILE));
  }
  ASSERT_EQ(erster.Artikel.size(), vorher + 1);
  const CVelkArtikel& neu = *std::as_const(erster.Artikel.back());
  EXPECT_EQ(neu.ArtNr.m_strWert, "SB-200");
  EXPECT_EQ(neu.SysNr.m_nWert, 99);
  EXPECT_EQ(neu.Menge.m_dWert, 2.0);
  // 48,50 times 2 gives 97.00.
  EXPECT_DOUBLE_EQ(neu.GP.m_dWert, 97.0);
  // A new line goes to the end with a step of ten: after a highest value of 40 it would get 50.
  EXPECT_EQ(std::stoi(neu.Sort.m_strWert), std::stoi(hoechste) + 10);
  EXPECT_TRUE(Doc().IsModified());

  // In the second section: "&Aus Datenbank" takes the stored one.
  CSonderbau dlg(app_->Hauptfenster(), Doc(), Db());
  // Stands in for running the list modally: it gets the list ready built and returns the code that
  // OnUebernahme has set.
  dlg.m_AusDatenbank = [](CSonderdlg& d) {
    EXPECT_TRUE(d.HatArtikel());
    // The row is searched by article number because the table may hold other parts. The index in
    // Zeilen is also the row in the grid.
    for (std::size_t i = 0; i < d.Zeilen().size(); ++i)
      if (d.Zeilen()[i]->ArtNr.m_strWert == "SB-200") d.Gitter()->SetCurRow(static_cast<int>(i));
    EXPECT_TRUE(d.OnUebernahme());
    return d.GetReturnCode();
  };
  dlg.OnAusDatenbank();
  EXPECT_EQ(dlg.Text(1022), "SB-200");
  EXPECT_EQ(dlg.Text(1008), "Sonderkonsole");
  EXPECT_EQ(dlg.Text(1011), "48,50");
}

TEST_F(Sonderbauteil, DeletingTakesExactlyThatRecordAndAnEmptyTableIsSaid) {
  auto dlg = Dialog();
  // SB-3 is the beginning of SB-30, so a deletion that compared only the beginning of the number
  // would take both.
  Fuelle(*dlg, "SB-3", "Drei", "3", "1");
  dlg->OnInDatenbank();
  Fuelle(*dlg, "SB-30", "Dreißig", "30", "1");
  dlg->OnInDatenbank();
  {
    CSonderdlg liste(app_->Hauptfenster(), Doc(), Db());
    std::size_t i = 0;
    while (i < liste.Zeilen().size() && liste.Zeilen()[i]->ArtNr.m_strWert != "SB-3") ++i;
    ASSERT_LT(i, liste.Zeilen().size());
    liste.Gitter()->SetCurRow(static_cast<int>(i));
    EXPECT_TRUE(liste.OnLoeschen());
    // After a deletion the list ends with the cancel code, so a caller takes no line from it.
    EXPECT_EQ(liste.GetReturnCode(), wxID_CANCEL);
  }
  EXPECT_NE(Db().m_pSonderart->SeekArtNr("SB-3"), 0);
  EXPECT_EQ(Db().m_pSonderart->SeekArtNr("SB-30"), 0);
  // Every stored one deleted: the choice says there is none.
  while (true) {
    CSonderdlg liste(app_->Hauptfenster(), Doc(), Db());
    if (!liste.HatArtikel()) break;
    liste.Gitter()->SetCurRow(0);
    // ASSERT rather than EXPECT: a deletion that failed would leave the list filled and the loop
    // would never end.
    ASSERT_TRUE(liste.OnLoeschen());
  }
  meldungen_.clear();
  dlg->OnAusDatenbank();
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0], "Keine Sonderbauteile in der Datenbank gefunden!");
}

}  // namespace
