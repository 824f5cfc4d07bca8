// The mixed calculation on the second sample's tender and the update notice of an outdated
// catalogue table.
#include <wx/stattext.h>

#include <cmath>

#include "foundation/ui_hooks.h"
#include "platform/dbase/table.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/article_tables.h"
#include "tender/ui/catalogue_commands.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/mixed_calculation_dialog.h"
#include "tender/ui/update_notice.h"
#include "velk_gui_fixture.h"

namespace {

// Commands go through the main frame while a CDialogAntwort plays the user: its callback receives
// the opened dialog, fills it in and returns the button's id. The mixed calculation is judged by
// the line prices and the net total before and after. The update notice is observed through the
// upgrade hook, which fires while the catalogue opens an outdated table. Hook and message handler
// are replaced by setters that return the previous one, so a test can put it back.
class Mischkalkulation : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    {
      guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
      ASSERT_TRUE(Starte({}));
      UebernimmBeispiel();
    }
    Doc().BerechneSummen();
    // The take-over may leave the tender modified; cleared here, the flag shows only what the
    // command did.
    Doc().SetModifiedFlag(false);
  }
  CVELKDoc& Doc() { return app_->Dokument(); }
  // Prices in order of sections and lines, so the same index means the same line in two calls.
  std::vector<double> Preise() {
    std::vector<double> ep;
    for (const auto& s : Doc().Abschnitte)
      for (const auto& a : s->Artikel) ep.push_back(std::as_const(a)->EP.m_dWert);
    return ep;
  }
};

TEST_F(Mischkalkulation, TheLabelNamesTheCurrency) {
  for (const char* waehrung : {"Euro", "SFr"}) {
    CMischDlg dlg(app_->Hauptfenster(), waehrung);
    auto* label = dynamic_cast<wxStaticText*>(dlg.FindWindow(1069));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel().utf8_string(), waehrung);
    EXPECT_EQ(dlg.Mischpreis(), 0.0);
    // The comma is the decimal sign. The text becomes the price when Lesen() reads it: "12,5"
    // gives 12.5.
    dlg.SetText("12,5");
    EXPECT_TRUE(dlg.Lesen());
    EXPECT_DOUBLE_EQ(dlg.Mischpreis(), 12.5);
  }
}

TEST_F(Mischkalkulation, CancelChangesNoLineAndOkReachesTheTotalUntilItIsUndone) {
  ASSERT_TRUE(Frame().Aktiv(velkcmd::ID_MISCHKALKULATION));
  const std::vector<double> vorher = Preise();
  const double netto = Doc().NettoNachRabatt;
  ASSERT_GT(netto, 0.0);
  {
    guitest::CDialogAntwort abbruch([](wxDialog& d) {
      auto* m = dynamic_cast<CMischDlg*>(&d);
      // EXPECT with a check of its own, because ASSERT can't be used in a function that returns a
      // value.
      EXPECT_NE(m, nullptr);
      if (m != nullptr) m->SetText("5000");
      return wxID_CANCEL;
    });
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_MISCHKALKULATION));
    // Proves that the dialog did open; otherwise unchanged prices would say nothing about
    // cancelling.
    EXPECT_EQ(abbruch.Anzahl(), 1);
  }
  EXPECT_EQ(Preise(), vorher);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Doc().Mischkalkulation, 0);

  // For example 1234.56 gives round(13.3456) = 13, so 1300. The target lies more than 50 and at
  // most 150 above the total, and being a whole number it loses nothing in the cast to long.
  const double ziel = std::round(netto / 100.0 + 1.0) * 100.0;  // a round total above the current one
  int hilfe = -1;
  {
    guitest::CDialogAntwort ok([&](wxDialog& d) {
      auto* m = dynamic_cast<CMischDlg*>(&d);
      EXPECT_NE(m, nullptr);
      if (m == nullptr) return wxID_CANCEL;
      // Read while the dialog is open. The starting value -1 would show that the callback never
      // got here.
      hilfe = app_->Liste()->HilfeId();
      m->SetText(std::to_string(static_cast<long>(ziel)));
      EXPECT_TRUE(m->Lesen());
      return wxID_OK;
    });
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_MISCHKALKULATION));
  }
  EXPECT_EQ(hilfe, CMischDlg::kHilfeKontext);
  Doc().BerechneSummen();
  // One cent of tolerance per line, as prices are rounded: 40 lines may miss the target by 0.40.
  EXPECT_NEAR(Doc().NettoNachRabatt, ziel, 0.01 * static_cast<double>(Preise().size()));
  EXPECT_EQ(Doc().Mischkalkulation, 1);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_NE(Preise(), vorher);
  // 40012 brings the catalogue prices back.
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_MISCHKAL_ZURUECK));
  const std::vector<double> zurueck = Preise();
  // Checked first, since the loop indexes both lists.
  ASSERT_EQ(zurueck.size(), vorher.size());
  for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_NEAR(zurueck[i], vorher[i], 0.005) << i;
}

class UpdateHinweis : public VelkGuiTest {
 protected:
  // A special-article table of an older layout: its last field is missing.
  void AlteSonderartikel(const std::string& ordner) {
    std::filesystem::create_directories(ordner);
    std::vector<plat::dbase::FieldDef> felder = CSONDERART::Layout().fields;
    // One field fewer than the current layout is what makes the table outdated.
    felder.pop_back();
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Create(ctx, ordner + "/SONDERAR", felder);
    ASSERT_TRUE(t) << ctx.errorText;
    ASSERT_EQ(t->AppendBlank(), plat::dbase::kSuccess);
    t->FieldAt(0).Assign("SO-ALT");
    ASSERT_EQ(t->Flush(), plat::dbase::kSuccess);
    // Closed so that the catalogue can convert it: a table still held open can't be converted, as
    // the last test shows.
    t->Close();
  }
  // Opens a catalogue on `ordner` with the notice as the upgrade's hook; what the notice was at
  // each event.
  struct Stand {
    DBUpgradeEvent ereignis;
    bool gezeigt;
    bool obenauf;
    bool mittig;
  };
  std::vector<Stand> OeffneMitHinweis(const std::string& ordner) {
    std::vector<Stand> staende;
    CUpdateHinweis hinweis;
    // The hook refers to local variables of this function, so it must be taken back before the
    // return.
    const DBUpgradeHook vorher = SetDBUpgradeHook([&](DBUpgradeEvent e, const std::string& pfad) {
      hinweis(e, pfad);
      // Lets pending window events run, so that the state noted below is the one on the screen.
      guitest::Verarbeite();
      // These values stay false when there is no window, so "not shown" also covers a notice
      // already destroyed.
      Stand s{e, false, false, false};
      if (CDlgDB_Update* f = hinweis.Fenster()) {
        s.gezeigt = f->IsShown();
        s.obenauf = f->HasFlag(wxSTAY_ON_TOP);
        const wxRect schirm = wxGetClientDisplayRect();
        const wxRect r = f->GetRect();
        // Two pixels of tolerance absorb the whole-number halving of odd sizes.
        s.mittig = std::abs(r.GetLeft() + r.GetWidth() / 2 - (schirm.GetLeft() + schirm.GetWidth() / 2)) <= 2 &&
                   std::abs(r.GetTop() + r.GetHeight() / 2 - (schirm.GetTop() + schirm.GetHeight() / 2)) <= 2;
      }
      staende.push_back(s);
    });
    CDaBa db;
    db.SetDbPfad(ordner);
    db.Open();
    db.Close();
    SetDBUpgradeHook(vorher);
    EXPECT_EQ(hinweis.Fenster(), nullptr) << "the notice is gone after the copy";
    return staende;
  }
};

TEST_F(UpdateHinweis, AnOldTableShowsTheNoticeDuringItsCopyAndACurrentOneNever) {
  const std::string alt = (dir_ / "alt").string();
  AlteSonderartikel(alt);
  const auto staende = OeffneMitHinweis(alt);
  // One begin and one end: a single table was converted.
  ASSERT_EQ(staende.size(), 2u);
  EXPECT_EQ(staende[0].ereignis, DBUpgradeEvent::kCopyBegin);
  EXPECT_TRUE(staende[0].gezeigt);
  EXPECT_TRUE(staende[0].obenauf);
  EXPECT_TRUE(staende[0].mittig);
  EXPECT_EQ(staende[1].ereignis, DBUpgradeEvent::kCopyEnd);
  EXPECT_FALSE(staende[1].gezeigt);
  // Now current: opened again, nothing is shown.
  EXPECT_TRUE(OeffneMitHinweis(alt).empty());
}

TEST_F(UpdateHinweis, TheProgramWithWindowsRegistersItAndTakesItBackAtItsEnd) {
  // Setting a hook returns the previous one, so setting an empty one is also the way to read it.
  const DBUpgradeHook ohne = SetDBUpgradeHook({});
  EXPECT_FALSE(ohne);
  {
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  DBUpgradeHook mit = SetDBUpgradeHook({});
  EXPECT_TRUE(mit);
  // Put back so that the program finds its own hook when it ends and can remove it itself.
  SetDBUpgradeHook(mit);
  app_.reset();
  EXPECT_FALSE(SetDBUpgradeHook({}));
}

TEST_F(UpdateHinweis, ATableInUseEndsTheStartUpInOrderAfterItsMessage) {
  // The catalogue's special-article table in an old layout, held open by another program.
  const std::filesystem::path katalog = dir_ / "velkdaten";
  // Both files of the current table go first, so that the old layout takes its place. Removing a
  // file that doesn't exist is no error.
  for (const char* endung : {".DBF", ".DBT"}) std::filesystem::remove(katalog / (std::string("SONDERAR") + endung));
  AlteSonderartikel(katalog.string());
  // A context of its own makes this handle count as another user of the table. It is held until
  // the program has closed its window.
  plat::dbase::Context anderes;
  auto gehalten = plat::dbase::Table::Open(anderes, (katalog / "SONDERAR").string());
  ASSERT_TRUE(gehalten);
  std::vector<std::string> meldungen;
  const MessageBoxHandler alteBox = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
    meldungen.push_back(text);
    return IDOK;
  });
  bool gestartet = false;
  {
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    gestartet = Starte({});
  }
  // The start-up itself runs through; then the main window closes as the user would close it.
  EXPECT_TRUE(gestartet);
  // The window closes only once events are processed, after Starte() has returned, hence the wait.
  EXPECT_TRUE(guitest::WarteBis([&] { return app_->Hauptfenster() == nullptr; }))
      << "the main window is still open after the quit request";
  SetMessageBoxHandler(alteBox);
  ASSERT_FALSE(meldungen.empty());
  EXPECT_NE(meldungen[0].find("muss konvertiert werden"), std::string::npos) << meldungen[0];
  // The table was left as it was: still the old layout.
  gehalten.reset();
  plat::dbase::Context ctx;
  auto t = plat::dbase::Table::Open(ctx, (katalog / "SONDERAR").string());
  ASSERT_TRUE(t);
  // Still one field short, so the failed conversion has not replaced the table.
  EXPECT_EQ(t->Fields().size(), CSONDERART::Layout().fields.size() - 1);
}

}  // namespace
