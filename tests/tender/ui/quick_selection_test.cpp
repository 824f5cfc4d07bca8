// The quick article selection on the sample catalogue and the tender of the second sample: the
// sources and search modes, the incremental search, each way of taking over, the quantity limits,
// the position-number question and the kept "always append" choice.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "tender/ui/catalogue_commands.h"
#include "tender/ui/lvnr_dialog.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/quarn_list_ctrl.h"
#include "tender/ui/quick_selection_dialog.h"
#include "velk_gui_fixture.h"

namespace {

using namespace velkui;

class Schnellauswahl : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    start_ = std::make_unique<guitest::CDialogAntwort>([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
    start_.reset();  // from here on each test answers its own dialogs
    ASSERT_FALSE(Doc().Abschnitte.empty());
  }
  void TearDown() override {
    start_.reset();
    VelkGuiTest::TearDown();
  }

  CVELKDoc& Doc() { return app_->Dokument(); }
  CDaBa& Db() { return *Doc().Datenbank(); }
  CVelkAbschnitt& Abschnitt0() { return *Doc().Abschnitte[0]; }

  std::unique_ptr<CDlgSchnellAuswahl2> Dialog(CVelkAbschnitt& abschnitt, bool unvollstaendig = false) {
    auto dlg = std::make_unique<CDlgSchnellAuswahl2>(app_->Hauptfenster(), Doc(), Db(), abschnitt, unvollstaendig);
    dlg->Show();
    guitest::Verarbeite();
    return dlg;
  }

  template <class T>
  static T& Ctrl(wxWindow& w, int id) {
    auto* c = dynamic_cast<T*>(w.FindWindow(id));
    EXPECT_NE(c, nullptr) << id;
    return *c;
  }
  static void Klick(wxWindow& w, int id) {
    auto& r = Ctrl<wxRadioButton>(w, id);
    r.SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(&r);
    r.GetEventHandler()->ProcessEvent(e);
  }
  static void Tippe(wxWindow& w, int id, const std::string& text) {
    Ctrl<wxTextCtrl>(w, id).SetValue(wxString::FromUTF8(text));  // sends the change as typing does
  }
  static void Taste(wxDialog& dlg, int taste) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = taste;
    e.SetEventObject(&dlg);
    dlg.GetEventHandler()->ProcessEvent(e);
  }
  static void Waehle(wxWindow& w, int id, const std::string& text) {
    auto& c = Ctrl<wxChoice>(w, id);
    ASSERT_NE(c.FindString(wxString::FromUTF8(text)), wxNOT_FOUND) << text;
    c.SetStringSelection(wxString::FromUTF8(text));
    wxCommandEvent e(wxEVT_CHOICE, id);
    e.SetEventObject(&c);
    e.SetInt(c.GetSelection());
    c.GetEventHandler()->ProcessEvent(e);
  }

  std::unique_ptr<guitest::CDialogAntwort> start_;
};

TEST_F(Schnellauswahl, SourcesAndSearchModesListTheirRows) {
  CVelkAbschnitt& s = Abschnitt0();
  auto dlg = Dialog(s);
  // The section: its lines in their order, the first one marked, one more than its quantity.
  EXPECT_EQ(dlg->Quelle(), kQuelleAbschnitt);
  ASSERT_EQ(dlg->Zeilen().size(), s.Artikel.size());
  EXPECT_EQ(dlg->Liste()->GetItemCount(), static_cast<int>(s.Artikel.size()));
  EXPECT_EQ(dlg->MarkierteZeile(), 0);
  EXPECT_EQ(dlg->Menge(), static_cast<double>(static_cast<long long>(s.Artikel[0]->Menge.m_dWert)) + 1.0);

  // The catalogue by number: the listed articles, the same as the window-free fill.
  Klick(*dlg, 1112);
  EXPECT_EQ(dlg->Quelle(), kQuelleDatenbank);
  const auto alle = ZeilenAusDatenbank(Db(), kModusArtikelnummer, Doc().InEuro());
  ASSERT_GT(alle.size(), 1000u);
  ASSERT_EQ(dlg->Zeilen().size(), alle.size());
  EXPECT_EQ(dlg->Liste()->GetItemText(0, 0).utf8_string(), alle[0].daten.text1);
  for (const auto& z : dlg->Zeilen()) EXPECT_NE(z.daten.text1, "XXX");
  EXPECT_EQ(dlg->Menge(), 1.0);

  // Match code: the whole table by match code, the match code in the first column.
  Klick(*dlg, 1007);
  EXPECT_EQ(dlg->Suchmodus(), kModusMatchcode);
  ASSERT_EQ(dlg->Zeilen().size(), alle.size());
  for (std::size_t i = 1; i < dlg->Zeilen().size(); ++i)
    ASSERT_LE(CompareItemData(&dlg->Zeilen()[i - 1].daten, &dlg->Zeilen()[i].daten, 1), 0) << i;
  EXPECT_EQ(dlg->Liste()->GetItemText(0, 0).utf8_string(), dlg->Zeilen()[0].daten.text4);
  EXPECT_EQ(dlg->Liste()->GetItemText(0, 1).utf8_string(), dlg->Zeilen()[0].daten.text1);

  // System and diameter: an empty list until both are chosen, then one row per article.
  Klick(*dlg, 1111);
  EXPECT_TRUE(dlg->Zeilen().empty());
  EXPECT_FALSE(dlg->FindWindow(1003)->IsEnabled());
  const std::string system = Doc().Systeme[0].Text(0);
  Waehle(*dlg, 1154, system);
  Waehle(*dlg, 1155, "alle");
  EXPECT_EQ(dlg->Zeilen().size(), ZeilenAusSystem(Db(), Doc().Systeme, system, "alle", Doc().InEuro()).size());
  EXPECT_FALSE(dlg->Zeilen().empty());
  EXPECT_TRUE(dlg->FindWindow(1003)->IsEnabled());
}

TEST_F(Schnellauswahl, IncrementalSearchMarksTheFirstRowThatBeginsWithTheText) {
  auto dlg = Dialog(Abschnitt0());
  Klick(*dlg, 1112);
  const std::string nummer = dlg->Zeilen()[40].daten.text1;
  // Typed character by character, in lower case: each step marks what a walk from the top finds.
  std::string klein;
  for (char c : nummer) klein += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t n = 1; n <= 6 && n <= klein.size(); ++n) {
    Tippe(*dlg, 1012, klein.substr(0, n));
    EXPECT_EQ(dlg->MarkierteZeile(), SucheZeile(dlg->Zeilen(), klein.substr(0, n), kModusArtikelnummer)) << n;
    EXPECT_NE(dlg->PromptArt(), 1);  // no error; the row's designation 2 may show as a hint
  }
  Tippe(*dlg, 1012, klein);
  EXPECT_EQ(dlg->Zeilen()[static_cast<std::size_t>(dlg->MarkierteZeile())].daten.text1.substr(0, nummer.size()),
            nummer);
  // A text no row begins with: the error prompt; the mark stays.
  const long vorher = dlg->MarkierteZeile();
  Tippe(*dlg, 1012, "§§§");
  EXPECT_EQ(dlg->PromptArt(), 1);
  EXPECT_EQ(dlg->PromptText(), "Es wurden keine entsprechenden Artikel gefunden.");
  EXPECT_EQ(dlg->MarkierteZeile(), vorher);
}

TEST_F(Schnellauswahl, EveryWayOfTakingOverAddsTheMarkedArticle) {
  CVelkAbschnitt& s = Abschnitt0();
  auto dlg = Dialog(s);
  Klick(*dlg, 1112);
  Ctrl<wxCheckBox>(*dlg, 1315).SetValue(true);  // always append: each take-over adds a line
  const std::size_t vorher = s.Artikel.size();
  Tippe(*dlg, 1010, "3");
  struct Weg {
    const char* name;
    std::function<void()> aus;
  } wege[] = {
      {"F9", [&] { Taste(*dlg, WXK_F9); }},
      {"button",
       [&] {
         wxCommandEvent e(wxEVT_BUTTON, 1003);
         dlg->FindWindow(1003)->GetEventHandler()->ProcessEvent(e);
       }},
      {"double click",
       [&] {
         wxListEvent e(wxEVT_LIST_ITEM_ACTIVATED, 1151);
         e.m_itemIndex = dlg->MarkierteZeile();
         e.SetEventObject(dlg->Liste());
         dlg->Liste()->GetEventHandler()->ProcessEvent(e);
       }},
      {"message 1070", [&] { EXPECT_EQ(dlg->OnMessage1070(), 1); }},
  };
  std::size_t n = vorher;
  for (const Weg& w : wege) {
    SCOPED_TRACE(w.name);
    Doc().SetModifiedFlag(false);
    w.aus();
    ASSERT_EQ(s.Artikel.size(), ++n);
    const CVelkArtikel& neu = *s.Artikel.back();
    EXPECT_EQ(neu.ArtNr.m_strWert, dlg->Zeilen()[static_cast<std::size_t>(dlg->MarkierteZeile())].daten.text1);
    EXPECT_EQ(neu.Menge.m_dWert, 3.0);
    EXPECT_EQ(neu.LfdNr, static_cast<int>(n));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(dlg->PromptText(), "Artikel wurde erfolgreich übernommen.");
  }
}

TEST_F(Schnellauswahl, NothingIsTakenOverWithoutAMarkedRowOrWithAQuantityOutOfLimits) {
  CVelkAbschnitt& s = Abschnitt0();
  auto dlg = Dialog(s);
  Klick(*dlg, 1112);
  const std::size_t vorher = s.Artikel.size();
  Tippe(*dlg, 1010, "1000");
  EXPECT_FALSE(dlg->OnUebernahme());
  EXPECT_EQ(dlg->PromptArt(), 1);
  EXPECT_NE(dlg->PromptText().find("Anzahl"), std::string::npos) << dlg->PromptText();
  Tippe(*dlg, 1010, "zwei");
  EXPECT_FALSE(dlg->OnUebernahme());
  // An empty list (system and diameter not chosen yet): F9 and message 1070 take nothing over.
  Tippe(*dlg, 1010, "1");
  Klick(*dlg, 1111);
  ASSERT_TRUE(dlg->Zeilen().empty());
  Taste(*dlg, WXK_F9);
  EXPECT_EQ(dlg->OnMessage1070(), 1);
  EXPECT_EQ(dlg->PromptArt(), 1);
  EXPECT_EQ(s.Artikel.size(), vorher);
}

TEST_F(Schnellauswahl, TheSectionsOwnLineGetsItsNewQuantity) {
  CVelkAbschnitt& s = Abschnitt0();
  auto dlg = Dialog(s);
  const std::size_t vorher = s.Artikel.size();
  ASSERT_GT(vorher, 1u);
  wxListEvent e(wxEVT_LIST_ITEM_SELECTED, 1151);
  e.m_itemIndex = 1;
  dlg->Liste()->MarkiereZeile(1);
  dlg->OnZeileGewaehlt(1);
  const double vorschlag = dlg->Menge();
  EXPECT_EQ(vorschlag, static_cast<double>(static_cast<long long>(s.Artikel[1]->Menge.m_dWert)) + 1.0);
  ASSERT_TRUE(dlg->OnUebernahme());
  EXPECT_EQ(s.Artikel.size(), vorher);
  // The first line with that number (or match code) takes the quantity.
  const std::string nummer = dlg->Zeilen()[1].daten.text1;
  for (const auto& platz : s.Artikel) {
    const CVelkArtikel& a = *platz;
    if (a.ArtNr.m_strWert == nummer) {
      EXPECT_EQ(a.Menge.m_dWert, vorschlag);
      break;
    }
  }
}

TEST_F(Schnellauswahl, AnIncompleteSectionOffersOnlyTheCatalogue) {
  auto dlg = Dialog(Abschnitt0(), true);
  EXPECT_EQ(dlg->Quelle(), kQuelleDatenbank);
  EXPECT_FALSE(dlg->FindWindow(1000)->IsShown());
  EXPECT_TRUE(dlg->FindWindow(1111)->IsShown());
  EXPECT_FALSE(dlg->Zeilen().empty());
}

TEST_F(Schnellauswahl, PositionNumberIsAskedAndAlwaysAppendIsKept) {
  CVelkAbschnitt& s = Abschnitt0();
  {
    auto dlg = Dialog(s);
    Klick(*dlg, 1112);
    Ctrl<wxCheckBox>(*dlg, 1015).SetValue(true);
    auto& anhaengen = Ctrl<wxCheckBox>(*dlg, 1315);
    anhaengen.SetValue(true);
    wxCommandEvent e(wxEVT_CHECKBOX, 1315);
    e.SetEventObject(&anhaengen);
    e.SetInt(1);
    anhaengen.GetEventHandler()->ProcessEvent(e);
    guitest::CDialogAntwort lvnr([](wxDialog& d) {
      auto* frage = dynamic_cast<CDlgLvNr*>(&d);
      EXPECT_NE(frage, nullptr);
      if (frage != nullptr) frage->SetLvNr("01.02.0030");
      return wxID_OK;
    });
    ASSERT_TRUE(dlg->OnUebernahme());
    EXPECT_EQ(lvnr.Anzahl(), 1);
    EXPECT_EQ(s.Artikel.back()->LvNr.m_strWert, "01.02.0030");
  }
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetProfileInt("Schnellauswahl", "Anhaengen", 0), 1);
  auto wieder = Dialog(s);
  EXPECT_TRUE(Ctrl<wxCheckBox>(*wieder, 1315).GetValue());
  EXPECT_FALSE(Ctrl<wxCheckBox>(*wieder, 1015).GetValue());  // the question starts off every time
}

TEST_F(Schnellauswahl, TheListViewsButtonOpensItOnTheShownSection) {
  ASSERT_TRUE(Frame().Aktiv(velkcmd::ID_SCHNELLAUSWAHL));
  CVelkAbschnitt& s = Abschnitt0();
  const std::size_t vorher = s.Artikel.size();
  int hilfe = -1;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto* dlg = dynamic_cast<CDlgSchnellAuswahl2*>(&d);
    EXPECT_NE(dlg, nullptr);
    if (dlg == nullptr) return wxID_CANCEL;
    hilfe = app_->Liste()->HilfeId();
    Klick(*dlg, 1112);
    Tippe(*dlg, 1010, "2");
    Ctrl<wxCheckBox>(*dlg, 1315).SetValue(true);
    EXPECT_TRUE(dlg->OnUebernahme());
    return wxID_CANCEL;
  });
  ASSERT_TRUE(Frame().Befehl(velkcmd::ID_SCHNELLAUSWAHL));
  EXPECT_EQ(antwort.Anzahl(), 1);
  EXPECT_EQ(hilfe, CDlgSchnellAuswahl2::kHilfeKontext);
  EXPECT_EQ(s.Artikel.size(), vorher + 1);
  // The grid shows the new line as its current row.
  CQUARNGrid* gitter = app_->Liste()->Gitter();
  EXPECT_EQ(gitter->GetRowCount(), static_cast<int>(s.Artikel.size()));
  EXPECT_EQ(gitter->GetCurRow(), gitter->GetRowCount() - 1);
}

}  // namespace
