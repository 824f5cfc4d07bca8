// The print options: the rules of a kind or letterhead change, a tender whose kind is none of
// the three, and what OK and Cancel leave in the tender and the settings.
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "tender/ui/print_options_dialog.h"
#include "velk_gui_fixture.h"

namespace {

class VelkDruckOptionen : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  static void Klicke(CDlgDrkOptionen& d, int id) {
    if (auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id))) r->SetValue(true);
    if (auto* c = dynamic_cast<wxCheckBox*>(d.FindWindow(id))) c->SetValue(!c->GetValue());
    d.OnArtWechsel(id);
  }
  static bool An(wxDialog& d, int id) { return d.FindWindow(id)->IsEnabled(); }
  static bool Gewaehlt(wxDialog& d, int id) {
    if (auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(id))) return r->GetValue();
    return dynamic_cast<wxCheckBox*>(d.FindWindow(id))->GetValue();
  }
};

TEST_F(VelkDruckOptionen, KindAndLetterheadRules) {
  CVELKDoc& doc = app_->Dokument();
  doc.DruckArt = 1;
  doc.AusschreibungsOption = 1;
  CDlgDrkOptionen dlg(&Frame(), velk::DruckOptionenAus(doc));
  EXPECT_TRUE(An(dlg, 1063));
  EXPECT_TRUE(Gewaehlt(dlg, 1063));
  struct Fall {
    int klick;
    bool preisOptionen;  // enabled
    bool mitPreisen;     // "mit Preisen" chosen
    bool preisSchalter;  // VAT, section price, grand total enabled
    bool absender;       // sender enabled
  } const faelle[] = {
      {1058, false, true, true, true},    // offer
      {1060, true, true, true, true},     // tender again: enabled, still with prices
      {1063, true, false, true, true},    // without prices
      {1059, false, true, false, false},  // order
  };
  // The sender's value is left alone by an order.
  dynamic_cast<wxCheckBox*>(dlg.FindWindow(1209))->SetValue(false);
  dynamic_cast<wxCheckBox*>(dlg.FindWindow(1093))->SetValue(false);
  for (const Fall& f : faelle) {
    Klicke(dlg, f.klick);
    EXPECT_EQ(An(dlg, 1062), f.preisOptionen) << f.klick;
    EXPECT_EQ(An(dlg, 1064), f.preisOptionen) << f.klick;
    EXPECT_EQ(Gewaehlt(dlg, 1062), f.mitPreisen) << f.klick;
    EXPECT_EQ(An(dlg, 1093), f.preisSchalter) << f.klick;
    EXPECT_EQ(An(dlg, 1209), f.absender) << f.klick;
  }
  EXPECT_TRUE(Gewaehlt(dlg, 1093) && Gewaehlt(dlg, 1094) && Gewaehlt(dlg, 1095)) << "an order shows them all";
  EXPECT_FALSE(Gewaehlt(dlg, 1209));
  // The letterhead off: the user data off and disabled; on again: checked.
  Klicke(dlg, 1208);
  EXPECT_FALSE(Gewaehlt(dlg, 1020));
  EXPECT_FALSE(An(dlg, 1020));
  Klicke(dlg, 1208);
  EXPECT_TRUE(Gewaehlt(dlg, 1020));
  EXPECT_TRUE(An(dlg, 1020));
  // The user may uncheck it then; a click on it changes nothing else.
  dynamic_cast<wxCheckBox*>(dlg.FindWindow(1020))->SetValue(false);
  dlg.OnOK();
  EXPECT_EQ(dlg.Werte().anwender, 0);
  EXPECT_EQ(dlg.Werte().art, 2);
}

TEST_F(VelkDruckOptionen, KindNoneOfTheThreeIsKeptByOk) {
  CVELKDoc& doc = app_->Dokument();
  for (const int art : {20, 3, 4}) {
    doc.DruckArt = art;
    doc.SetModifiedFlag(false);
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      auto& o = dynamic_cast<CDlgDrkOptionen&>(d);
      EXPECT_EQ(o.Werte().art, -1) << art;
      o.OnOK();
      return d.GetReturnCode();
    });
    EXPECT_TRUE(DruckOptionen(&Frame(), doc, app_->Liste()));
    EXPECT_EQ(doc.DruckArt, art) << "no kind chosen: the tender keeps its kind";
  }
}

TEST_F(VelkDruckOptionen, OkWritesTheSettingsAndCancelChangesNothing) {
  CVELKDoc& doc = app_->Dokument();
  doc.DruckArt = 0;
  doc.Kopfdruck = doc.Anwenderdruck = doc.Firmadruck = 1;
  doc.SetModifiedFlag(false);
  // Cancel after clicks: nothing changes, the tender stays unmodified.
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      auto& o = dynamic_cast<CDlgDrkOptionen&>(d);
      Klicke(o, 1060);
      Klicke(o, 1208);
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_FALSE(DruckOptionen(&Frame(), doc, app_->Liste()));
  }
  EXPECT_EQ(doc.DruckArt, 0);
  EXPECT_EQ(doc.Kopfdruck, 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(plat::GetProfileInt("LUL", "Kopfdruck", -7), -7);
  // OK without a change leaves the tender unmodified.
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      dynamic_cast<CDlgDrkOptionen&>(d).OnOK();
      return d.GetReturnCode();
    });
    EXPECT_TRUE(DruckOptionen(&Frame(), doc, app_->Liste()));
  }
  EXPECT_FALSE(doc.IsModified());
  // A tender without prices and without letterhead.
  int hilfe = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      hilfe = app_->Liste()->HilfeId();
      auto& o = dynamic_cast<CDlgDrkOptionen&>(d);
      Klicke(o, 1060);
      Klicke(o, 1063);
      Klicke(o, 1208);
      o.OnOK();
      return d.GetReturnCode();
    });
    EXPECT_TRUE(DruckOptionen(&Frame(), doc, app_->Liste()));
  }
  EXPECT_EQ(hilfe, CDlgDrkOptionen::kHilfeKontext);
  EXPECT_EQ(doc.DruckArt, 1);
  EXPECT_EQ(doc.AusschreibungsOption, 1);
  EXPECT_EQ(doc.Kopfdruck, 0);
  EXPECT_EQ(doc.Anwenderdruck, 0);
  EXPECT_TRUE(doc.IsModified());
  const std::pair<const char*, int> lul[] = {{"Kopfdruck", 0},     {"Absenderdruck", doc.Absenderdruck},
                                             {"Artikeldruck", 1},  {"m_nMwStEPdruck", doc.MwStEPdruck},
                                             {"Anwenderdruck", 0}, {"Firmadruck", 0}};
  for (const auto& [name, wert] : lul) EXPECT_EQ(plat::GetProfileInt("LUL", name, -7), wert) << name;
}

}  // namespace
