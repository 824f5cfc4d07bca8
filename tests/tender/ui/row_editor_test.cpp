// The article lines' row editor over the grid of the section page, on the sample tender: the row
// moves of Tab, Shift+Tab, Up and Down, a quantity that reaches its line when the row is left,
// the overlays of the four commands with the list-price rule, the net-price line and the product
// picture.
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>

#include "tender/articledb/article_database.h"
#include "tender/ui/article_row_editor.h"
#include "tender/ui/core/picture_path.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "velk_gui_fixture.h"

namespace {

// Each test starts on the sample tender with row 0 current and the row editor holding that row's
// line. The page, editor and grid pointers are fetched once in SetUp and only borrowed, since
// nothing here frees them.
class VelkZeileneditor : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // Answers cancel to dialogs raised while the program starts and the sample is taken in. It is
    // local, so it is gone when SetUp returns, and a test that raises a dialog later needs an
    // answerer of its own.
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
    seite_ = app_->Liste()->Seite();
    ASSERT_NE(seite_, nullptr);
    editor_ = seite_->ArtikelEditor();
    ASSERT_NE(editor_, nullptr);
    gitter_ = seite_->Gitter();
    // The tests address rows 0, 1 and 2 by fixed index and one searches on from row 2, so a
    // shorter sample must stop here instead of failing further down.
    ASSERT_GT(gitter_->GetRowCount(), 3);
    ASSERT_EQ(gitter_->GetCurRow(), 0);
    ASSERT_NE(editor_->Zeile(), nullptr);
  }

  // Gives null when the id is missing or belongs to a control that is no text field. Tippe checks
  // for that; the tests that use the result directly rely on the id being right.
  wxTextCtrl* Feld(int id) { return dynamic_cast<wxTextCtrl*>(editor_->FindWindow(id)); }
  // Types `text` into field `id` as a user would leave it.
  void Tippe(int id, const std::string& text) {
    wxTextCtrl* t = Feld(id);
    ASSERT_NE(t, nullptr);
    // ChangeValue sends no text event and resets the control's modified flag. MarkDirty must
    // therefore come second, so that the field counts as edited by hand.
    t->ChangeValue(wxString::FromUTF8(text));
    t->MarkDirty();
  }
  // Hands the key straight to the editor's handler as a char hook event, so it arrives whatever
  // control has the focus. A test that depends on the starting field must set the focus itself
  // first.
  void Taste(int code, bool umschalt = false) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = code;
    e.m_shiftDown = umschalt;
    e.SetEventObject(editor_);
    editor_->GetEventHandler()->ProcessEvent(e);
    guitest::Verarbeite();
  }

  CDlgPageAbschnitte* seite_ = nullptr;
  CListDlgArtikel* editor_ = nullptr;
  CQUARNGrid* gitter_ = nullptr;
};

TEST_F(VelkZeileneditor, TheEditorStandsOverTheCurrentRowAndHoldsItsLine) {
  EXPECT_TRUE(editor_->IsShown());
  EXPECT_EQ(editor_->GetPosition().y, gitter_->Geometrie().ZeilenOben(0));
  // Compares pointers: the editor works on the grid's own line object, not on a copy of it.
  EXPECT_EQ(editor_->Zeile(), gitter_->Zeile(0));
  EXPECT_EQ(Feld(1022)->GetValue().utf8_string(), editor_->Zeile()->ArtNr.m_strWert);
  // The cells the grid paints are the editor's controls, without catchers, marker and overlays.
  for (const velkui::CZelle& z : gitter_->Zellen()) {
    EXPECT_NE(z.id, velkui::kFangVor);
    EXPECT_NE(z.id, velkui::kMarker);
    // 1299 to 1302 are the four overlays opened by the change commands: number, match code,
    // designation and list price.
    EXPECT_TRUE(z.id < 1299 || z.id > 1302) << z.id;
  }
  EXPECT_EQ(gitter_->Geometrie().ZeilenHoehe(), editor_->GetClientSize().GetHeight());
  // Moving the grid's row is enough; the editor must rebind and reposition itself without a
  // further call.
  gitter_->SetCurRow(2);
  EXPECT_EQ(editor_->Zeile(), gitter_->Zeile(2));
  EXPECT_EQ(editor_->GetPosition().y, gitter_->Geometrie().ZeilenOben(2));
}

TEST_F(VelkZeileneditor, TabAndShiftTabAtTheEndsAndUpAndDownKeepTheColumn) {
  struct Fall {
    int startZeile;
    bool letztes;  // start in the last field (else the first)
    int taste;
    bool umschalt;
    int zeile;          // the current row afterwards
    bool fokusLetztes;  // the focus afterwards in the last field (else the first)
    const char* was;
  };
  const int letzte = gitter_->GetRowCount() - 1;
  const Fall faelle[] = {
      {0, true, WXK_TAB, false, 1, false, "Tab from the last field: the next row's first field"},
      {letzte, true, WXK_TAB, false, letzte, false, "Tab on the last row keeps it"},
      {1, false, WXK_TAB, true, 0, true, "Shift+Tab from the first field: the previous row's last field"},
      {0, false, WXK_TAB, true, 0, true, "Shift+Tab on the first row keeps it"},
  };
  for (const Fall& f : faelle) {
    gitter_->SetCurRow(f.startZeile);
    wxWindow* start = f.letztes ? editor_->LetztesFeld() : editor_->ErstesFeld();
    ASSERT_NE(start, nullptr);
    start->SetFocus();
    guitest::Verarbeite();
    // Without focus nothing below can be judged, so the skip ends the whole test, including the
    // Up, Down and page key checks after the loop.
    if (wxWindow::FindFocus() != start) GTEST_SKIP() << "the virtual display gives no focus";
    Taste(f.taste, f.umschalt);
    EXPECT_EQ(gitter_->GetCurRow(), f.zeile) << f.was;
    EXPECT_EQ(wxWindow::FindFocus(), f.fokusLetztes ? editor_->LetztesFeld() : editor_->ErstesFeld()) << f.was;
  }
  // Down and Up move a row; the quantity keeps the focus.
  gitter_->SetCurRow(1);
  Feld(1010)->SetFocus();
  guitest::Verarbeite();
  Taste(WXK_DOWN);
  EXPECT_EQ(gitter_->GetCurRow(), 2);
  EXPECT_EQ(wxWindow::FindFocus(), Feld(1010));
  Taste(WXK_UP);
  EXPECT_EQ(gitter_->GetCurRow(), 1);
  EXPECT_EQ(wxWindow::FindFocus(), Feld(1010));
  // A page is the number of visible rows, clamped at both ends. With 10 rows and 4 visible, row 1
  // goes to min(9, 5) = 5 and back to 1; with 4 rows and 10 visible it goes to 3 and then to
  // max(0, -7) = 0, not back to 1.
  const int seite = gitter_->Geometrie().Sichtbar();
  Taste(WXK_PAGEDOWN);
  const int unten = std::min(letzte, 1 + seite);
  EXPECT_EQ(gitter_->GetCurRow(), unten);
  Taste(WXK_PAGEUP);
  EXPECT_EQ(gitter_->GetCurRow(), std::max(0, unten - seite));
  EXPECT_EQ(wxWindow::FindFocus(), Feld(1010)) << "the page keys keep the field too";
}

TEST_F(VelkZeileneditor, AQuantityTypedReachesItsLineAndTheTotalsWhenTheRowIsLeft) {
  // Kept because the editor holds another line once the row changes.
  CVelkArtikel* zeile = editor_->Zeile();
  // Starting from quantity 0 with a price above 0 ensures that the typed 4 must raise the net
  // total compared below.
  ASSERT_EQ(zeile->Menge.m_dWert, 0);
  ASSERT_GT(zeile->EP.m_dWert, 0);
  const double vorher = app_->Dokument().NettoNachRabatt;
  Tippe(1010, "4");
  // Typing by Tippe sends no event, so leaving the row is what has to store the quantity.
  gitter_->NextRow();
  EXPECT_EQ(gitter_->GetCurRow(), 1);
  EXPECT_EQ(zeile->Menge.m_dWert, 4);
  // The line total is quantity times net unit price; the tolerance of half a cent leaves room for
  // rounding.
  EXPECT_NEAR(zeile->GP.m_dWert, 4 * zeile->EPNetto.m_dWert, 0.005);
  EXPECT_GT(app_->Dokument().NettoNachRabatt, vorher) << "the totals follow the line";
  EXPECT_TRUE(app_->Dokument().IsModified());
  // The line is this section's own now: another section of the same search keeps its line.
  EXPECT_EQ(gitter_->Zeile(0), zeile);
}

TEST_F(VelkZeileneditor, TheListPriceOverlayGivesTheOtherCurrency) {
  CVELKDoc& doc = app_->Dokument();
  struct Fall {
    const char* waehrung;
    const char* landes;
    const char* eingabe;
    // Expected unit price in the tender's currency, then the list price in both currencies. At
    // 1.95583 DM per euro, 100.00 euro gives 195.583, rounded 195.58; back again, 195.58 DM gives
    // 99.998, rounded 100.00.
    double ep, dm, eur;
  } const faelle[] = {
      {"Euro", "DM", "100.00", 100.00, 195.58, 100.00},
      {"DM", "DM", "195.58", 195.58, 195.58, 100.00},
  };
  for (const Fall& f : faelle) {
    doc.Waehrung.m_strWert = f.waehrung;
    doc.Landeswaehrung.m_strWert = f.landes;
    ASSERT_TRUE(Frame().Befehl(velkcmd::ID_PREIS_AENDERN)) << f.waehrung;
    wxTextCtrl* preis = Feld(1302);
    ASSERT_TRUE(preis->IsShown());
    EXPECT_FALSE(Feld(1011)->IsShown()) << "the overlay stands over the list price";
    Tippe(1302, f.eingabe);
    // Ends the overlay directly, as the silent change made by Tippe would not finish it.
    editor_->UeberlagerungFertig(1302);
    CVelkArtikel& a = *editor_->Zeile();
    EXPECT_NEAR(a.EP.m_dWert, f.ep, 1e-9) << f.waehrung;
    EXPECT_NEAR(a.ListeDM, f.dm, 1e-9) << f.waehrung;
    EXPECT_NEAR(a.ListeEUR, f.eur, 1e-9) << f.waehrung;
    EXPECT_FALSE(preis->IsShown());
    EXPECT_TRUE(Feld(1011)->IsShown());
  }
  EXPECT_TRUE(doc.IsModified());
  // A tolerance of 1e-12 passes only a value rounded to a whole cent; an unrounded 0.0098 or 0.005
  // would miss 0.01.
  const velkui::CListenpreise halb = velkui::ListenpreiseAus(0.005, true);
  EXPECT_NEAR(halb.dm, 0.01, 1e-12) << "rounded to cents";
}

TEST_F(VelkZeileneditor, TheOverlaysChangeNumberDesignationAndMatchCode) {
  struct Fall {
    // The command, the overlay it opens, and the regular field that is hidden meanwhile and shows
    // the new text afterwards.
    int befehl, overlay, feld;
    const char* text;
  } const faelle[] = {
      {velkcmd::ID_NUMMER_AENDERN, 1299, 1022, "SN- 001 0001 0130 00"},
      {velkcmd::ID_BEZEICHNUNG_AENDERN, 1301, 1008, "Rohr nach Aufmaß"},
      {velkcmd::ID_MATCHCODE_AENDERN, 1300, 1007, "SONDER1"},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(Frame().Befehl(f.befehl)) << f.befehl;
    ASSERT_TRUE(Feld(f.overlay)->IsShown());
    EXPECT_FALSE(Feld(f.feld)->IsShown());
    Tippe(f.overlay, f.text);
    editor_->UeberlagerungFertig(f.overlay);
    EXPECT_FALSE(Feld(f.overlay)->IsShown());
    EXPECT_TRUE(Feld(f.feld)->IsShown());
    EXPECT_EQ(Feld(f.feld)->GetValue().utf8_string(), f.text);
  }
  // All three cases ran on the same line without a row change, so each edit must have survived the
  // ones after it.
  const CVelkArtikel& a = *editor_->Zeile();
  EXPECT_EQ(a.ArtNr.m_strWert, "SN- 001 0001 0130 00");
  EXPECT_EQ(a.Bezeichnung1.m_strWert, "Rohr nach Aufmaß");
  EXPECT_EQ(a.Match.m_strWert, "SONDER1");
  // Without a line the commands are disabled.
  gitter_->RemoveAllRows();
  EXPECT_FALSE(Frame().Aktiv(velkcmd::ID_PREIS_AENDERN));
}

TEST_F(VelkZeileneditor, ANetPriceLineTakesNoDiscountAndAPictureComesWithItsLine) {
  // A picture for the second line, in the product line's folder of the database.
  CVelkArtikel* mitBild = gitter_->Zeile(1) != nullptr ? dynamic_cast<CVelkArtikel*>(gitter_->Zeile(1)) : nullptr;
  ASSERT_NE(mitBild, nullptr);
  // The folder below is fixed to one product line, and the picture lookup goes by this number; a
  // sample line of another product line would not find the file.
  ASSERT_EQ(mitBild->SysNr.m_nWert, 76);
  const auto ordner = dir_ / "velkdaten" / "BMP" / "DOLVEX";
  std::filesystem::create_directories(ordner);
  {
    // A 2 x 2 picture of 24 bits.
    std::string bmp = std::string("BM") + std::string(4, '\0') + std::string(4, '\0') + "\x36" + std::string(3, '\0');
    // The 40-byte info header: its own size, width 2, height 2, one plane, 24 bits. Every value is
    // below 256, so setting the low byte of each little-endian field suffices. With the 14 bytes
    // before it, the pixels start at 54, the \x36 above.
    std::string kopf(40, '\0');
    kopf[0] = 40;
    kopf[4] = 2;
    kopf[8] = 2;
    kopf[12] = 1;
    kopf[14] = 24;
    bmp += kopf;
    // Two pixels take 6 bytes, and BMP rows are padded to a multiple of 4, hence 2 more. The
    // explicit length 6 is needed because the literal begins with a zero byte.
    for (int zeile = 0; zeile < 2; ++zeile) bmp += std::string("\x00\x00\xff\x00\xff\x00", 6) + std::string(2, '\0');
    // The file size is known only now: 14 + 40 + 2 * 8 = 70, written low byte first into bytes 2
    // to 5.
    const std::uint32_t laenge = static_cast<std::uint32_t>(bmp.size());
    for (int i = 0; i < 4; ++i) bmp[2 + i] = static_cast<char>((laenge >> (8 * i)) & 0xff);
    std::string name = mitBild->Match.m_strWert;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // row change looks for it.
    std::ofstream(ordner / (name + ".bmp"), std::ios::binary) << bmp;
  }
  wxStaticBitmap* bild = app_->Liste()->Bild();
  ASSERT_NE(bild, nullptr);
  gitter_->SetCurRow(1);
  EXPECT_TRUE(bild->GetBitmap().IsOk()) << "the line's picture";
  int ohne = -1;
  // Finds the first line from row 2 on that has no picture; row 1 has just been given one.
  for (int i = 2; i < gitter_->GetRowCount() && ohne < 0; ++i) {
    auto* a = dynamic_cast<CVelkArtikel*>(gitter_->Zeile(i));
    if (!velkui::FindeBild((dir_ / "velkdaten").string(), a->SysNr.m_nWert, a->Match.m_strWert)) ohne = i;
  }
  ASSERT_GE(ohne, 0);
  // Coming from a row whose picture is shown, an empty bitmap proves that the old one was removed.
  gitter_->SetCurRow(ohne);
  EXPECT_FALSE(bild->GetBitmap().IsOk()) << "a line without one clears it";

  // A net-price component: discount and surcharge are disabled.
  dynamic_cast<CVelkArtikel*>(gitter_->Zeile(2))->NettoBauteil = 1;
  gitter_->SetCurRow(2);
  EXPECT_FALSE(Feld(1023)->IsEnabled());
  EXPECT_FALSE(Feld(1032)->IsEnabled());
  // Back on a line not flagged here, both fields must be enabled again: the state follows the
  // line.
  gitter_->SetCurRow(1);
  EXPECT_TRUE(Feld(1023)->IsEnabled());
  EXPECT_TRUE(Feld(1032)->IsEnabled());
}

TEST_F(VelkZeileneditor, TheBuildDrawsPicturesForTheSampleArticles) {
  // The database folder of the fixture is a copy of the build's, pictures included.
  int mitBild = 0, ohneBild = 0;
  CDaBa* db = app_->Dokument().Datenbank();
  ASSERT_NE(db, nullptr);
  for (int i = 0; i < gitter_->GetRowCount(); ++i) {
    auto* a = dynamic_cast<CVelkArtikel*>(gitter_->Zeile(i));
    ASSERT_NE(a, nullptr);
    // The expectation comes from the same lookup by product line number and match code, so the
    // loop checks that the view agrees with it on every row.
    const bool da = velkui::FindeBild(db->DbPfad(), a->SysNr.m_nWert, a->Match.m_strWert).has_value();
    gitter_->SetCurRow(i);
    EXPECT_EQ(app_->Liste()->Bild()->GetBitmap().IsOk(), da) << a->Match.m_strWert;
    (da ? mitBild : ohneBild) += 1;
  }
  // Both counts must be above zero, otherwise the loop would have tested only one of the two
  // outcomes.
  EXPECT_GT(mitBild, 0) << "a few articles of the product line have a picture";
  EXPECT_GT(ohneBild, 0);
}

TEST_F(VelkZeileneditor, ATabChangeStoresTheEditorFirst) {
  // Taken before the switch, because afterwards the editor belongs to the other section's lines.
  CVelkArtikel* zeile = editor_->Zeile();
  Tippe(1010, "3");
  auto* tabs = dynamic_cast<wxNotebook*>(app_->Liste()->Fenster()->FindWindow(1001));
  ASSERT_NE(tabs, nullptr);
  ASSERT_GE(tabs->GetPageCount(), 2u);
  // SetSelection sends the page change events, which ChangeSelection would not, so the page reacts
  // as to a click on the tab.
  tabs->SetSelection(1);
  guitest::Verarbeite();
  EXPECT_EQ(zeile->Menge.m_dWert, 3);
  // The same page object now shows the second section; tab index and section index correspond.
  EXPECT_EQ(seite_->Abschnitt(), app_->Dokument().Abschnitte[1].get());
}

}  // namespace
