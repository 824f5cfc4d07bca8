// The article choice on a copy of the sample catalogue: the number search and the search by
// system and diameter in its grid, the take-over with the unit length, message 1070 from the row
// editor; the special component's "Artikel&DB" and the stored special articles' two-line rows.
#include <wx/textctrl.h>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/ui/article_choice_dialog.h"
#include "tender/ui/article_choice_row.h"
#include "tender/ui/core/article_choice.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/special_article_row.h"
#include "tender/ui/special_component_dialog.h"
#include "uilib/window_message.h"
#include "velk_gui_fixture.h"

namespace {

// Runs the article dialogs inside a started program that has taken over the sample tender. A test
// types into a search field or calls a handler directly. It then compares the dialog's rows with
// what the search functions in velkui return for the same input, so dialog and search are checked
// against each other. Messages land in meldungen_ instead of on the screen, and take-overs are
// read from the dialog's return code and its chosen line.
class Artikelwahl : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    {
      // The answering object lives only in this block: it cancels dialogs of the start-up, not
      // those a test opens later.
      guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
      ASSERT_TRUE(Starte({}));
      UebernimmBeispiel();
    }
    // Installed after the start and the take-over, so meldungen_ begins empty for the test. The
    // previous handler is kept for TearDown.
    alteBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      meldungen_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go before the fixture does.
    SetMessageBoxHandler(alteBox_);
    VelkGuiTest::TearDown();
  }
  CVELKDoc& Doc() { return app_->Dokument(); }
  CDaBa& Db() { return *Doc().Datenbank(); }
  // Shown without a modal loop, so the test keeps control and reads the outcome from
  // GetReturnCode().
  std::unique_ptr<CDlgArtikel> Dialog() {
    auto d = std::make_unique<CDlgArtikel>(app_->Hauptfenster(), Doc(), Db());
    d->Show();
    guitest::Verarbeite();
    return d;
  }
  // SetValue sends the text event just as typing does, which starts the search. A failed ASSERT
  // leaves only this helper, not the calling test.
  static void Tippe(CDlgArtikel& d, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(1012));
    ASSERT_NE(t, nullptr);
    t->SetValue(wxString::FromUTF8(text));
  }
  static std::string Feld(wxWindow& editor, int id) {
    auto* t = dynamic_cast<wxTextCtrl*>(editor.FindWindow(id));
    // A missing control gives a text of its own, so it can't pass for an empty field.
    return t != nullptr ? t->GetValue().utf8_string() : "<kein Feld>";
  }
  static std::vector<std::string> Nummern(const velkui::CWahlZeilen& zeilen) {
    std::vector<std::string> n;
    for (const auto& z : zeilen) n.push_back(z->ArtNr.m_strWert);
    return n;
  }
  // Gives the article `nr` the dimension "NL" = `mm` in a label set of its own.
  void SetzeNL(const std::string& nr, double mm) {
    // Names and values are joined by the set number 987 and by the index: name 0 belongs to value
    // 0.
    CMaszNamen namen;
    namen.m_M[0] = CQUARNString("NL");
    ASSERT_TRUE(Db().SaveZuord(987, namen));
    CMaszWerte werte;
    werte.m_ZuordNr = 987;
    werte.m_M[0].m_dWert = mm;
    ASSERT_TRUE(Db().SaveMasze(nr, werte));
  }

  MessageBoxHandler alteBox_;
  std::vector<std::string> meldungen_;
};

TEST_F(Artikelwahl, ANumberPrefixListsItsRangeAndAQuoteIsPlainText) {
  auto dlg = Dialog();
  EXPECT_EQ(dlg->Modus(), CDlgArtikel::kNachNummer);
  EXPECT_FALSE(dlg->Gitter()->IsShown());
  // Compared again at the end: no search, whatever its text, may add or remove records.
  const long saetze = Db().m_pArtikel->RecCount();
  Tippe(*dlg, "DV- 1");
  ASSERT_FALSE(dlg->Zeilen().empty());
  EXPECT_EQ(Nummern(dlg->Zeilen()), Nummern(velkui::ArtikelwahlNachNummer(Db(), Doc(), "DV- 1")));
  for (const auto& z : dlg->Zeilen()) {
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(z->ArtNr.m_strWert.rfind("DV- 1", 0), 0u) << z->ArtNr.m_strWert;
    EXPECT_NE(z->ArtNr.m_strWert, "XXX");
  }
  EXPECT_TRUE(dlg->Gitter()->IsShown());
  EXPECT_EQ(dlg->Gitter()->GetRowCount(), static_cast<int>(dlg->Zeilen().size()));
  EXPECT_EQ(dlg->Gitter()->GetCurRow(), 0);
  // The row editor shows the current line.
  const CVelkArtikel& erste = *dlg->Zeilen()[0];
  EXPECT_EQ(Feld(*dlg->Editor(), 1022), erste.ArtNr.m_strWert);
  EXPECT_EQ(Feld(*dlg->Editor(), 1007), erste.Match.m_strWert);
  EXPECT_EQ(Feld(*dlg->Editor(), 1008), erste.Bezeichnung1.m_strWert);
  EXPECT_TRUE(meldungen_.empty());

  // A quote, or a whole expression, is text no number begins with.
  for (const char* text : {"DV- 1'", "' .OR. ARTNR>='", "DV- 1\") .OR. (\""}) {
    SCOPED_TRACE(text);
    // Cleared for each text, so that the count of one below belongs to this search alone.
    meldungen_.clear();
    Tippe(*dlg, text);
    EXPECT_TRUE(dlg->Zeilen().empty());
    EXPECT_FALSE(dlg->Gitter()->IsShown());
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0], LoadString(61453));
  }
  EXPECT_EQ(Db().m_pArtikel->RecCount(), saetze);
  dlg->Hide();
}

// Searching twice with the same diameter has to give the same list, not one with the rows appended
// a second time.
TEST_F(Artikelwahl, AllSystemsWithADiameterListTheSystemsInTurnAndASecondSearchStartsAgain) {
  auto dlg = Dialog();
  dlg->OnSystemDurchmesser();
  EXPECT_EQ(dlg->Modus(), CDlgArtikel::kNachSystem);
  auto* system = dynamic_cast<wxChoice*>(dlg->FindWindow(1154));
  auto* durchm = dynamic_cast<wxChoice*>(dlg->FindWindow(1155));
  ASSERT_NE(system, nullptr);
  ASSERT_NE(durchm, nullptr);
  EXPECT_TRUE(system->IsShown());
  EXPECT_FALSE(dlg->FindWindow(1012)->IsShown());
  system->SetSelection(0);  // "alle"
  // SetSelection sends no event, so the handler is called by hand. It comes before the diameter
  // list is read, since the choice of system determines that list.
  dlg->OnSystemGewaehlt();
  ASSERT_GT(durchm->GetCount(), 1u);
  EXPECT_EQ(durchm->GetString(0).utf8_string(), LoadString(15));
  // Entry 0 is the text of LoadString(15), so entry 1 is the first actual diameter.
  durchm->SetSelection(1);
  const std::string d = durchm->GetString(1).utf8_string();
  dlg->OnDurchmesserGewaehlt();
  ASSERT_FALSE(dlg->Zeilen().empty());
  const std::vector<std::string> erste = Nummern(dlg->Zeilen());
  EXPECT_EQ(erste, Nummern(velkui::ArtikelwahlNachSystem(Db(), Doc(), Doc().Systeme, LoadString(15), d)));
  dlg->OnDurchmesserGewaehlt();
  EXPECT_EQ(Nummern(dlg->Zeilen()), erste);
  EXPECT_EQ(dlg->Gitter()->GetRowCount(), static_cast<int>(erste.size()));
  dlg->Hide();
}

TEST_F(Artikelwahl, TakingOverGivesTheLineWithItsLengthAndWithoutARowIsACancel) {
  {
    // No search has run here, so there is no current row to take over.
    auto dlg = Dialog();
    dlg->OnUebernahme();
    EXPECT_EQ(dlg->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(dlg->Gewaehlt(), nullptr);
  }
  // The second match is used on purpose: a take-over that ignored the current row and gave the
  // first one would fail. at() throws if fewer than two articles match.
  const std::string nr = velkui::ArtikelwahlNachNummer(Db(), Doc(), "DV- 1").at(1)->ArtNr.m_strWert;
  SetzeNL(nr, 1250.0);
  auto dlg = Dialog();
  Tippe(*dlg, "DV- 1");
  ASSERT_GT(dlg->Zeilen().size(), 1u);
  dlg->Gitter()->SetCurRow(1);
  dlg->OnUebernahme();
  EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
  ASSERT_NE(dlg->Gewaehlt(), nullptr);
  EXPECT_EQ(dlg->Gewaehlt()->ArtNr.m_strWert, nr);
  // The dimension is stored in millimetres and the line's length is in metres: 1250 / 1000 = 1.25.
  EXPECT_DOUBLE_EQ(dlg->Gewaehlt()->Laenge.m_dWert, 1.25);
  EXPECT_EQ(dlg->Gewaehlt()->MaszGefunden, 987);
}

TEST_F(Artikelwahl, Message1070OfTheRowEditorReachesTheDialog) {
  auto dlg = Dialog();
  Tippe(*dlg, "DV- 1");
  ASSERT_FALSE(dlg->Zeilen().empty());
  // Sent to the row editor, not to the dialog: the dialog has to end with OK all the same. No row
  // was selected after the search, so the first one is taken.
  EXPECT_EQ(SendeNachricht(dlg->Editor(), CLstDlgArtikel::kNachricht1070), 1);
  EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
  ASSERT_NE(dlg->Gewaehlt(), nullptr);
  EXPECT_EQ(dlg->Gewaehlt()->ArtNr.m_strWert, dlg->Zeilen()[0]->ArtNr.m_strWert);

  // A double click on a painted row takes the current row over the same way.
  auto zweiter = Dialog();
  Tippe(*zweiter, "DV- 1");
  ASSERT_GT(zweiter->Zeilen().size(), 2u);
  // The event below carries no position, so the row must be current beforehand. ProcessEvent runs
  // the handlers before it returns, and the result can be checked at once.
  zweiter->Gitter()->SetCurRow(2);
  wxMouseEvent doppel(wxEVT_LEFT_DCLICK);
  doppel.SetEventObject(zweiter->Gitter());
  zweiter->Gitter()->GetEventHandler()->ProcessEvent(doppel);
  EXPECT_EQ(zweiter->GetReturnCode(), wxID_OK);
  ASSERT_NE(zweiter->Gewaehlt(), nullptr);
  EXPECT_EQ(zweiter->Gewaehlt(), zweiter->Zeilen()[2].get());
}

TEST_F(Artikelwahl, ArtikelDbCopiesTheChoiceWithItsLength) {
  const auto liste = velkui::ArtikelwahlNachNummer(Db(), Doc(), "DV- 1");
  ASSERT_FALSE(liste.empty());
  // A reference into liste, which therefore has to outlive all comparisons below.
  const CVelkArtikel& gesucht = *liste[0];
  SetzeNL(gesucht.ArtNr.m_strWert, 500.0);
  CSonderbau dlg(app_->Hauptfenster(), Doc(), Db());
  ASSERT_TRUE(dlg.FindWindow(4)->IsEnabled());
  // Stands in for the modal run of the article choice: it searches for the full number, takes the
  // current row over and passes the return code on to OnArtikelDB.
  dlg.m_ArtikelDb = [&](CDlgArtikel& wahl) {
    Tippe(wahl, gesucht.ArtNr.m_strWert);
    wahl.OnUebernahme();
    return wahl.GetReturnCode();
  };
  dlg.OnArtikelDB();
  EXPECT_EQ(dlg.Text(1022), gesucht.ArtNr.m_strWert);
  EXPECT_EQ(dlg.Text(1007), gesucht.Match.m_strWert);
  EXPECT_EQ(dlg.Text(1008), gesucht.Bezeichnung1.m_strWert);
  EXPECT_EQ(dlg.Zeile().SysNr.m_nWert, gesucht.SysNr.m_nWert);
  EXPECT_DOUBLE_EQ(dlg.Zeile().EP.m_dWert, gesucht.EP.m_dWert);
  // 500 mm arrive as 0.5 m, copied along with the number of the label set.
  EXPECT_DOUBLE_EQ(dlg.Zeile().Laenge.m_dWert, 0.5);
  EXPECT_EQ(dlg.Zeile().MaszGefunden, 987);
  // Cancelled: the line stays as it was.
  dlg.SetText(1008, "Eigene Bezeichnung");
  dlg.m_ArtikelDb = [](CDlgArtikel&) { return wxID_CANCEL; };
  dlg.OnArtikelDB();
  EXPECT_EQ(dlg.Text(1008), "Eigene Bezeichnung");
}

TEST_F(Artikelwahl, AStoredSpecialArticleShowsBothDesignationsInOneRow) {
  CZVArtikel sonder;
  sonder.m_ArtNr = CQUARNString("SB-710");
  sonder.m_ArtBez1 = CQUARNString("Sonderkonsole");
  sonder.m_ArtBez2 = CQUARNString("feuerverzinkt");
  // The two prices match at the fixed rate: 2000 x 1.95583 = 3911.66, rounded to 3912.
  sonder.m_PreisDM = 3912;
  sonder.m_PreisEuro = 2000;
  ASSERT_EQ(Db().SaveSonderart(sonder, true), CDaBa::SaveResult::kAngelegt);
  CSonderdlg dlg(app_->Hauptfenster(), Doc(), Db());
  ASSERT_TRUE(dlg.HatArtikel());
  // The row is looked up by its number, because the catalogue may hold other special articles. If
  // it is missing, i ends at the size and the ASSERT stops the test.
  std::size_t i = 0;
  while (i < dlg.Zeilen().size() && dlg.Zeilen()[i]->ArtNr.m_strWert != "SB-710") ++i;
  ASSERT_LT(i, dlg.Zeilen().size());
  dlg.Gitter()->SetCurRow(static_cast<int>(i));
  CListDlgSonder& editor = *dlg.Editor();
  EXPECT_EQ(Feld(editor, 1022), "SB-710");
  EXPECT_EQ(Feld(editor, 1008), "Sonderkonsole");
  EXPECT_EQ(Feld(editor, 1009), "feuerverzinkt");
  // The second designation stands below the first, in the same row.
  const wxRect b1 = editor.FindWindow(1008)->GetRect(), b2 = editor.FindWindow(1009)->GetRect();
  EXPECT_EQ(b1.GetLeft(), b2.GetLeft());
  EXPECT_GE(b2.GetTop(), b1.GetBottom());
  // The second field must also end within the editor's height, or it would be cut off.
  EXPECT_LE(b2.GetBottom(), editor.GetClientSize().GetHeight());
  // No row: the editor shows nothing of the line it held.
  editor.OnKeinArtikel();
  for (const int id : {1022, 1008, 1009, 1011}) EXPECT_EQ(Feld(editor, id), "") << id;
  EXPECT_EQ(editor.Zeile(), nullptr);
}

}  // namespace
