// The heat-generator page on the heat generators of the samples: F6 between the alternative values
// with its refusals, the opening by appliance kind and presets, part load and set value, the
// 120 °C warning, the terms of use, the lists of the bundled database, storing, and the pictures.
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "document/commands.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_order.h"
#include "pages/heat_generator_info_window.h"
#include "pages/heat_generator_order_dialog.h"
#include "pages/heat_generator_page.h"
#include "pages/heat_generator_terms.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace waerme;

namespace {

// Each test opens the page through Seite, then drives it with messages and hand-made control
// events and checks the module, the bindings and the controls. The page works on kopie_ through a
// plain pointer while the frame owns the page, so a frame has to be gone before its copy is freed
// or replaced.
class WaermeSeiteTest : public ShellGuiTest {
 protected:
  // The base SetUp comes first because prog_ and app_ are used here. The two settings keep opening
  // quiet: Haftung 1 counts as accepted terms, and Anzeige_W 1 turns the data-stand reminder off.
  // Tests about those dialogs write 0 again before they open the page.
  void SetUp() override {
    ShellGuiTest::SetUp();
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/waermedb.dat", prog_ + "/waermedb.dat",
                               std::filesystem::copy_options::overwrite_existing);
    plat::WriteProfileString("WRZ", "Haftung", "1");
    plat::WriteProfileString("Datenbank", "Anzeige_W", "1");
    // This state is reached through a function and outlives a page. Without the reset, a table
    // declined in one test would still count as declined in the next.
    WaermeSeitenZustand() = {};
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    // Destroy on a frame only schedules the deletion; Verarbeite handles the pending events, so
    // the page is really gone before kopie_ is released. A test that destroys the frame itself has
    // to set rahmen_ to null, or it would be destroyed twice.
    if (rahmen_ != nullptr) rahmen_->Destroy();
    guitest::Verarbeite();
    kopie_.reset();
    fenster_.reset();
    WaermeSeitenZustand() = {};
    ShellGuiTest::TearDown();
  }
  // Puts the multiple-occupancy sample into the test's program folder and returns the path of that
  // copy, so the test does not open the original. An earlier copy is overwritten.
  std::string Mehrfach() {
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    return pfad;
  }
  // The page on a working copy of the document's first heat generator; `vorbereiten` changes the
  // copy (and its structure) before the page opens.
  CDlgWaerme& Seite(const std::string& pfad, const std::function<void(CWaerme&)>& vorbereiten = {},
                    CWaermeSeitenKontext kontext = StandardWaermeKontext()) {
    CZenthorView* view = OeffneAnsicht(pfad, false);
    EXPECT_NE(view, nullptr);
    doc_ = &view->GetDocument();
    // Refers to the document's own module. The page gets it as well as the copy, so the two must
    // stay separate objects.
    CWaerme& w = *doc_->m_arrWaerme.Get(0);
    // Replacing kopie_ frees the copy of an earlier call. A test that calls Seite again must
    // therefore destroy the old frame first. The new copy is built on the same structure pointer
    // as the original, so a change made through m_pAufBau is not confined to the copy.
    kopie_ = std::make_unique<CWaerme>(w.m_pAufBau);
    *kopie_ = w;
    // Runs before the page exists, so the opening logic already sees the changed flags and values.
    if (vorbereiten) vorbereiten(*kopie_);
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Feuerstätte", wxPoint(0, 0), wxSize(760, 640));
    seite_ = new CDlgWaerme(kopie_.get(), std::move(kontext));
    EXPECT_TRUE(seite_->Create(rahmen_, {}, doc_, &w));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(seite_, 1, wxEXPAND);
    rahmen_->SetSizer(sizer);
    rahmen_->Show();
    rahmen_->Layout();
    guitest::Verarbeite();
    return *seite_;
  }
  // The id must belong to a control of the page, because the result of FindWindow is used without
  // a check. Mnemonic ampersands stay in the text, so expected captions contain them.
  std::string Label(int id) { return seite_->FindWindow(id)->GetLabel().utf8_string(); }
  // IsShown reports the control's own flag, not whether its parents or the frame are visible.
  bool Sichtbar(int id) { return seite_->FindWindow(id)->IsShown(); }
  // Asks the page's fields whether the value is attached to an edit at the moment. Of two
  // alternative values this tells which one the user can enter.
  bool Gebunden(CWerte& w) { return seite_->Felder().IstGebunden(&w); }
  // F6 on a value, as its field sends it.
  int F6(CWerte& wert) {
    // The message carries the value's id and its address. The result is 1 when the page has
    // switched and 0 when it refuses or has nothing to switch.
    return static_cast<int>(SendeNachricht(seite_, QUARNM_EINGABE, wert.m_nID, reinterpret_cast<std::intptr_t>(&wert)));
  }
  void Text(int id, const std::string& t) {
    auto* e = dynamic_cast<wxTextCtrl*>(seite_->FindWindow(id));
    ASSERT_NE(e, nullptr) << id;
    e->ChangeValue(wxString::FromUTF8(t));
    e->MarkDirty();
  }
  // SetValue changes the box without sending an event, so the checkbox event is built and
  // processed by hand. The box is toggled first, so the handler finds the new state both in the
  // control and in the event.
  void Klick(int id) {
    auto* c = dynamic_cast<wxCheckBox*>(seite_->FindWindow(id));
    ASSERT_NE(c, nullptr);
    c->SetValue(!c->GetValue());
    wxCommandEvent e(wxEVT_CHECKBOX, id);
    e.SetEventObject(c);
    e.SetInt(c->GetValue());
    c->GetEventHandler()->ProcessEvent(e);
  }
  // As with Klick, SetSelection is silent and the selection event has to follow by hand. The index
  // counts within the combo's current list.
  void Waehle(int id, int index) {
    auto* c = dynamic_cast<CMyComboBox*>(seite_->FindWindow(id));
    ASSERT_NE(c, nullptr);
    c->SetSelection(index);
    wxCommandEvent e(wxEVT_COMBOBOX, id);
    e.SetEventObject(c);
    e.SetInt(index);
    c->GetEventHandler()->ProcessEvent(e);
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorDoc* doc_ = nullptr;
  // Owned by the fixture, not by the page, so tests can still read the module through it after the
  // page has changed it.
  std::unique_ptr<CWaerme> kopie_;
  // Not a smart pointer, because wxWidgets deletes frames itself. Null means that no frame is
  // open, which TearDown and the loops rely on.
  wxFrame* rahmen_ = nullptr;
  CDlgWaerme* seite_ = nullptr;
};

// Follows m_VolFlag through the full cycle 0, 1, 2 and back to 0. At 0 the output is entered, at 1
// the standard volume flow and at 2 the operating volume flow.
TEST_F(WaermeSeiteTest, F6CyclesTheVolumeModesOfAConventionalAppliance) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) { w.m_VolFlag = 0; });
  CWaerme& w = s.Modul();
  EXPECT_TRUE(Gebunden(w.m_QnVL));
  EXPECT_EQ(Label(1036), "&Nennwärmeleistung");
  EXPECT_TRUE(Sichtbar(103));
  EXPECT_EQ(F6(w.m_QnVL), 1);
  EXPECT_EQ(w.m_VolFlag, 1);
  EXPECT_TRUE(Gebunden(w.m_VolVL));
  EXPECT_TRUE(Gebunden(w.m_VolTL));
  EXPECT_FALSE(Gebunden(w.m_QnVL));
  // The flow takes the place of output and efficiency together, so the efficiency loses its field
  // as well although F6 was sent on the output.
  EXPECT_FALSE(Gebunden(w.m_EtaVL));
  EXPECT_FALSE(Sichtbar(103));
  EXPECT_EQ(Label(1036), "Normvolume&nstrom");
  EXPECT_EQ(Label(129), "m³/h");
  // From here F6 has to come from m_VolVL, since that value now owns the field. Modes 1 and 2
  // share it and differ in the caption; the third F6 leads back to the output in kW.
  EXPECT_EQ(F6(w.m_VolVL), 1);
  EXPECT_EQ(w.m_VolFlag, 2);
  EXPECT_EQ(Label(1036), "Betriebsvolume&nstrom");
  EXPECT_EQ(F6(w.m_VolVL), 1);
  EXPECT_EQ(w.m_VolFlag, 0);
  EXPECT_TRUE(Gebunden(w.m_QnVL));
  EXPECT_TRUE(Sichtbar(103));
  EXPECT_EQ(Label(129), "kW");
  // efficiency <-> heat input, CO2 <-> O2
  EXPECT_EQ(F6(w.m_EtaVL), 1);
  EXPECT_TRUE(Gebunden(w.m_QfVL));
  EXPECT_EQ(Label(1037), "Feuerungs&wärmeleistung");
  // The switch is sent on the full-load value, yet the part-load CO2 value loses its field too:
  // both load columns change together.
  EXPECT_EQ(F6(w.m_CO2VL), 1);
  EXPECT_TRUE(Gebunden(w.m_O2VL));
  EXPECT_FALSE(Gebunden(w.m_CO2TL));
  EXPECT_EQ(Label(1038), "Volumenkonzentration O&2");
}

TEST_F(WaermeSeiteTest, F6SwapsDraughtAndOverpressureNegated) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    w.m_PwuFlag = 0;
    w.m_PwVL.m_dWert = 5.0;
    w.m_PwTL.m_dWert = 3.0;
  });
  CWaerme& w = s.Modul();
  EXPECT_EQ(F6(w.m_PwVL), 1);
  EXPECT_EQ(w.m_PwuFlag, 1);
  EXPECT_DOUBLE_EQ(w.m_PwuVL.m_dWert, -5.0);
  EXPECT_DOUBLE_EQ(w.m_PwuTL.m_dWert, -3.0);
  EXPECT_TRUE(Gebunden(w.m_PwuVL));
  EXPECT_EQ(Label(1046), "&Überdruck");
  EXPECT_EQ(Label(1772), "min. zulässiger Überdruck");
  EXPECT_EQ(seite_->FindWindow(113)->GetLabel(), "");  // an edit has no label; its value is checked next
  // The edit must already show the converted value, not the text left over from the draught.
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(seite_->FindWindow(113))->GetValue().utf8_string(), w.m_PwuVL.GetText());
  EXPECT_EQ(F6(w.m_PwuVL), 1);
  EXPECT_EQ(w.m_PwuFlag, 0);
  EXPECT_DOUBLE_EQ(w.m_PwVL.m_dWert, 5.0);
  // After the way there and back the draught counts as entered by the user.
  EXPECT_EQ(w.m_PwVL.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_EQ(Label(1046), "&Förderdruck");
  EXPECT_EQ(Label(1772), "max. zulässiger Unterdruck");
}

TEST_F(WaermeSeiteTest, RestrictedMultipleOccupancyRefusesVolumeFlowAndOverpressure) {
  // Switches the restriction on. The setting is looked up when F6 arrives, not once at opening:
  // writing 0 further down lets the same open page switch.
  plat::WriteProfileString("Global", "Tuev", "1");
  CDlgWaerme& s = Seite(Mehrfach(), [](CWaerme& w) {
    w.m_VolFlag = 0;
    w.m_PwuFlag = 0;
  });
  CWaerme& w = s.Modul();
  // Catches the message boxes for as long as it lives, so none waits for a user, and keeps their
  // texts in order.
  guitest::CMeldungsAntwort antwort;
  EXPECT_EQ(F6(w.m_QnVL), 0);
  EXPECT_EQ(F6(w.m_PwVL), 0);
  ASSERT_EQ(antwort.Meldungen().size(), 2u);
  EXPECT_EQ(antwort.Meldungen()[0].text, "Option Abgasvolumenstrom bei Mehrfachbelegung nicht möglich.");
  EXPECT_EQ(antwort.Meldungen()[1].text, "Überdruck bei Mehrfachbelegung nicht möglich.");
  // A refusal must leave no trace: the flags stay 0 and the old values keep their fields.
  EXPECT_EQ(w.m_VolFlag, 0);
  EXPECT_EQ(w.m_PwuFlag, 0);
  EXPECT_TRUE(Gebunden(w.m_QnVL));
  EXPECT_TRUE(Gebunden(w.m_PwVL));
  // the caption names occupancy and position; the description is a single occupancy's
  EXPECT_EQ(seite_->GetLabel().utf8_string(), "Feuerstätte (Belegung " + std::to_string(w.m_nBelegung) + ", Position " +
                                                  std::to_string(w.m_nPosition) + ")");
  EXPECT_FALSE(Sichtbar(1594));
  // without the restriction the switch goes through
  plat::WriteProfileString("Global", "Tuev", "0");
  EXPECT_EQ(F6(w.m_QnVL), 1);
  EXPECT_EQ(w.m_VolFlag, 1);
}

// Manufacturer and type are either both lists or both free edits. m_AusDatenbank goes from 1 to 0
// with F6 on the manufacturer and back to 1 with F6 on the type, and control 1645 is shown and
// hidden along with it.
TEST_F(WaermeSeiteTest, ManufacturerAndTypeToggleTogetherOnlyWithATable) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) { w.m_AusDatenbank = 1; });
  CWaerme& w = s.Modul();
  ASSERT_NE(s.Tabelle(), nullptr);
  EXPECT_TRUE(s.Hersteller()->IsShown());
  EXPECT_TRUE(Sichtbar(1645));
  // F6 is sent straight to the page here, so the part the combo does for itself has to be done by
  // hand. The page then brings the other combo into line.
  s.Hersteller()->ShowEingabe(0);  // the focused combo switches itself
  EXPECT_EQ(F6(w.m_Hersteller), 1);
  EXPECT_EQ(w.m_AusDatenbank, 0);
  EXPECT_FALSE(s.Typ()->IsShown());
  EXPECT_TRUE(s.Typ()->PartnerEdit()->IsShown());
  EXPECT_FALSE(Sichtbar(1645));
  EXPECT_EQ(F6(w.m_Typ), 1);
  EXPECT_EQ(w.m_AusDatenbank, 1);
  EXPECT_TRUE(s.Typ()->IsShown());
  EXPECT_TRUE(Sichtbar(1645));
}

TEST_F(WaermeSeiteTest, WithoutATableF6OnManufacturerDoesNothing) {
  CWaermeSeitenKontext k = StandardWaermeKontext();
  // A callback that returns null makes the page open without a table. It then has to be in free
  // input, and F6 must return 0 because there is no list to switch to.
  k.tabelle = [] { return nullptr; };
  CDlgWaerme& s = Seite(beispiel_, {}, k);
  CWaerme& w = s.Modul();
  EXPECT_EQ(w.m_AusDatenbank, 0);
  EXPECT_EQ(F6(w.m_Hersteller), 0);
  EXPECT_FALSE(seite_->FindWindow(1238)->IsEnabled());
}

TEST_F(WaermeSeiteTest, ANewModuleStartsFromThePresets) {
  // The preset below is list index 2, which needs at least three fuels.
  ASSERT_GE(BrennstoffListe.Anzahl(), 3);
  plat::WriteProfileString("WRZ", "Brst", "2");
  plat::WriteProfileString("WRZ", "Default", "Thermowerk Lindner");
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    // The structure pointer is saved before the module is overwritten with a fresh one and set
    // again afterwards, because the page needs the structure of the document.
    CAufBauE* a = w.m_pAufBau;
    w = CWaerme(a);
    w.m_pAufBau = a;
    // Status 0 marks a module without input. This makes the page take fuel and manufacturer from
    // the settings instead of from the module.
    w.m_nEingabeStatus = 0;
  });
  CWaerme& w = s.Modul();
  EXPECT_EQ(w.m_Brennstoff.m_nWert, 2);
  EXPECT_EQ(w.m_Hersteller.m_strWert, "Thermowerk Lindner");
  EXPECT_EQ(dynamic_cast<CMyComboBox*>(seite_->FindWindow(123))->GetCurSel(), 2);
}

// Opens the page once per appliance kind and compares the rows and check boxes with the table. An
// open fireplace, for example, shows the CO2 row and the two opening edits but has part load and
// set value disabled, while exhaust air has no CO2 row but both check boxes enabled.
TEST_F(WaermeSeiteTest, OpeningByApplianceKind) {
  struct Fall {
    int art;
    bool co2;           // CO2 row shown
    bool oeffnung;      // fire-opening edits shown instead of output and efficiency
    bool teillast;      // part-load check box enabled
    bool einstellwert;  // set-value check box enabled
  };
  const Fall faelle[] = {
      {ART_OFFENER_KAMIN, true, true, false, false},
      {ART_ABLUFT, false, false, true, true},
      {ART_SONSTIGE, true, false, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    // The previous page still points to the copy that Seite is about to replace, so the frame goes
    // first.
    if (rahmen_ != nullptr) {
      rahmen_->Destroy();
      guitest::Verarbeite();
      rahmen_ = nullptr;
    }
    int altArt = 0;
    CDlgWaerme& s = Seite(beispiel_, [&](CWaerme& w) {
      // The kind belongs to the structure, not to the module copy. The old kind is kept and put
      // back at the end of the round, so that the change does not carry over.
      altArt = w.m_pAufBau->m_WrzArt.m_nWert;
      w.m_pAufBau->m_WrzArt.m_nWert = static_cast<std::int16_t>(f.art);
      // Part load is on and output is the entered value in each round, so differences between the
      // rounds come from the kind.
      w.m_Teillast.m_nWert = 1;
      w.m_VolFlag = 0;
    });
    CWaerme& w = s.Modul();
    EXPECT_EQ(Sichtbar(101), f.co2);
    EXPECT_EQ(Gebunden(w.m_CO2VL), f.co2);
    EXPECT_EQ(Sichtbar(1044), f.oeffnung);
    // Output and opening width exclude each other: one of the two labels is shown and the other
    // hidden.
    EXPECT_EQ(Sichtbar(1035), !f.oeffnung);
    EXPECT_EQ(Gebunden(w.m_FeuBreite), f.oeffnung);
    EXPECT_EQ(seite_->FindWindow(128)->IsEnabled(), f.teillast);
    EXPECT_EQ(seite_->FindWindow(1324)->IsEnabled(), f.einstellwert);
    if (f.oeffnung) {
      EXPECT_EQ(Label(1036), "Feuerraumöffnung - Bre&ite");
      EXPECT_EQ(Label(1037), "- H&öhe");
    }
    if (f.art == ART_ABLUFT) {
      // Exhaust air may be as cold as 0 degrees, so the lower limit of the flue-gas temperature
      // has to reach down to it.
      EXPECT_DOUBLE_EQ(w.m_TwVL.m_dMin, 0.0);
    }
    w.m_pAufBau->m_WrzArt.m_nWert = static_cast<std::int16_t>(altArt);
  }
}

// The set value depends on part load. Both start switched on; the first click has to clear the set
// value in the module and in its check box and disable it, not just grey it out.
TEST_F(WaermeSeiteTest, PartLoadOffSwitchesTheSetValueOffAndOnFillsProposals) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    w.m_VolFlag = 0;
    w.m_Teillast.m_nWert = 1;
    w.m_Einstellwert.m_nWert = 1;
  });
  CWaerme& w = s.Modul();
  ASSERT_TRUE(seite_->FindWindow(1324)->IsEnabled());
  Klick(128);  // off
  EXPECT_EQ(w.m_Teillast.m_nWert, 0);
  EXPECT_EQ(w.m_Einstellwert.m_nWert, 0);
  EXPECT_FALSE(dynamic_cast<wxCheckBox*>(seite_->FindWindow(1324))->GetValue());
  EXPECT_FALSE(seite_->FindWindow(1324)->IsEnabled());
  EXPECT_FALSE(seite_->FindWindow(124)->IsEnabled());
  // on again with an empty part-load output: the module proposes the part-load values
  w.m_QnTL.m_dWert = 0.0;
  // The mass flow is emptied together with the output, so a value above zero after the next click
  // can only have been filled in by switching part load on.
  w.m_MTL.m_dWert = 0.0;
  Klick(128);
  EXPECT_EQ(w.m_Teillast.m_nWert, 1);
  EXPECT_GT(w.m_QnTL.m_dWert, 0.0);
  EXPECT_GT(w.m_MTL.m_dWert, 0.0);
  EXPECT_TRUE(seite_->FindWindow(124)->IsEnabled());
  EXPECT_TRUE(seite_->FindWindow(1324)->IsEnabled());
}

TEST_F(WaermeSeiteTest, Warning120DegreesOnlyAboveAndWithSystem25) {
  bool system25 = true;
  CWaermeSeitenKontext k = StandardWaermeKontext();
  // The lambda holds a reference to the local flag, so the loop can change the answer while the
  // page stays open.
  k.system25 = [&system25](const CWaerme&) { return system25; };
  CDlgWaerme& s = Seite(beispiel_, {}, k);
  CWaerme& w = s.Modul();
  struct Fall {
    double tw;
    bool system;
    bool warnung;
  };
  // The limit itself is allowed: 120.0 gives no warning, 120.1 does. With the system condition
  // false, even 120.1 stays silent.
  for (const Fall& f : {Fall{120.0, true, false}, Fall{120.1, true, true}, Fall{120.1, false, false}}) {
    // A new catcher in each round starts with an empty list, so the count belongs to this round.
    guitest::CMeldungsAntwort antwort;
    system25 = f.system;
    w.m_TwVL.m_dWert = f.tw;
    // Part load stays well below the limit, so the full-load temperature decides.
    w.m_TwTL.m_dWert = 80.0;
    SendeNachricht(seite_, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&w.m_TwVL));
    ASSERT_EQ(antwort.Meldungen().size(), f.warnung ? 1u : 0u) << f.tw << " " << f.system;
    if (f.warnung) {
      EXPECT_EQ(antwort.Meldungen()[0].text,
                "Die maximale Abgastemperatur bei QK-KELDRIX PRO beträgt 120°C!\nWählen Sie bitte ein anderes "
                "System, oder eine andere Feuerstätte.");
    }
  }
}

// Three ways to end the terms dialog. Accepting stores 1 and keeps the table; declining and simply
// closing both store 2 and leave the page in free input with the database controls hidden.
TEST_F(WaermeSeiteTest, TermsAcceptedDeclinedOrClosed) {
  struct Fall {
    int antwort;  // what the dialog ends with
    int haftung;
    bool tabelle;
  };
  for (const Fall& f : {Fall{CDlgWrzDbInfo::AKZEPTIERT, 1, true}, Fall{CDlgWrzDbInfo::ABGELEHNT, 2, false},
                        Fall{wxID_CANCEL, 2, false}}) {
    SCOPED_TRACE(f.antwort);
    if (rahmen_ != nullptr) {
      rahmen_->Destroy();
      guitest::Verarbeite();
      rahmen_ = nullptr;
    }
    // Both memories of the answer are cleared, the state in the program and the setting. Otherwise
    // the answer of the round before would keep the dialog from appearing.
    WaermeSeitenZustand() = {};
    plat::WriteProfileString("WRZ", "Haftung", "0");
    std::string text;
    // Ends the dialogs that come up with the code of this round. The text is copied inside the
    // handler, while the dialog still exists.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (auto* t = dynamic_cast<CDlgWrzDbInfo*>(&d)) text = t->Text();
      return f.antwort;
    });
    CDlgWaerme& s = Seite(beispiel_);
    EXPECT_EQ(antwort.Anzahl(), 1);
    EXPECT_NE(text.find("Nutzungsbedingungen"), std::string::npos);
    EXPECT_EQ(plat::GetProfileInt("WRZ", "Haftung", 0), f.haftung);
    EXPECT_EQ(s.Tabelle() != nullptr, f.tabelle);
    EXPECT_EQ(WaermeSeitenZustand().tabelleAbgelehnt, !f.tabelle);
    if (!f.tabelle) {
      EXPECT_EQ(s.Modul().m_AusDatenbank, 0);
      for (int id : {1645, 1238, 1239, 1757}) EXPECT_FALSE(Sichtbar(id)) << id;
    } else {
      for (int id : {1238, 1239, 1757}) EXPECT_TRUE(Sichtbar(id)) << id;
      EXPECT_TRUE(seite_->FindWindow(1239)->IsEnabled());
      EXPECT_TRUE(seite_->FindWindow(1757)->IsEnabled());
    }
  }
  // asked once: the answer stands in the settings
  rahmen_->Destroy();
  guitest::Verarbeite();
  rahmen_ = nullptr;
  // The last round left a declined answer behind and nothing is reset here. This handler would
  // accept a dialog, so a count of 0 proves that none was opened.
  guitest::CDialogAntwort keine([](wxDialog&) { return CDlgWrzDbInfo::AKZEPTIERT; });
  Seite(beispiel_);
  EXPECT_EQ(keine.Anzahl(), 0);
}

TEST_F(WaermeSeiteTest, AMissingTermsFileLeavesTheTextEmpty) {
  CDlgWrzDbInfo fehlt(nullptr, prog_ + "/gibtesnicht.dat");
  EXPECT_EQ(fehlt.Text(), "");
  CDlgWrzDbInfo da(nullptr, NutzungsbedingungenDatei());
  EXPECT_NE(da.Text().find("Haftung"), std::string::npos);
  // Show instead of ShowModal lets the test go on and take the picture while the dialog is open.
  da.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(da, "heat_generator_terms").empty());
  da.Hide();
}

TEST_F(WaermeSeiteTest, DataStandReminderOnOpening) {
  // Turns the reminder on again, which SetUp had switched off.
  plat::WriteProfileString("Datenbank", "Anzeige_W", "0");
  plat::WriteProfileString("Datenbank", "Stand_W", "06/2000");
  std::vector<std::string> gezeigt;
  CWaermeSeitenKontext k = StandardWaermeKontext();
  // Collects the stand instead of opening the dialog, so the test can count the reminders and see
  // their text.
  k.datenstand = [&gezeigt](const std::string& stand) { gezeigt.push_back(stand); };
  // A fixed clock keeps the age of the data the same on whatever day the test runs; 06/2000 is
  // then more than 23 years old.
  k.jetzt = [] { return static_cast<std::time_t>(1700000000); };  // November 2023
  Seite(beispiel_, {}, k);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"06/2000"}));
  // There is no month 13, and the year lies after the fixed clock. No reminder may follow, so the
  // list keeps its one entry.
  plat::WriteProfileString("Datenbank", "Stand_W", "2024/13");
  seite_->ZeigeDatenbankStand();
  EXPECT_EQ(gezeigt.size(), 1u);
}

TEST_F(WaermeSeiteTest, TheDataStandDialogShowsMonthYearAndSwitchesTheReminderAtOnce) {
  plat::WriteProfileString("Datenbank", "Anzeige_W", "0");
  CDlgWdbBestell d(nullptr, "06/2000");
  EXPECT_NE(d.Text(1565).find("Die Wärmeerzeugerdatenbank hat den Stand 06/2000."), std::string::npos);
  EXPECT_NE(d.Text(1568).find(waerme::DatenbankLieferant().name1), std::string::npos);
  auto* schalter = dynamic_cast<wxCheckBox*>(d.FindWindow(1008));
  ASSERT_NE(schalter, nullptr);
  EXPECT_FALSE(schalter->GetValue());
  // The box starts unticked with the setting at 0. The first click has to write 1 and the second
  // 0, each time right away and without closing the dialog.
  for (const char* erwartet : {"1", "0"}) {
    schalter->SetValue(!schalter->GetValue());
    wxCommandEvent e(wxEVT_CHECKBOX, 1008);
    e.SetEventObject(schalter);
    schalter->GetEventHandler()->ProcessEvent(e);
    EXPECT_EQ(plat::GetProfileString("Datenbank", "Anzeige_W", ""), erwartet);
  }
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "heat_generator_data_stand").empty());
  d.Hide();
}

TEST_F(WaermeSeiteTest, TheReminderOpensTheDataStandDialog) {
  plat::WriteProfileString("Datenbank", "Anzeige_W", "0");
  // The stand is stored here as year/month. The dialog must still show month/year, so 2000/06 has
  // to appear as 06/2000.
  plat::WriteProfileString("Datenbank", "Stand_W", "2000/06");
  std::string text;
  // Other dialogs are confirmed too, so the text is taken from the data-stand dialog alone.
  guitest::CDialogAntwort antwort([&text](wxDialog& d) {
    if (auto* b = dynamic_cast<CDlgWdbBestell*>(&d)) text = b->Text(1565);
    return wxID_OK;
  });
  Seite(beispiel_);
  EXPECT_GE(antwort.Anzahl(), 1);
  EXPECT_NE(text.find("Stand 06/2000."), std::string::npos) << text;
}

// With fuel and manufacturer given, opening has to fill both lists and select the manufacturer.
// Choosing a type then copies its record into the module: the output becomes 20.0, m_nDatensatz
// holds the record and the input status is no longer 0.
TEST_F(WaermeSeiteTest, ListsOfTheBundledDatabase) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    EXPECT_TRUE(w.SetzeBrennstoffNummer(0));
    w.m_Hersteller.m_strWert = "Thermowerk Lindner";
    w.m_Typ.m_strWert.clear();
  });
  ASSERT_GT(s.Hersteller()->Anzahl(), 0);
  const int i = s.Hersteller()->FindString("Thermowerk Lindner", true);
  ASSERT_NE(i, wxNOT_FOUND);
  EXPECT_EQ(s.Hersteller()->GetCurSel(), i);
  ASSERT_GT(s.Typ()->Anzahl(), 0);
  EXPECT_NE(s.Typ()->FindString("Lindner Condens WB 14", true), wxNOT_FOUND);
  // choosing a type reads its record into the copy
  Waehle(108, s.Typ()->FindString("Lindner Condens WB 20", true));
  EXPECT_EQ(s.Modul().m_Typ.m_strWert, "Lindner Condens WB 20");
  EXPECT_DOUBLE_EQ(s.Modul().m_QnVL.m_dWert, 20.0);
  EXPECT_GT(s.m_nDatensatz, 0);
  EXPECT_NE(s.Modul().m_nEingabeStatus, 0);
}

TEST_F(WaermeSeiteTest, AnEmptyManufacturerComboOpensItsListOncePerArrival) {
  // Find turns the fuel number into its place in the list, and the setting expects that place.
  const int gas = BrennstoffListe.Find(0);
  ASSERT_GE(gas, 0);
  plat::WriteProfileString("WRZ", "Brst", std::to_string(gas).c_str());
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    w.m_AusDatenbank = 1;
    w.m_Hersteller.m_strWert.clear();
    w.m_Typ.m_strWert.clear();
    w.m_nEingabeStatus = 0;
  });
  CMyComboBox& combo = *s.Hersteller();
  ASSERT_GT(combo.Anzahl(), 0);
  // The focus is first put elsewhere, so that the next SetFocus really is an arrival at the combo.
  seite_->FindWindow(109)->SetFocus();
  guitest::Verarbeite();
  combo.SetFocus();
  // The list does not have to be open when SetFocus returns, so the test waits for it.
  ASSERT_TRUE(guitest::WarteBis([&] { return combo.IsPopupShown(); }));
  // closed without a choice (as Escape does): the focus comes back, the list stays closed
  combo.Dismiss();
  combo.SetFocus();
  guitest::Verarbeite();
  EXPECT_FALSE(combo.IsPopupShown());
  EXPECT_TRUE(s.Modul().m_Hersteller.m_strWert.empty());
  EXPECT_TRUE(combo.HasFocus() || wxWindow::FindFocus() == &combo);
}

TEST_F(WaermeSeiteTest, TheInformationWindowShowsTheChosenTypeBesideTheList) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    w.SetzeBrennstoffNummer(0);
    w.m_Hersteller.m_strWert = "Thermowerk Lindner";
    w.m_Typ.m_strWert = "Lindner Condens WB 14";
  });
  ASSERT_NE(s.Info(), nullptr);
  ASSERT_GE(s.Typ()->GetCurSel(), 0);
  // Remembered for the comparison below: the window must not take the keyboard away from the open
  // list.
  wxWindow* fokus = wxWindow::FindFocus();
  s.OnTypAufklappen();
  guitest::Verarbeite();
  EXPECT_TRUE(s.Info()->IsShown());
  EXPECT_EQ(wxWindow::FindFocus(), fokus);      // shown without taking the focus
  EXPECT_EQ(s.Info()->FeldText(1016), "6.66");  // 0.00666 kg/s in g/s
  EXPECT_EQ(s.Info()->FeldText(1017), "1.38");
  EXPECT_EQ(s.Info()->FeldText(1009), "Pwo");  // the record works with overpressure
  EXPECT_EQ(s.Info()->FeldText(1023), "2021");
  // The window starts at or beyond the right edge of the type combo and so does not cover it.
  EXPECT_GE(s.Info()->GetScreenPosition().x, s.Typ()->GetScreenPosition().x + s.Typ()->GetSize().x);
  EXPECT_FALSE(guitest::Bildschirmfoto(*s.Info(), "heat_generator_info").empty());
  s.OnTypZuklappen();
  EXPECT_FALSE(s.Info()->IsShown());
}

TEST_F(WaermeSeiteTest, StoringIncompleteInputNamesTheFault) {
  CDlgWaerme& s = Seite(beispiel_, [](CWaerme& w) {
    w.m_AusDatenbank = 0;
    w.m_Hersteller.m_strWert = "Thermowerk Lindner";
    w.m_Typ.m_strWert = "Lindner Eigenbau 7";
    // The missing year of construction makes the input incomplete. Storing must then give one
    // message, leave the record count as it was and put the focus on field 109.
    w.m_Baujahr.m_strWert.clear();
  });
  const long vorher = s.Tabelle()->RecCount();
  guitest::CMeldungsAntwort antwort;
  s.OnWrzSpeichern();
  ASSERT_EQ(antwort.Meldungen().size(), 1u);
  EXPECT_EQ(antwort.Meldungen()[0].text, "Feuerstätte wurden nicht komplett eingegeben.");
  EXPECT_EQ(s.Tabelle()->RecCount(), vorher);
  EXPECT_EQ(wxWindow::FindFocus(), seite_->FindWindow(109));
}

TEST_F(WaermeSeiteTest, AStoredApplianceIsListedAfterReopening) {
  // The page stores into copies of the bundled tables in the test's own folder.
  const std::filesystem::path daten = std::filesystem::path(QK_PROGRAM_DIR) / "daten";
  // Matches on the file name without its extension, so files that belong to a table under the same
  // name are copied with it.
  for (const auto& [von, name] : {std::pair{daten / "wdb", "WAERMEDB"}, std::pair{daten, "HERSTELL"}})
    for (const auto& e : std::filesystem::directory_iterator(von))
      if (e.path().stem().string() == name)
        std::filesystem::copy_file(e.path(), prog_ + "/" + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
  plat::dbase::Context ctx;
  ctx.errOpen = ctx.errOther = false;
  // These tables are locals and close when the test function ends, before TearDown runs. The pages
  // use them through the callbacks, so each frame is destroyed inside the test.
  CTabWaerme waerme(ctx, prog_ + "/WAERMEDB");
  CTabHerstell herstell(ctx, prog_ + "/HERSTELL");
  ASSERT_TRUE(waerme.IsOpen());
  ASSERT_TRUE(herstell.IsOpen());
  const long vorher = waerme.RecCount();
  CWaermeSeitenKontext k = StandardWaermeKontext();
  k.tabelle = [&waerme] { return &waerme; };
  k.herstell = [&herstell] { return &herstell; };
  // The tables are already open, so the page gets no function to open others.
  k.oeffneTabelle = {};
  {
    CDlgWaerme& s = Seite(
        beispiel_,
        [](CWaerme& w) {
          w.m_AusDatenbank = 0;
          w.SetzeBrennstoffNummer(0);
          w.m_Hersteller.m_strWert = "Thermowerk Lindner";
          w.m_Typ.m_strWert = "Lindner Eigenbau 7";
          w.m_Baujahr.m_strWert = "2026";
        },
        k);
    // Answers yes to each message, so that the question before storing does not stop the run.
    guitest::CMeldungsAntwort antwort([](const guitest::CMeldung&) { return IDYES; });
    s.OnWrzSpeichern();
    ASSERT_GE(antwort.Meldungen().size(), 1u);
    EXPECT_EQ(antwort.Meldungen()[0].text, "Soll die Feuerstätte tatsächlich gespeichert werden ?");
    EXPECT_GT(s.m_nDatensatz, 0);
    EXPECT_EQ(waerme.RecCount(), vorher + 1);
  }
  // The first page must be gone before the second call of Seite replaces the copy it works on.
  rahmen_->Destroy();
  guitest::Verarbeite();
  rahmen_ = nullptr;
  CDlgWaerme& s = Seite(
      beispiel_,
      [](CWaerme& w) {
        w.SetzeBrennstoffNummer(0);
        w.m_Hersteller.m_strWert = "Thermowerk Lindner";
        w.m_Typ.m_strWert.clear();
      },
      k);
  EXPECT_NE(s.Typ()->FindString("Lindner Eigenbau 7", true), wxNOT_FOUND);
  // Unlike in other tests this cannot wait for TearDown: the page would outlive the two local
  // tables.
  rahmen_->Destroy();
  guitest::Verarbeite();
  rahmen_ = nullptr;
}

TEST_F(WaermeSeiteTest, TheMasterOpensTheHeatGeneratorOnThisPage) {
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  CSeitenRegister reg = StandardSeitenRegister();
  auto master = ErzeugeMasterDialog(view, view->GetDocument(), reg, [](int) {});
  CZntMasterDLG& m = *MasterDialogVon(master.get());
  ASSERT_TRUE(m.OeffneModul(qkcmd::ID_WAERMEERZEUGER));
  guitest::Verarbeite();
  EXPECT_NE(dynamic_cast<CDlgWaerme*>(m.GezeigteSeite()), nullptr);
  // The page fits the master's frame: what does not fit scrolls.
  auto* inhalt = dynamic_cast<wxScrolledWindow*>(m.GezeigteSeite()->FindWindow("seiteninhalt"));
  ASSERT_NE(inhalt, nullptr);
  EXPECT_LE(m.GezeigteSeite()->GetSize().y, m.GezeigteSeite()->GetParent()->GetSize().y);
  EXPECT_GE(inhalt->GetVirtualSize().y, inhalt->GetSize().y);
  // Closes the master while the document, the view and the register are still there.
  master.reset();
  guitest::Verarbeite();
}

// --- pictures -----------------------------------------------------------------------------------------

class ScreenshotWaerme : public WaermeSeiteTest {};

// The picture tests check that a picture was made, not how it looks. Here the appliance comes from
// the lists and the output is the entered value.
TEST_F(ScreenshotWaerme, ListMode) {
  Seite(beispiel_, [](CWaerme& w) {
    w.m_AusDatenbank = 1;
    w.m_VolFlag = 0;
  });
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "heat_generator_list").empty());
}

TEST_F(ScreenshotWaerme, FreeInput) {
  Seite(beispiel_, [](CWaerme& w) {
    w.m_AusDatenbank = 0;
    w.m_Teillast.m_nWert = 1;
    w.m_QForm.m_nWert = 2;
  });
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "heat_generator_free").empty());
}

// Shows volume flow and overpressure together, the alternative values that F6 would otherwise
// switch to.
TEST_F(ScreenshotWaerme, VolumeFlowMode) {
  Seite(beispiel_, [](CWaerme& w) {
    w.m_VolFlag = 1;
    w.m_PwuFlag = 1;
    w.m_LuftAnschluss.m_nWert = 1;
  });
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "heat_generator_volume").empty());
}

TEST_F(ScreenshotWaerme, OpenFireplace) {
  int alt = 0;
  Seite(beispiel_, [&alt](CWaerme& w) {
    alt = w.m_pAufBau->m_WrzArt.m_nWert;
    w.m_pAufBau->m_WrzArt.m_nWert = ART_OFFENER_KAMIN;
    w.m_FeuBreite.m_dWert = 0.8;
    w.m_FeuHoehe.m_dWert = 0.5;
  });
  EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen_, "heat_generator_fireplace").empty());
  // The kind was changed in the structure, not in the copy, so it is put back once the picture is
  // taken.
  kopie_->m_pAufBau->m_WrzArt.m_nWert = static_cast<std::int16_t>(alt);
}

}  // namespace
