// The section page on the sample tender: a system change and a diameter change, with the
// questions that come before a quantity is dropped, and the overview of the lines.
#include <wx/combobox.h>
#include <wx/notebook.h>

#include <algorithm>
#include <cstdlib>

#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "velk_gui_fixture.h"

namespace {

// Puts the sample tender on the section page and acts on its first section, calling the page's
// handlers with the index or key a user's action would give. Questions and messages go to sinks
// set by the fixture, which record the text and answer with antwort_, so a test sets the answer
// before it acts. The outcome is read on both sides, in the section's data and in what the boxes
// and the grid show. A refused question must leave the two as they were.
class VelkSeite : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
    // The question sink reads antwort_ when the question comes, so a test can change the answer
    // between two actions without setting new sinks.
    app_->SetMeldungsSenken([this](const std::string& text, unsigned) { meldungen_.push_back(text); },
                            [this](const std::string& text, unsigned) {
                              fragen_.push_back(text);
                              return antwort_;
                            });
    seite_ = app_->Liste()->Seite();
    ASSERT_NE(seite_, nullptr);
    abschnitt_ = app_->Dokument().Abschnitte[0].get();
    ASSERT_EQ(seite_->Abschnitt(), abschnitt_);
    // The diameter tests start from 130 and name article numbers of that size, so another sample
    // would have to keep it.
    ASSERT_EQ(abschnitt_->Durchm.m_nWert, 130);
  }

  // Returns the first line with this number, or null. The tests look a line up again after a
  // change, because a diameter change may have dropped it.
  CVelkArtikel* Zeile(const std::string& nummer) {
    for (auto& p : abschnitt_->Artikel)
      if (p->ArtNr.m_strWert == nummer) return p.get();
    return nullptr;
  }
  // The search respects case and gives wxNOT_FOUND, which is -1, for a missing entry; hence the
  // checks for at least 0 after it.
  int Index(wxComboBox* combo, const std::string& text) { return combo->FindString(wxString::FromUTF8(text), true); }
  // A key as the page sees it before any field.
  void Taste(int code, bool umschalt = false) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = code;
    e.m_shiftDown = umschalt;
    e.SetEventObject(seite_);
    // Sent straight to the page's handler, with no real key press; pending events are then handled
    // so that a change of focus has taken effect on return.
    seite_->GetEventHandler()->ProcessEvent(e);
    guitest::Verarbeite();
  }
  bool InDerSeite(const wxWindow* w) const {
    // Climbs from the window itself to its parents, so the page counts as inside itself and null
    // gives false.
    for (; w != nullptr; w = w->GetParent())
      if (w == seite_) return true;
    return false;
  }
  double MengenSumme() const {
    double s = 0;
    for (const auto& p : abschnitt_->Artikel) s += p->Menge.m_dWert;
    return s;
  }

  CDlgPageAbschnitte* seite_ = nullptr;
  CVelkAbschnitt* abschnitt_ = nullptr;
  std::vector<std::string> fragen_, meldungen_;
  bool antwort_ = false;
};

// Runs three changes in a row, refused, accepted and back again, and each builds on the state the
// one before has left.
TEST_F(VelkSeite, ASystemChangeAsksFirstWhenALineHasAQuantityAndNoChangesNothing) {
  wxComboBox* systeme = seite_->Systeme();
  const std::string alt = abschnitt_->SysText.m_strWert;
  const int altIndex = systeme->GetSelection();
  ASSERT_EQ(systeme->GetString(static_cast<unsigned>(altIndex)).utf8_string(), alt);
  int anderes = -1;
  // Takes the last entry that differs from the current system and does not begin with '@'.
  for (unsigned i = 0; i < systeme->GetCount(); ++i)
    if (systeme->GetString(i).utf8_string() != alt && systeme->GetString(i)[0] != '@') anderes = static_cast<int>(i);
  ASSERT_GE(anderes, 0);
  const std::size_t zeilen = abschnitt_->Artikel.size();
  const double mengen = MengenSumme();
  ASSERT_GT(mengen, 0);
  const std::string kurzAlt = abschnitt_->TextKurz;
  app_->Dokument().SetModifiedFlag(false);

  antwort_ = false;
  // SetSelection sends no event, so the handler is called as well. The box already shows the new
  // entry at that moment, and a No has to put the old one back.
  systeme->SetSelection(anderes);
  seite_->OnSystemGewaehlt(anderes);
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, alt);
  EXPECT_EQ(systeme->GetSelection(), altIndex) << "No shows the previous system again";
  EXPECT_EQ(abschnitt_->Artikel.size(), zeilen);
  EXPECT_EQ(MengenSumme(), mengen);
  EXPECT_FALSE(app_->Dokument().IsModified());

  antwort_ = true;
  // The box shows the old system again after the No; the handler works from the index passed to
  // it.
  seite_->OnSystemGewaehlt(anderes);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, systeme->GetString(static_cast<unsigned>(anderes)).utf8_string());
  EXPECT_EQ(abschnitt_->SysNr.m_nWert, app_->Dokument().Systeme.FindSysNr(abschnitt_->SysText.m_strWert));
  // A sum of 0 is also what makes the way back below free of a question.
  EXPECT_EQ(MengenSumme(), 0) << "the lines of the new system carry no quantity";
  EXPECT_TRUE(app_->Dokument().IsModified());
  EXPECT_EQ(seite_->Gitter()->GetRowCount(), static_cast<int>(abschnitt_->Artikel.size()));
  // The new system's tender texts and article group come from the sample tables; the first
  // section carries the tender's own system along.
  CVELKDoc& doc = app_->Dokument();
  CDaBa* db = doc.Datenbank();
  ASSERT_NE(db, nullptr);
  const int nr = abschnitt_->SysNr.m_nWert;
  std::string kurz, lang;
  // The second argument picks the text: 1 gives the short one compared with TextKurz, 0 the long
  // one compared with TextLang.
  ASSERT_TRUE(db->LoadAusschrText(nr, 1, kurz));
  ASSERT_TRUE(db->LoadAusschrText(nr, 0, lang));
  ASSERT_FALSE(kurz.empty());
  EXPECT_EQ(abschnitt_->TextKurz, kurz);
  EXPECT_EQ(abschnitt_->TextLang, lang);
  // Makes sure the check of TextKurz above means something: with equal texts a page that kept the
  // old one would pass too.
  EXPECT_NE(kurz, kurzAlt) << "the sample systems have tender texts of their own";
  EXPECT_EQ(abschnitt_->Warengruppe.m_strWert, db->LoadWarengruppe(nr));
  EXPECT_FALSE(abschnitt_->Warengruppe.m_strWert.empty());
  // A precondition for the next checks: it is section 1 whose system the tender takes over as its
  // own.
  ASSERT_EQ(abschnitt_->Nummer.m_nWert, 1);
  EXPECT_EQ(doc.AusschrSysNr, nr);
  EXPECT_EQ(doc.AusschrSysText[0], abschnitt_->SysText.m_strWert);
  EXPECT_EQ(doc.Ausschreibungstext, kurz);

  // Back to a system without quantities: no question.
  systeme->SetSelection(altIndex);
  seite_->OnSystemGewaehlt(altIndex);
  // The count stays at 2, one question for the No and one for the Yes.
  EXPECT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, alt);
  std::string kurzZurueck;
  ASSERT_TRUE(db->LoadAusschrText(abschnitt_->SysNr.m_nWert, 1, kurzZurueck));
  EXPECT_EQ(abschnitt_->TextKurz, kurzZurueck);
  EXPECT_EQ(doc.Ausschreibungstext, kurzZurueck);
}

// The quantity moves from the line "DV- 100 1000 0130 00" to "DV- 100 1000 0150 00": the size
// within the number changes, and the line with the old number is gone.
TEST_F(VelkSeite, ADiameterChangeCarriesTheQuantitiesToTheNewSize) {
  wxComboBox* durchm = seite_->Durchmesser();
  ASSERT_EQ(durchm->GetStringSelection(), "130");
  const int i150 = Index(durchm, "150");
  ASSERT_GE(i150, 0);
  ASSERT_NE(Zeile("DV- 100 1000 0130 00"), nullptr);
  const double menge = Zeile("DV- 100 1000 0130 00")->Menge.m_dWert;
  ASSERT_GT(menge, 0);
  // Yes is set in advance, so a question about lines that cannot be carried does not stop the
  // change.
  antwort_ = true;
  durchm->SetSelection(i150);
  seite_->OnSelEndOkDurchmesser(i150);
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 150);
  ASSERT_NE(Zeile("DV- 100 1000 0150 00"), nullptr);
  EXPECT_EQ(Zeile("DV- 100 1000 0150 00")->Menge.m_dWert, menge);
  EXPECT_EQ(Zeile("DV- 100 1000 0130 00"), nullptr);
  EXPECT_EQ(durchm->GetStringSelection(), "150");
  EXPECT_EQ(seite_->Gitter()->GetRowCount(), static_cast<int>(abschnitt_->Artikel.size()));
}

TEST_F(VelkSeite, ADiameterChangeThatCannotCarryALineAsksAndNoKeepsTheSection) {
  // A ten-digit number is never rewritten, so its quantity has no place at another size.
  CVelkArtikel* fest = Zeile("7610130087");
  ASSERT_NE(fest, nullptr);
  // The quantity is written directly into the line, so the prices and the grid have to be brought
  // up to date by hand.
  fest->Menge.m_dWert = 2;
  fest->CalcPreise();
  seite_->FillArtikelGrid();
  wxComboBox* durchm = seite_->Durchmesser();
  const int i150 = Index(durchm, "150");
  ASSERT_GE(i150, 0);
  const std::size_t zeilen = abschnitt_->Artikel.size();
  const double mengen = MengenSumme();

  antwort_ = false;
  durchm->SetSelection(i150);
  seite_->OnSelEndOkDurchmesser(i150);
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_NE(fragen_[0].find("7610130087"), std::string::npos) << fragen_[0];
  EXPECT_EQ(fragen_[0].find("DV- 100 1000 0130 00"), std::string::npos) << "only the lines that are lost";
  // What Yes drops: the quantities of the lines the question names.
  double genannt = 0;
  for (const auto& p : abschnitt_->Artikel)
    if (p->Menge.m_dWert > 0 && fragen_[0].find(p->ArtNr.m_strWert) != std::string::npos) genannt += p->Menge.m_dWert;
  ASSERT_GE(genannt, 2);
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 130);
  EXPECT_EQ(durchm->GetStringSelection(), "130");
  EXPECT_EQ(abschnitt_->Artikel.size(), zeilen);
  EXPECT_EQ(MengenSumme(), mengen);
  ASSERT_NE(Zeile("7610130087"), nullptr);

  antwort_ = true;
  // The No has kept nothing in store: the same change asks again, which makes the second question.
  seite_->OnSelEndOkDurchmesser(i150);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 150);
  EXPECT_EQ(MengenSumme(), mengen - genannt) << "Yes drops only the lines that cannot be carried";
  EXPECT_EQ(Zeile("7610130087"), nullptr);
}

TEST_F(VelkSeite, TheOverviewShowsLinesWithAQuantityAndAnEmptySectionHidesTheGrid) {
  std::size_t mitMenge = 0;
  // The condition adds 0 or 1, so a line that has both a quantity and a Textbaustein is counted
  // once.
  for (const auto& a : abschnitt_->Artikel) mitMenge += a->Menge.m_dWert != 0.0 || a->Textbaustein != 0;
  app_->Liste()->SetUebersicht(true);
  EXPECT_EQ(static_cast<std::size_t>(seite_->Gitter()->GetRowCount()), mitMenge);
  for (auto& a : abschnitt_->Artikel) a->Menge.m_dWert = 0;
  seite_->FillArtikelGrid();
  // No row is left although only the quantities were cleared, so this section must hold no line
  // with a Textbaustein, which the overview would still list.
  EXPECT_EQ(seite_->Gitter()->GetRowCount(), 0);
  EXPECT_FALSE(seite_->Gitter()->IsShown());
  // Outside the overview a quantity of 0 does not hide a line, so the grid has rows again and
  // comes back.
  app_->Liste()->SetUebersicht(false);
  EXPECT_TRUE(seite_->Gitter()->IsShown());
}

TEST_F(VelkSeite, AlternativeRecomputesTheTotalsAndTheHintLineShowsAText) {
  const double vorher = app_->Dokument().NettoNachRabatt;
  ASSERT_GT(vorher, 0);
  auto* alt = dynamic_cast<wxCheckBox*>(seite_->FindWindow(1009));
  ASSERT_NE(alt, nullptr);
  // A check box sends no event on SetValue; the event below carries the new state in its integer,
  // as a click would.
  alt->SetValue(true);
  wxCommandEvent e(wxEVT_CHECKBOX, 1009);
  e.SetEventObject(alt);
  e.SetInt(1);
  alt->GetEventHandler()->ProcessEvent(e);
  EXPECT_EQ(abschnitt_->Alternativ, 1);
  EXPECT_LT(app_->Dokument().NettoNachRabatt, vorher) << "an alternative section counts in no total";
  EXPECT_TRUE(app_->Dokument().IsModified());
  seite_->SetHinweis("Abgasrohr einwandig");
  EXPECT_EQ(seite_->Hinweis(), "Abgasrohr einwandig");
  seite_->SetHinweis("");
  EXPECT_EQ(seite_->Hinweis(), "");
}

// A key takes the entry only while the page knows a list to be dropped. ListeAufgeklappt tells it
// so, and the tests call it themselves because no list really opens.
TEST_F(VelkSeite, TabOrEnterInADroppedListTakesTheEntryAndAListClosedWithoutAChoiceShowsTheSectionsValue) {
  wxComboBox* durchm = seite_->Durchmesser();
  const int i130 = Index(durchm, "130"), i150 = Index(durchm, "150"), i180 = Index(durchm, "180");
  ASSERT_GE(i150, 0);
  ASSERT_GE(i180, 0);
  antwort_ = true;
  struct Fall {
    int taste;
    int eintrag;
    const char* erwartet;
  };
  // Starting from 130, the rounds go to 150, 180 and back to 130. Each is therefore a real change,
  // and the next part finds the diameter it expects.
  for (const Fall& f :
       {Fall{WXK_TAB, i150, "150"}, Fall{WXK_RETURN, i180, "180"}, Fall{WXK_NUMPAD_ENTER, i130, "130"}}) {
    seite_->ListeAufgeklappt(durchm, true);
    durchm->SetSelection(f.eintrag);
    Taste(f.taste);
    EXPECT_EQ(abschnitt_->Durchm.m_nWert, std::atoi(f.erwartet)) << f.erwartet;
    EXPECT_EQ(durchm->GetStringSelection(), f.erwartet);
    // The list closing afterwards changes nothing more.
    seite_->ListeAufgeklappt(durchm, false);
    EXPECT_EQ(durchm->GetStringSelection(), f.erwartet);
  }

  // Closed without a choice: the section's diameter and system are shown again, nothing else moves.
  const std::size_t zeilen = abschnitt_->Artikel.size();
  app_->Dokument().SetModifiedFlag(false);
  seite_->ListeAufgeklappt(durchm, true);
  durchm->SetSelection(i180);
  seite_->ListeAufgeklappt(durchm, false);
  EXPECT_EQ(durchm->GetStringSelection(), "130");
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 130);
  EXPECT_EQ(abschnitt_->Artikel.size(), zeilen);
  EXPECT_TRUE(app_->Dokument().IsModified());

  wxComboBox* systeme = seite_->Systeme();
  const int vorher = systeme->GetSelection();
  ASSERT_GE(vorher, 0);
  seite_->ListeAufgeklappt(systeme, true);
  // Picks an entry that is certainly not the current one: 2 if the current index is 1, otherwise
  // 1.
  systeme->SetSelection(vorher == 1 ? 2 : 1);
  seite_->ListeAufgeklappt(systeme, false);
  EXPECT_EQ(systeme->GetSelection(), vorher);
  EXPECT_EQ(systeme->GetStringSelection().utf8_string(), abschnitt_->SysText.m_strWert);

  // Without a dropped list Enter and Tab are the dialog's, and Escape goes on to the view.
  wxKeyEvent esc(wxEVT_CHAR_HOOK);
  esc.m_keyCode = WXK_ESCAPE;
  // Calls the page directly to see its answer: false means that the page has not used up the key
  // and it goes on.
  EXPECT_FALSE(seite_->Taste(esc));
  wxKeyEvent enter(wxEVT_CHAR_HOOK);
  enter.m_keyCode = WXK_RETURN;
  EXPECT_FALSE(seite_->Taste(enter));
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 130);
  wxKeyEvent umschalt(wxEVT_CHAR_HOOK);
  umschalt.m_keyCode = WXK_SHIFT;
  umschalt.m_shiftDown = true;
  // The page remembers Shift from the last key it saw. Escape arrives without Shift held and
  // therefore clears it again.
  seite_->Taste(umschalt);
  EXPECT_TRUE(seite_->Umschalt());
  seite_->Taste(esc);
  EXPECT_FALSE(seite_->Umschalt());
  EXPECT_TRUE(seite_->IsShown());
}

// Leaving the page depends on which field is last, so the grid is hidden first; otherwise the
// remark would have the grid after it.
TEST_F(VelkSeite, TabOnTheLastFieldLeavesThePageAndShiftTabOnTheFirstGoesToTheTabs) {
  // With the grid hidden (an overview without quantities) the remark is the page's last field.
  for (auto& a : abschnitt_->Artikel) a->Menge.m_dWert = 0;
  app_->Liste()->SetUebersicht(true);
  ASSERT_FALSE(seite_->Gitter()->IsShown());
  wxWindow* anmerkung = seite_->FindWindow(1257);
  wxWindow* bezeichnung = seite_->FindWindow(1003);
  ASSERT_NE(anmerkung, nullptr);
  ASSERT_NE(bezeichnung, nullptr);
  Frame().Show();
  ASSERT_TRUE(guitest::WarteBis([&] { return Frame().IsShownOnScreen(); }));
  anmerkung->SetFocus();
  guitest::Verarbeite();
  // Without a real focus the checks below would say nothing about the page, so the test is skipped
  // and does not fail.
  if (wxWindow::FindFocus() != anmerkung) GTEST_SKIP() << "the virtual display gives no focus";
  Taste(WXK_TAB);
  wxWindow* fokus = wxWindow::FindFocus();
  ASSERT_NE(fokus, nullptr);
  EXPECT_FALSE(InDerSeite(fokus)) << "the focus left the page";
  EXPECT_EQ(dynamic_cast<wxNotebook*>(fokus), nullptr) << "forward, not to the tabs";

  // Tab inside the page is the dialog's.
  bezeichnung->SetFocus();
  guitest::Verarbeite();
  wxKeyEvent tab(wxEVT_CHAR_HOOK);
  tab.m_keyCode = WXK_TAB;
  // The direct call only asks whether the page takes the key; no dialog moves the focus, so it is
  // still on the first field for the Shift+Tab that follows.
  EXPECT_FALSE(seite_->Taste(tab));
  Taste(WXK_TAB, true);
  fokus = wxWindow::FindFocus();
  ASSERT_NE(fokus, nullptr);
  bool reiter = false;
  for (wxWindow* w = fokus; w != nullptr; w = w->GetParent())
    reiter = reiter || dynamic_cast<wxNotebook*>(w) != nullptr;
  EXPECT_TRUE(reiter) << "Shift+Tab on the first field goes to the tabs";
}

}  // namespace
