// Price maintenance and the article record editor on a copy of the sample catalogue, with
// [User] "Chef" set: searches, the price store, editing and creating an article that the quick
// selection then lists.
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "foundation/ui_hooks.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/ui/article_record_dialog.h"
#include "tender/ui/catalogue_commands.h"
#include "tender/ui/core/quick_selection.h"
#include "tender/ui/price_dialog.h"
#include "tender/ui/quarn_grid.h"
#include "velk_gui_fixture.h"

namespace {

// Every test starts with the sample tender loaded and the dialogs' message boxes diverted: SetUp
// installs a handler that appends each text to meldungen_ and answers yes/no questions with
// antwort_, so a test sets the answer first and reads the texts afterwards.
class Preispflege : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    plat::WriteProfileInt("User", "Chef", 1);
    {
      // This answerer lives only inside the block, so it cancels the start dialog and is gone
      // before a test opens dialogs of its own.
      guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
      ASSERT_TRUE(Starte({}));
      UebernimmBeispiel();
    }
    // The handler captures this fixture, so the previous one is kept and put back in TearDown
    // before the fixture goes away.
    alteBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      // The low four bits of the type hold the button set; masking them drops icon and
      // default-button flags. A box that is not yes/no gets OK.
      return (type & 0xF) == MB_YESNO ? antwort_ : IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(alteBox_);
    VelkGuiTest::TearDown();
  }
  CVELKDoc& Doc() { return app_->Dokument(); }
  CDaBa& Db() { return *Doc().Datenbank(); }
  // The dialog is shown without a modal loop, so the test keeps control and calls its handlers
  // directly. The caller owns it and destroys it by leaving scope.
  std::unique_ptr<CDlgPreis> Dialog() {
    auto d = std::make_unique<CDlgPreis>(app_->Hauptfenster(), Doc(), Db());
    d->Show();
    guitest::Verarbeite();
    return d;
  }
  static void Tippe(wxWindow& w, int id, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(w.FindWindow(id));
    // An ASSERT inside a helper ends only the helper; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(t, nullptr) << id;
    t->SetValue(wxString::FromUTF8(text));
    t->MarkDirty();  // as typed by hand
  }
  // Gives the number of the first row in article number order, or an empty string when the
  // database lists no rows.
  std::string ErsteNummer() {
    const auto z = velkui::ZeilenAusDatenbank(Db(), velkui::kModusArtikelnummer, true);
    return z.empty() ? std::string() : z[0].daten.text1;
  }

  MessageBoxHandler alteBox_;
  std::vector<std::string> meldungen_;
  int antwort_ = IDYES;
};

TEST_F(Preispflege, TheButtonIsThereOnlyForChef) {
  const auto gezeigt = [this] {
    // Update events normally wait for idle time. Sending them here, through all children, makes
    // IsShown reflect the profile value just written.
    app_->Liste()->Fenster()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // The button among the list view's own children: the section page inside it has a field of
    // the same number.
    wxWindow* knopf = nullptr;
    for (wxWindow* k : app_->Liste()->Fenster()->GetChildren())
      if (k->GetId() == velkcmd::ID_PREISPFLEGE && dynamic_cast<wxButton*>(k) != nullptr) knopf = k;
    return knopf != nullptr && knopf->IsShown();
  };
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_PREISPFLEGE));
  EXPECT_TRUE(gezeigt());
  // The program is not restarted, so both checks below depend on the setting being read anew.
  plat::WriteProfileInt("User", "Chef", 0);
  EXPECT_FALSE(Frame().Aktiv(velkcmd::ID_PREISPFLEGE));
  EXPECT_FALSE(gezeigt());
}

TEST_F(Preispflege, ANumberTypedCharacterByCharacter) {
  auto dlg = Dialog();
  const std::string nummer = ErsteNummer();
  ASSERT_GE(nummer.size(), 4u);
  std::string klein;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char c : nummer) klein += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The number is typed in lower case but compared in its stored spelling. For a number starting
  // "AB12" the passes type "a", "ab", "ab1" and "ab12", and each listed row must begin with the
  // same characters.
  for (std::size_t n = 1; n <= 4; ++n) {
    Tippe(*dlg, 1012, klein.substr(0, n));
    ASSERT_FALSE(dlg->Zeilen().empty()) << n;
    for (const auto& z : dlg->Zeilen()) EXPECT_EQ(z->ArtNr.m_strWert.substr(0, n), nummer.substr(0, n));
    EXPECT_TRUE(dlg->KnoepfeAktiv());
  }
  EXPECT_EQ(dlg->Zeilen()[0]->ArtNr.m_strWert, nummer);
  meldungen_.clear();
  // The sign is appended to a complete number, so no article matches. The messages were cleared
  // just before, which lets the size check count this search alone.
  Tippe(*dlg, 1012, klein + "§");
  EXPECT_TRUE(dlg->Zeilen().empty());
  EXPECT_FALSE(dlg->KnoepfeAktiv());
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0], "Es wurden keine entsprechenden Artikel gefunden.");
}

TEST_F(Preispflege, AChangedPriceIsStoredAfterTheQuestion) {
  auto dlg = Dialog();
  const std::string nummer = ErsteNummer();
  Tippe(*dlg, 1012, nummer);
  ASSERT_FALSE(dlg->Zeilen().empty());
  // Typed into the current row's price; storing takes it into the row's line first.
  Tippe(*dlg, 1011, "10.00");
  // No has to come before Yes: once Yes has stored the price, the check that No leaves the
  // database alone could no longer hold.
  for (int a : {IDNO, IDYES}) {
    antwort_ = a;
    meldungen_.clear();
    dlg->OnSpeichern();
    EXPECT_DOUBLE_EQ(dlg->Zeilen()[0]->EP.m_dWert, 10.0);
    ASSERT_FALSE(meldungen_.empty());
    EXPECT_NE(meldungen_[0].find("Damit werden die Preise"), std::string::npos);
    EXPECT_EQ(meldungen_.size(), 1u) << "all stored: nothing more is said";
    CZVArtikel art;
    ASSERT_TRUE(Db().LoadArtikel(CQUARNString(nummer), art));
    // Stored prices are whole hundredths, so 10.00 becomes 1000. The row shows the new price after
    // either answer, but the database has it only after Yes.
    EXPECT_EQ(art.m_PreisEuro == 1000, a == IDYES);
    if (a == IDYES) {
      // The DM price follows from the fixed rate: 10.00 * 1.95583 = 19.5583, rounded to 19.56 and
      // stored as 1956.
      EXPECT_EQ(art.m_PreisDM, 1956);
    }
  }
}

TEST_F(Preispflege, EditingRebuildsTheListAfterStoringAndKeepsItAfterClosing) {
  auto dlg = Dialog();
  const std::string nummer = ErsteNummer();
  Tippe(*dlg, 1012, nummer);
  ASSERT_FALSE(dlg->Zeilen().empty());
  const std::string vorher = dlg->Zeilen()[0]->Bezeichnung1.m_strWert;
  // The address of the row object is kept because equal texts would not show whether the list was
  // rebuilt; the same object after a cancelled edit does.
  const CVelkArtikel* alteZeile = dlg->Zeilen()[0].get();
  // The hook takes the place of running the editor modally: it gets the prepared editor, fills it
  // in and returns the code the dialog would have ended with.
  dlg->m_Bearbeiten = [](CDlgDbBearbeiten& e) {
    e.SetText(1008, "Umbenannt");
    return wxID_CANCEL;  // "Schlie&ßen"
  };
  dlg->OnBearbeiten();
  EXPECT_EQ(dlg->Zeilen()[0].get(), alteZeile);
  EXPECT_EQ(dlg->Zeilen()[0]->Bezeichnung1.m_strWert, vorher);
  dlg->m_Bearbeiten = [](CDlgDbBearbeiten& e) {
    e.SetText(1008, "Umbenannt");
    EXPECT_TRUE(e.OnSpeichern());
    return e.GetReturnCode();
  };
  dlg->OnBearbeiten();
  ASSERT_FALSE(dlg->Zeilen().empty());
  EXPECT_EQ(dlg->Zeilen()[0]->Bezeichnung1.m_strWert, "Umbenannt");
}

TEST_F(Preispflege, ANewArticleOfTwoSystemsIsFoundInTheQuickSelection) {
  auto dlg = Dialog();
  ASSERT_GE(Doc().Systeme.size(), 2u);
  std::vector<std::string> systeme;
  std::string durchmesser;
  dlg->m_Bearbeiten = [&](CDlgDbBearbeiten& e) {
    EXPECT_EQ(e.Text(1044), "---");
    EXPECT_EQ(e.Text(1193), "Maß &1");
    e.SetText(1022, "QS-NEU 100");
    e.SetText(1008, "Prüfbogen 45°");
    e.SetText(1007, "QSNEU");
    e.SetText(1011, "12,50");
    const auto eintraege = e.Eintraege(1154);
    EXPECT_GE(eintraege.size(), 2u);
    systeme = {eintraege[0], eintraege[1]};
    e.Waehle(1154, systeme);
    // Waehle sets the selection from code, so the reaction to changed systems is called by hand
    // before list 1155 is read.
    e.OnSystemeGeaendert();
    const auto d = e.Eintraege(1155);
    EXPECT_FALSE(d.empty());
    if (!d.empty()) durchmesser = d[0];
    e.Waehle(1155, {durchmesser});
    EXPECT_TRUE(e.OnSpeichern()) << e.Meldung();
    return e.GetReturnCode();
  };
  dlg->OnNeu();
  bool gefunden = false;
  for (const auto& z : velkui::ZeilenAusDatenbank(Db(), velkui::kModusArtikelnummer, true))
    gefunden = gefunden || z.daten.text1 == "QS-NEU 100";
  EXPECT_TRUE(gefunden);
  std::vector<std::string> s, d;
  velkui::Zuordnungen(Db(), "QS-NEU 100", s, d);
  EXPECT_FALSE(s.empty());
}

TEST_F(Preispflege, TheEditorsLabelToggleLeavesTheLabels) {
  // The lambda is called on the spot and yields an otherwise default record marked as new, so the
  // editor starts without a stored article.
  CDlgDbBearbeiten editor(app_->Hauptfenster(), Db(), Doc().Systeme, true, [] {
    velkui::CArtikelSatz s;
    s.neu = true;
    return s;
  }());
  editor.Show();
  EXPECT_FALSE(editor.FindWindow(1046)->IsShown());
  editor.OnMassbezeichnung();
  EXPECT_TRUE(editor.LabelsBearbeiten());
  EXPECT_TRUE(editor.FindWindow(1046)->IsShown());
  EXPECT_FALSE(editor.FindWindow(1193)->IsShown());
  editor.OnMassbezeichnung();
  EXPECT_FALSE(editor.LabelsBearbeiten());
  // The nine label controls are not numbered in one run: i = 0 to 7 give 1193 to 1200, while i = 8
  // would give 1201 and is sent to 1202 + 8 - 8 = 1202 instead.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(editor.Text(1193 + i < 1201 ? 1193 + i : 1202 + i - 8), "Maß &" + std::to_string(i + 1));
  editor.Hide();
}

}  // namespace
