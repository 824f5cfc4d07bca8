// Delivery and installation on the sample tender: the cost section with its line, a second run,
// a full section, and a price outside the unit price's limits.
#include <wx/button.h>
#include <wx/textctrl.h>

#include "tender/model/currency.h"
#include "tender/model/document_commands.h"
#include "tender/ui/core/delivery.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/delivery_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Runs the command that adds a priced delivery line to a tender, through its dialog but without a
// user. Befehl installs an answer that types the price and presses OK, then runs the command and
// returns its number: the section counted from 1, or 0 when the price is refused. The tests then
// read sections and lines straight from the document of app_, which SetUp starts and fills anew
// for each test. The refusal test also builds the dialog itself, so that it can read the hint text
// afterwards.
class VelkLiefern : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
  }
  // Runs the command entering `preis`; the section's number.
  int Befehl(const std::string& preis) {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      dynamic_cast<wxTextCtrl*>(d.FindWindow(1011))->SetValue(wxString::FromUTF8(preis));
      // The reference cast throws std::bad_cast if a different dialog opens; the return code below
      // then tells the command whether OK accepted the price.
      dynamic_cast<CDlgLiefernMontieren&>(d).OnOK();
      return d.GetReturnCode();
    });
    return LiefernMontierenBefehl(*app_);
  }
};

TEST_F(VelkLiefern, DeliveryLineInTheCostSectionAndASecondRun) {
  CVELKDoc& doc = app_->Dokument();
  for (const auto& s : doc.Abschnitte) ASSERT_NE(s->Bezeichnung.m_strWert, velk::KostenAbschnittName());
  // Cleared here so that the IsModified check further down shows a change made by the command, not
  // by loading the sample.
  doc.SetModifiedFlag(false);
  const int nummer = Befehl("250,00");
  ASSERT_GT(nummer, 0);
  CVelkAbschnitt& s = *doc.Abschnitte[static_cast<std::size_t>(nummer - 1)];
  EXPECT_EQ(s.Bezeichnung.m_strWert, velk::KostenAbschnittName());
  EXPECT_EQ(s.Art, 1);
  const CVelkArtikel& z = *s.Artikel.front();
  EXPECT_EQ(z.Bezeichnung1.m_strWert, "Liefern und Montieren");
  EXPECT_DOUBLE_EQ(z.Menge.m_dWert, 1.0);
  EXPECT_DOUBLE_EQ(z.EP.m_dWert, 250.0);
  ASSERT_TRUE(doc.InEuro());
  EXPECT_DOUBLE_EQ(z.ListeEUR, 250.0);
  // Compared with the function first and then with a literal, so that an error inside DmAusEuro
  // would show: 488.9575 rounds to 488.96.
  EXPECT_DOUBLE_EQ(z.ListeDM, velk::DmAusEuro(250.0));
  EXPECT_DOUBLE_EQ(z.ListeDM, 488.96) << "250 x 1.95583 to cents";
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(app_->Liste()->AktuellerTab(), nummer - 1);
  // Just one line may carry text after the first run; the second run relies on the line at index 1
  // still being empty.
  int mitText = 0;
  for (const auto& a : s.Artikel) mitText += a->Bezeichnung1.m_strWert.empty() ? 0 : 1;
  EXPECT_EQ(mitText, 1);

  // A second run fills the next empty line of the same section.
  EXPECT_EQ(Befehl("80"), nummer);
  EXPECT_EQ(s.Artikel[1]->Bezeichnung1.m_strWert, "Liefern und Montieren");
  EXPECT_DOUBLE_EQ(s.Artikel[1]->EP.m_dWert, 80.0);
  // Without an empty line a line is appended.
  for (auto& a : s.Artikel)
    if (a->Bezeichnung1.m_strWert.empty()) a->Bezeichnung1.m_strWert = "belegt";
  // Counted after every empty line was filled, so growth by one proves an append and back() is the
  // new line.
  const std::size_t zeilen = s.Artikel.size();
  EXPECT_EQ(Befehl("10"), nummer);
  ASSERT_EQ(s.Artikel.size(), zeilen + 1);
  EXPECT_DOUBLE_EQ(s.Artikel.back()->EP.m_dWert, 10.0);
}

TEST_F(VelkLiefern, PriceOutsideTheUnitPriceLimitsIsRefused) {
  CVELKDoc& doc = app_->Dokument();
  const std::size_t abschnitte = doc.Abschnitte.size();
  for (const std::string preis : {"100000", "-5", "zehn", ""}) {
    CDlgLiefernMontieren dlg(&Frame(), doc);
    dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1011))->SetValue(wxString::FromUTF8(preis));
    dlg.OnOK();
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK) << preis;
    EXPECT_NE(dlg.Hinweis().find("Preis"), std::string::npos) << preis;
  }
  EXPECT_EQ(Befehl("100000"), 0);
  EXPECT_EQ(doc.Abschnitte.size(), abschnitte);
}

// The list view's button runs the command: a click opens the dialog.
TEST_F(VelkLiefern, TheListViewsButtonOpensTheDialog) {
  wxButton* knopf = nullptr;
  // The id alone is not enough, since another kind of window may carry it too; the cast keeps only
  // real buttons.
  for (wxWindow* k : app_->Liste()->Fenster()->GetChildren())
    if (k->GetId() == velkcmd::ID_LIEFERN_MONTIEREN && dynamic_cast<wxButton*>(k) != nullptr)
      knopf = static_cast<wxButton*>(k);
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->GetLabel().utf8_string(), "Liefern und Montieren");
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_LIEFERN_MONTIEREN));
  int gezeigt = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    gezeigt += dynamic_cast<CDlgLiefernMontieren*>(&d) != nullptr ? 1 : 0;
    return wxID_CANCEL;
  });
  wxCommandEvent klick(wxEVT_BUTTON, knopf->GetId());
  klick.SetEventObject(knopf);
  knopf->GetEventHandler()->ProcessEvent(klick);
  EXPECT_EQ(gezeigt, 1);
}

}  // namespace
