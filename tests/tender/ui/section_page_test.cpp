// The section page on the sample tender: a system change and a diameter change, with the
// questions that come before a quantity is dropped, and the overview of the lines.
#include <wx/combobox.h>

#include <algorithm>

#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "velk_gui_fixture.h"

namespace {

class VelkSeite : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
    app_->SetMeldungsSenken([this](const std::string& text, unsigned) { meldungen_.push_back(text); },
                            [this](const std::string& text, unsigned) {
                              fragen_.push_back(text);
                              return antwort_;
                            });
    seite_ = app_->Liste()->Seite();
    ASSERT_NE(seite_, nullptr);
    abschnitt_ = app_->Dokument().Abschnitte[0].get();
    ASSERT_EQ(seite_->Abschnitt(), abschnitt_);
    ASSERT_EQ(abschnitt_->Durchm.m_nWert, 130);
  }

  CVelkArtikel* Zeile(const std::string& nummer) {
    for (auto& p : abschnitt_->Artikel)
      if (p->ArtNr.m_strWert == nummer) return p.get();
    return nullptr;
  }
  int Index(wxComboBox* combo, const std::string& text) { return combo->FindString(wxString::FromUTF8(text), true); }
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

TEST_F(VelkSeite, ASystemChangeAsksFirstWhenALineHasAQuantityAndNoChangesNothing) {
  wxComboBox* systeme = seite_->Systeme();
  const std::string alt = abschnitt_->SysText.m_strWert;
  const int altIndex = systeme->GetSelection();
  ASSERT_EQ(systeme->GetString(static_cast<unsigned>(altIndex)).utf8_string(), alt);
  int anderes = -1;
  for (unsigned i = 0; i < systeme->GetCount(); ++i)
    if (systeme->GetString(i).utf8_string() != alt && systeme->GetString(i)[0] != '@') anderes = static_cast<int>(i);
  ASSERT_GE(anderes, 0);
  const std::size_t zeilen = abschnitt_->Artikel.size();
  const double mengen = MengenSumme();
  ASSERT_GT(mengen, 0);
  app_->Dokument().SetModifiedFlag(false);

  antwort_ = false;
  systeme->SetSelection(anderes);
  seite_->OnSystemGewaehlt(anderes);
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, alt);
  EXPECT_EQ(systeme->GetSelection(), altIndex) << "No shows the previous system again";
  EXPECT_EQ(abschnitt_->Artikel.size(), zeilen);
  EXPECT_EQ(MengenSumme(), mengen);
  EXPECT_FALSE(app_->Dokument().IsModified());

  antwort_ = true;
  seite_->OnSystemGewaehlt(anderes);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, systeme->GetString(static_cast<unsigned>(anderes)).utf8_string());
  EXPECT_EQ(abschnitt_->SysNr.m_nWert, app_->Dokument().Systeme.FindSysNr(abschnitt_->SysText.m_strWert));
  EXPECT_EQ(MengenSumme(), 0) << "the lines of the new system carry no quantity";
  EXPECT_TRUE(app_->Dokument().IsModified());
  EXPECT_EQ(seite_->Gitter()->GetRowCount(), static_cast<int>(abschnitt_->Artikel.size()));

  // Back to a system without quantities: no question.
  systeme->SetSelection(altIndex);
  seite_->OnSystemGewaehlt(altIndex);
  EXPECT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->SysText.m_strWert, alt);
}

TEST_F(VelkSeite, ADiameterChangeCarriesTheQuantitiesToTheNewSize) {
  wxComboBox* durchm = seite_->Durchmesser();
  ASSERT_EQ(durchm->GetStringSelection(), "130");
  const int i150 = Index(durchm, "150");
  ASSERT_GE(i150, 0);
  ASSERT_NE(Zeile("DV- 100 1000 0130 00"), nullptr);
  const double menge = Zeile("DV- 100 1000 0130 00")->Menge.m_dWert;
  ASSERT_GT(menge, 0);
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
  seite_->OnSelEndOkDurchmesser(i150);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(abschnitt_->Durchm.m_nWert, 150);
  EXPECT_EQ(MengenSumme(), mengen - genannt) << "Yes drops only the lines that cannot be carried";
  EXPECT_EQ(Zeile("7610130087"), nullptr);
}

TEST_F(VelkSeite, TheOverviewShowsLinesWithAQuantityAndAnEmptySectionHidesTheGrid) {
  std::size_t mitMenge = 0;
  for (const auto& a : abschnitt_->Artikel) mitMenge += a->Menge.m_dWert != 0.0 || a->Textbaustein != 0;
  app_->Liste()->SetUebersicht(true);
  EXPECT_EQ(static_cast<std::size_t>(seite_->Gitter()->GetRowCount()), mitMenge);
  for (auto& a : abschnitt_->Artikel) a->Menge.m_dWert = 0;
  seite_->FillArtikelGrid();
  EXPECT_EQ(seite_->Gitter()->GetRowCount(), 0);
  EXPECT_FALSE(seite_->Gitter()->IsShown());
  app_->Liste()->SetUebersicht(false);
  EXPECT_TRUE(seite_->Gitter()->IsShown());
}

TEST_F(VelkSeite, AlternativeRecomputesTheTotalsAndTheHintLineShowsAText) {
  const double vorher = app_->Dokument().NettoNachRabatt;
  ASSERT_GT(vorher, 0);
  auto* alt = dynamic_cast<wxCheckBox*>(seite_->FindWindow(1009));
  ASSERT_NE(alt, nullptr);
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

}  // namespace
