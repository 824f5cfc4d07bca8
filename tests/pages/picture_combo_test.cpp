// The picture combo box: the entry formats, the room a picture leaves for the entries after it,
// the first-letter search and the text the bound value receives.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

#include "pages/picture_combo.h"
#include "tests/support/gui/gui_test.h"

// Checks the combo box from the entry string up to the selection. The first test needs no window:
// it splits entry strings into text, kind of picture, number and resource name. The others each
// get a new frame with an empty combo box, add their own entries and then draw, search or select
// in it, so no selection or drawing offset carries over from one test to the next.
TEST(BildEintrag, Formats) {
  using B = CBildEintrag::Bild;
  // A number after "@" is kept as it stands, while one after "|" is translated: 3 gives 150 and 2
  // gives 147, but 999 comes back unchanged.
  const struct {
    const char* eintrag;
    CBildEintrag erwartet;
  } faelle[] = {
      {"Unterdruck;@5", {"Unterdruck", B::Bitmap, 5, ""}},
      {"Rund;|3", {"Rund", B::Icon, 150, ""}},
      {"Eckig;|15", {"Eckig", B::Icon, 378, ""}},
      {"Sonder;|999", {"Sonder", B::Icon, 999, ""}},
      {"Hose;@\"HOSE_B", {"Hose", B::Bitmap, 0, "HOSE_B"}},
      {"@Gruppe 1", {"Gruppe 1", B::Gruen, 0, ""}},
      {"Ohne Bild", {"Ohne Bild", B::Keins, 0, ""}},
      {"Nur Text;", {"Nur Text", B::Keins, 0, ""}},
      {";|2", {";|2", B::Icon, 147, ""}},  // a ";" at the start is part of the text
  };
  for (const auto& f : faelle) EXPECT_EQ(ZerlegeBildEintrag(f.eintrag), f.erwartet) << f.eintrag;
}

class BildCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Test");
    combo_ = new CCustComboBox(rahmen_, 1215);
    rahmen_->Show();
  }
  void TearDown() override {
    // Destroy only queues the frame for deletion, so events are processed afterwards; the combo
    // box goes with its parent.
    rahmen_->Destroy();
    guitest::Verarbeite();
  }
  wxFrame* rahmen_ = nullptr;
  CCustComboBox* combo_ = nullptr;
};

// The room the last picture left stays for the entries drawn after it.
TEST_F(BildCombo, TextOffsetStaysAfterAPicture) {
  for (const char* e : {"Erster", "Zweiter;|1", "Dritter", "Vierter;@5", "Fünfter", "@Gruppe"}) combo_->AddItem(e);
  wxBitmap bild(200, 40);
  wxMemoryDC dc(bild);
  // The using-declaration makes the protected method nameable here; the pointer still belongs to
  // CCustComboBox, so it can be called on combo_.
  struct Protected : CCustComboBox {
    using CCustComboBox::OnDrawItem;
  };
  // Depends on drawing in index order: the icon of entry 1 sets 40, the bitmap of entry 3 sets 25,
  // and "@Gruppe" leaves that unchanged.
  const int erwartet[] = {0, 40, 40, 25, 25, 25};
  for (int i = 0; i < 6; ++i) {
    (combo_->*(&Protected::OnDrawItem))(dc, wxRect(0, 0, 200, 32), i, 0);
    EXPECT_EQ(combo_->TextVersatz(), erwartet[i]) << i;
  }
}

// The search ignores case and starts behind the current selection, so "B" moves from 1 to 2.
TEST_F(BildCombo, FirstLetterSearchWraps) {
  for (const char* e : {"Alpha;@1", "beta", "Berta;|2", "Gamma"}) combo_->AddItem(e);
  combo_->SetCurSel(0);
  EXPECT_EQ(combo_->SucheBuchstabe(L'b'), 1);
  EXPECT_EQ(combo_->SucheBuchstabe(L'B'), 2);
  EXPECT_EQ(combo_->SucheBuchstabe(L'b'), 1) << "from the top again";
  EXPECT_EQ(combo_->SucheBuchstabe(L'x'), -1);
  EXPECT_EQ(combo_->GetCurSel(), 1) << "no match keeps the selection";
}

TEST_F(BildCombo, TextUpToTheSemicolon) {
  for (const char* e : {"Unterdruck;@5", "Überdruck;@6", "Frei"}) combo_->AddItem(e);
  combo_->SetText("Überdruck");
  EXPECT_EQ(combo_->GetCurSel(), 1);
  EXPECT_EQ(combo_->GetEingabeText(), "Überdruck");
  EXPECT_EQ(combo_->GetLBText(1), "Überdruck;@6");
  EXPECT_EQ(combo_->GetLBText(7), "");
  combo_->SetText("Kein Eintrag");
  EXPECT_EQ(combo_->GetCurSel(), -1);
  EXPECT_EQ(combo_->GetEingabeText(), "");
  combo_->SetText("");
  EXPECT_EQ(combo_->GetCurSel(), -1);
}

// The search starts behind the given index and doesn't wrap: after 1 nothing is found, although 0
// and 1 match.
TEST_F(BildCombo, FindItemPrefix) {
  for (const char* e : {"Rohr rund", "Rohr eckig", "Schacht"}) combo_->AddItem(e);
  EXPECT_EQ(combo_->FindItemPrefix(-1, "Rohr"), 0);
  EXPECT_EQ(combo_->FindItemPrefix(0, "Rohr"), 1);
  EXPECT_EQ(combo_->FindItemPrefix(1, "Rohr"), -1);
  EXPECT_EQ(combo_->FindItemPrefix(-1, "rohr"), -1) << "case-sensitive";
  EXPECT_EQ(combo_->FindItemPrefix(-1, ""), -1);
}
