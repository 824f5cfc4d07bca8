// The product-system database dialog on fixture tables of the test's own: the start, storing with
// and without a shown record, numbering after "&Neu" and "Co&py", the deletion's question, a typed
// manufacturer, the layer rule, the classes, "G&o" and the picture.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include <memory>

#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "pages/product_system_dialog.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

namespace db = plat::dbase;

// Runs the product-system dialog against four database tables created in a folder of the fixture's
// program directory. SetUp fills manufacturers and materials; a test then adds systems with
// System() and only afterwards builds the dialog with Dialog(), because the dialog picks its first
// shown record while it starts. Tests call the button handlers directly and check both the
// controls and the stored records. Dialog and test work on the same table objects, so they share
// the current record: a test positions the table with Go() before it reads a field.
class SchornDBTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    ctx_.errOpen = ctx_.errOther = false;
    const std::string ordner = prog_ + "/schorndb";
    std::filesystem::create_directories(ordner);
    bauart_ = std::make_unique<CTabBauart>(ctx_, ordner + "/BAUART");
    querschn_ = std::make_unique<CTabQuerschn>(ctx_, ordner + "/QUERSCHN");
    herstell_ = std::make_unique<CTabHerstell>(ctx_, ordner + "/HERSTELL");
    material_ = std::make_unique<CTabMaterial>(ctx_, ordner + "/MATERIAL");
    ASSERT_TRUE(bauart_->IsOpen() && querschn_->IsOpen() && herstell_->IsOpen() && material_->IsOpen());
    // Number 0 is a real manufacturer here, not a mark for "none". 510 lies above 500, where new
    // manufacturers are numbered, so the prefix test can tell the first free number (501) from the
    // highest plus one (511).
    for (auto [name, vonwas, hnr] : {std::tuple{"Kaminwerk Nordheim", 2, 0}, std::tuple{"Ofenwerk Lindau", 1, 510}}) {
      ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
      herstell_->m_HERSTELLER.Assign(name);
      herstell_->m_VONWAS.assignLong(vonwas);
      herstell_->m_HNR.assignLong(hnr);
      ASSERT_EQ(herstell_->Flush(), db::kSuccess);
    }
    // System() stores these numbers 1 to 3 as its layer materials, so a combo box showing
    // "Mineralwolle" proves that number 2 was looked up here.
    for (auto [bez, nr] : {std::pair{"Edelstahl", 1}, std::pair{"Mineralwolle", 2}, std::pair{"Schamotte", 3}}) {
      ASSERT_EQ(material_->AppendBlank(), db::kSuccess);
      material_->m_BEZ.Assign(bez);
      material_->m_MATNR.assignLong(nr);
      ASSERT_EQ(material_->Flush(), db::kSuccess);
    }
  }
  // The dialog holds references to the tables, so it goes first and pending events are handled
  // before the tables are closed.
  void TearDown() override {
    dialog_.reset();
    guitest::Verarbeite();
    bauart_.reset();
    querschn_.reset();
    herstell_.reset();
    material_.reset();
    ShellGuiTest::TearDown();
  }
  // Appends one system with three layers of 0.001, 0.03 and 0.0005. A failing ASSERT leaves only
  // this helper; the calling test runs on.
  void System(long sysnr, long hersteller, const char* bez) {
    ASSERT_EQ(bauart_->AppendBlank(), db::kSuccess);
    bauart_->m_SYSNR.assignLong(sysnr);
    bauart_->m_HERSTELLER.assignLong(hersteller);
    bauart_->m_BEZEICHNUN.Assign(bez);
    bauart_->m_S1.assignLong(1);
    bauart_->m_S2.assignLong(2);
    bauart_->m_S3.assignLong(3);
    bauart_->m_W1.assignDouble(0.001);
    bauart_->m_W2.assignDouble(0.03);
    bauart_->m_W3.assignDouble(0.0005);
    bauart_->m_LAS_HL.assignBool(true);
    // The dialog splits this text over its class boxes: the part "T200" appears whole in the
    // temperature box, while of "W2" the corrosion box shows just "2".
    bauart_->m_KLASSI.Assign("T200-P1-W2-O50-R22-L20");
    ASSERT_EQ(bauart_->Flush(), db::kSuccess);
  }
  // Replaces the dialog of an earlier call, so references to that one become invalid. The fixture
  // keeps ownership.
  CDlgSchornDB& Dialog() {
    dialog_ = std::make_unique<CDlgSchornDB>(nullptr, *bauart_, *querschn_, *herstell_, material_.get());
    return *dialog_;
  }
  // Deleted records still count in RecCount(), so each record is visited and its deletion mark
  // checked. This leaves the table on its last record; callers need Go() before they read fields.
  long Anzahl() {
    long n = 0;
    for (long s = 1; s <= bauart_->RecCount(); ++s)
      if (bauart_->Go(s) == db::kSuccess && !bauart_->Data()->Deleted()) ++n;
    return n;
  }
  std::string Combo(int id) { return dynamic_cast<wxComboBox*>(dialog_->FindWindow(id))->GetValue().utf8_string(); }

  // Declared before the tables that are built on it, so it is destroyed after them.
  db::Context ctx_;
  std::unique_ptr<CTabBauart> bauart_;
  std::unique_ptr<CTabQuerschn> querschn_;
  std::unique_ptr<CTabHerstell> herstell_;
  std::unique_ptr<CTabMaterial> material_;
  std::unique_ptr<CDlgSchornDB> dialog_;
};

// With no record shown, Satz() is 0 and storing has to append, although the table itself may stand
// on system 40. The new system gets the highest number plus one: 40 + 1 = 41.
TEST_F(SchornDBTest, StoringWithNothingShownAppends) {
  System(40, 700, "Fremdsystem");  // no system of manufacturer 0: nothing is shown at the start
  CDlgSchornDB& d = Dialog();
  EXPECT_EQ(d.Satz(), 0);
  d.SetText(CDlgSchornDB::IDC_BEZEICHNUNG, "Neues System");
  dynamic_cast<wxComboBox*>(d.FindWindow(CDlgSchornDB::IDC_HERSTELLER))->SetValue("Kaminwerk Nordheim");
  // Typed with a decimal comma; the stored row checked below has a point, "0.150", and hangs on
  // the new system number 41.
  d.FuegeQuerschnittHinzu("0,150");
  dynamic_cast<wxComboBox*>(d.FindWindow(CDlgSchornDB::IDC_FORM))->SetSelection(0);
  d.OnSpeichern();
  EXPECT_EQ(Anzahl(), 2);
  EXPECT_EQ(d.SystemNummer(), 41);
  ASSERT_EQ(bauart_->Go(1), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(bauart_->m_BEZEICHNUN.Text()), "Fremdsystem");  // untouched
  ASSERT_EQ(bauart_->Go(2), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(bauart_->m_BEZEICHNUN.Text()), "Neues System");
  EXPECT_EQ(bauart_->m_HERSTELLER.Long(), 0);
  EXPECT_EQ(schorndb::QuerschnittZeilen(*querschn_, 41), std::vector<std::string>{"0.150"});
}

// The numbers run 7 for the given system, 8 for the one stored after "New" and 9 for its copy. The
// system is stored under manufacturer 0, which the dialog needs to show it at the start.
TEST_F(SchornDBTest, NumbersAfterNewAndCopyAndTheDeletionAsks) {
  System(7, 0, "System A");
  CDlgSchornDB& d = Dialog();
  ASSERT_EQ(d.Satz(), 1);
  EXPECT_EQ(d.Text(CDlgSchornDB::IDC_BEZEICHNUNG), "System A");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_HERSTELLER), "Kaminwerk Nordheim");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_K_TEMPERATUR), "T200");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_K_KORROSION), "2");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_MATERIAL2), "Mineralwolle");
  {
    guitest::CMeldungsAntwort ja([](const guitest::CMeldung&) { return IDYES; });
    d.OnNeu();
    EXPECT_EQ(ja.Meldungen().at(0).text, "Werte zurücksetzen ?");
  }
  // "New" stays disabled from the reset of the fields until the new system has been stored.
  EXPECT_FALSE(d.FindWindow(CDlgSchornDB::IDC_NEU)->IsEnabled());
  d.SetText(CDlgSchornDB::IDC_BEZEICHNUNG, "System B");
  d.OnSpeichern();
  EXPECT_EQ(d.SystemNummer(), 8);
  EXPECT_TRUE(d.FindWindow(CDlgSchornDB::IDC_NEU)->IsEnabled());
  // Copying stores at once: the count reaches 3 without OnSpeichern(), and the copy becomes the
  // shown record.
  d.OnKopieren();
  EXPECT_EQ(d.SystemNummer(), 9);
  EXPECT_EQ(Anzahl(), 3);
  ASSERT_EQ(bauart_->Go(d.Satz()), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(bauart_->m_BEZEICHNUN.Text()), "System B");
  // "&Speichern" writes the record shown, not the one the table stands on
  bauart_->Go(1);
  d.SetText(CDlgSchornDB::IDC_BEZEICHNUNG, "System B2");
  d.OnSpeichern();
  ASSERT_EQ(bauart_->Go(1), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(bauart_->m_BEZEICHNUN.Text()), "System A");
  {
    guitest::CMeldungsAntwort nein([](const guitest::CMeldung&) { return IDNO; });
    d.OnLoeschen();
    ASSERT_EQ(nein.Meldungen().size(), 1u);
    EXPECT_EQ(nein.Meldungen()[0].text, "Soll das System 9 mit allen Querschnitten gelöscht werden ?");
    // Answering "No" must leave all three records; the same call answered with "Yes" below brings
    // the count to 2.
    EXPECT_EQ(Anzahl(), 3);
  }
  guitest::CMeldungsAntwort ja([](const guitest::CMeldung&) { return IDYES; });
  d.OnLoeschen();
  EXPECT_EQ(Anzahl(), 2);
}

// A typed name has to match a manufacturer in full. "Kaminwerk Nord" is merely the beginning of
// "Kaminwerk Nordheim", so it is added under its own number and the system moves to it, while the
// longer name keeps number 0.
TEST_F(SchornDBTest, APrefixOfAManufacturerBecomesANewOne) {
  System(7, 0, "System A");
  CDlgSchornDB& d = Dialog();
  dynamic_cast<wxComboBox*>(d.FindWindow(CDlgSchornDB::IDC_HERSTELLER))->SetValue("Kaminwerk Nord");
  d.OnSpeichern();
  // 501 is the first number above 500, 510 is a heat-generator manufacturer's: 501 is free
  EXPECT_EQ(d.HerstellerNummer(), 501);
  ASSERT_EQ(bauart_->Go(1), db::kSuccess);
  EXPECT_EQ(bauart_->m_HERSTELLER.Long(), 501);
  EXPECT_EQ(herstell_->FindHersteller("Kaminwerk Nord"), 501);
  EXPECT_EQ(herstell_->FindHersteller("Kaminwerk Nordheim"), 0);
}

TEST_F(SchornDBTest, LayerRuleClassesAndGo) {
  System(7, 0, "System A");
  CDlgSchornDB& d = Dialog();
  EXPECT_TRUE(d.FindWindow(CDlgSchornDB::IDC_DICKE2)->IsEnabled());
  // The box is set from code, so the test calls its handler itself.
  d.SetChecked(CDlgSchornDB::IDC_LAS, false);
  d.OnLas();
  EXPECT_FALSE(d.FindWindow(CDlgSchornDB::IDC_DICKE2)->IsEnabled());
  EXPECT_EQ(d.Text(CDlgSchornDB::IDC_DICKE2), "0");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_MATERIAL3), "");
  d.OnSpeichern();
  ASSERT_EQ(bauart_->Go(1), db::kSuccess);
  // With all three layers the sum would be 0.001 + 0.03 + 0.0005 = 0.0315.
  EXPECT_NEAR(bauart_->m_WA.Double(), 0.001, 1e-9);  // layer 1 alone
  // -1 is stored for a layer without material, replacing the 2 that System() wrote.
  EXPECT_EQ(bauart_->m_S2.Long(), -1);

  // The resistance class is the value times 100: 0.3 gives R30. Leaving the field updates both the
  // class and the group.
  d.SetText(CDlgSchornDB::IDC_WDW, "0.3");
  d.OnWdwWertVerlassen();
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_K_WIDERSTAND), "R30");
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_WDW_GRUPPE), "II");
  d.SetText(CDlgSchornDB::IDC_TMAX, "400");
  d.OnTemperaturVerlassen();
  EXPECT_EQ(Combo(CDlgSchornDB::IDC_K_TEMPERATUR), "T400");

  // No system 99 exists, so the dialog reports it once and stays on record 1.
  d.SetText(CDlgSchornDB::IDC_SYSNR, "99");
  {
    guitest::CMeldungsAntwort meldung;
    d.OnGo();
    ASSERT_EQ(meldung.Meldungen().size(), 1u);
    EXPECT_EQ(meldung.Meldungen()[0].text, "Systemnummer nicht vorhanden");
  }
  EXPECT_EQ(d.Satz(), 1);
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "product_system_database").empty());
}

}  // namespace
