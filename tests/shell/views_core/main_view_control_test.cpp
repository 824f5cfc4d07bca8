/*
 * Runs CAnsichtsSteuerung against a real document loaded from the bundled sample, with fakes in
 * place of the master and module dialogs. Keys, clicks and close codes go into the controller;
 * what it posts lands in m_gepostet and what it asks of the dialogs lands in m_protokoll, and the
 * tests compare both. Most tests change document fields directly and then query the controller,
 * which has to follow the document's current state. The dialog makers are registered process-wide,
 * so the fixture swaps them in before each test and restores them afterwards.
 */
#include "document/commands.h"
#include "shell/core/main_view_control.h"
#include "shell/core/result_pane_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/results.h"
#include "document/calc_document.h"
#include "platform/profile/profile.h"

namespace {

using namespace hauptansicht;

// What the fake master and module dialogs were asked to do, in order.
struct Protokoll {
  // Tests compare this as a whole vector, so wording, order and number of entries all count. They
  // clear it after their own setup to leave only the calls under test.
  std::vector<std::string> zeilen;
  void operator()(std::string s) { zeilen.push_back(std::move(s)); }
};

class FakeMaster : public CMasterSteuerung {
 public:
  // The log is held by reference and must outlive the fake, which the controller owns once the
  // maker has returned it.
  FakeMaster(Protokoll& p, int offenerBefehl) : m_p(p), m_nOffen(offenerBefehl) {}
  bool OeffneModul(int befehl) override {
    m_p("open " + std::to_string(befehl));
    m_nOffen = befehl;
    return true;
  }
  int SchliesseModul() override {
    m_p("close module");
    // Hands back the command that was open and leaves 0 behind, so a second close reports no
    // module. The controller posts this value again for close code -3.
    return std::exchange(m_nOffen, 0);
  }
  bool IstModulOffen() const override { return m_nOffen != 0; }
  void BitteSchliessen() override { m_p("master close"); }
  void BaueBaumNeu() override { m_p("rebuild"); }
  void Zeige(bool s) override { m_bSichtbar = s; }
  bool IstSichtbar() const override { return m_bSichtbar; }

 private:
  Protokoll& m_p;
  int m_nOffen;
  bool m_bSichtbar = true;
};

class FakeModulDialog : public CModulDialog {
 public:
  FakeModulDialog(Protokoll& p, int befehl) : m_p(p), m_nBefehl(befehl) {}
  // Logging the destruction shows whether a close code releases the dialog or leaves it open.
  ~FakeModulDialog() override { m_p("dialog destroyed"); }
  int Befehl() const override { return m_nBefehl; }
  void Uebernimm(int ergebnis, bool schliessend) override {
    // The suffix tells a take-over that ends the dialog from one that does not, so "take over 1"
    // and "take over 1 closing" are different expectations.
    m_p("take over " + std::to_string(ergebnis) + (schliessend ? " closing" : ""));
  }
  void Beende() override { m_p("end"); }
  void Zeige(bool) override {}

 private:
  Protokoll& m_p;
  int m_nBefehl;
};

// Each test works on a fresh copy of the bundled sample in a folder of its own, with settings of
// its own.
class MainViewControl : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = std::filesystem::temp_directory_path().string() + "/mainview-XXXXXX";
    // mkdtemp overwrites the six X characters in place, hence the writable buffer; only afterwards
    // does tmpl hold the real folder name.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    m_ordner = tmpl;
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before the profile is pointed at them.
    std::ofstream(m_ordner + "/qk13384.INI") << "[Global]\nInfo=1\n[LuL]\nDrucker1=Buero\n";
    plat::SetProfileFile(m_ordner + "/qk13384.INI");
    // Drops values cached from the file used before, so that this test reads its own settings.
    plat::FlushProfileCache();
    m_doc = std::make_unique<CZenthorDoc>();
    m_doc->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/Beispiel.JX1");
    // Starts each test with no makers registered, so creating a master fails until MitDiensten is
    // called. The previous services are kept for TearDown.
    m_vorher = SetAnsichtsDienste({});
  }
  void TearDown() override {
    // The controller has to go first: it works on the document, and a module dialog it still holds
    // writes to m_protokoll when destroyed. Left to the member destructors, m_protokoll would be
    // gone by then, because it is declared after m_steuerung.
    m_steuerung.reset();
    m_doc.reset();
    SetAnsichtsDienste(m_vorher);
    plat::SetProfileFile("");
    plat::FlushProfileCache();
    std::filesystem::remove_all(m_ordner);
  }

  // Built on first use, so a test can alter the document or register services beforehand; later
  // calls return the same controller. Its post callback only records the command, nothing is
  // carried out.
  CAnsichtsSteuerung& Steuerung() {
    if (!m_steuerung)
      m_steuerung =
          std::make_unique<CAnsichtsSteuerung>(*m_doc, [this](const Gepostet& g) { m_gepostet.push_back(g); });
    return *m_steuerung;
  }

  // Registers fake services; the master starts with `offen` as its open module (0 none).
  void MitDiensten(int offen = 0) {
    // The members without a maker stay empty. With bietetModulDialog empty, the command for a
    // module dialog is not held back, which EnableRulesFollowTheDocument relies on.
    SetAnsichtsDienste({[this, offen](CZenthorDoc&) { return std::make_unique<FakeMaster>(m_protokoll, offen); },
                        [this](CZenthorDoc&, int befehl) {
                          m_protokoll("dialog " + std::to_string(befehl));
                          return std::make_unique<FakeModulDialog>(m_protokoll, befehl);
                        },
                        {},
                        {}});
    // Creates the controller if there is none yet and gives it a master from the maker registered
    // just above, so the services must be set first.
    ASSERT_TRUE(Steuerung().ErzeugeMaster());
  }

  std::string m_ordner;
  std::unique_ptr<CZenthorDoc> m_doc;
  std::unique_ptr<CAnsichtsSteuerung> m_steuerung;
  std::vector<Gepostet> m_gepostet;
  Protokoll m_protokoll;
  CAnsichtsDienste m_vorher;
};

// Guards the assumptions of the other tests: E and Q post a different command when the document is
// not calculated, and clicks read their parameter differently in a multiple occupancy.
TEST_F(MainViewControl, SampleIsASingleOccupancyThatIsCalculated) {
  ASSERT_FALSE(m_doc->IsMehrfach());
  ASSERT_NE(m_doc->GetBerechnet(), 0);
  ASSERT_GT(m_doc->m_SKopf.GetErgebnisAnzahl(), 0);
}

struct TastenFall {
  char taste;
  int befehl;
  // Expected second member of Gepostet; true for N, O and S, whose ids come from qkid.
  bool anRahmen;
};

// L is in neither list because its answer depends on the document and has a test of its own. E and
// Q share a command here only because the sample is calculated, and the lower-case w checks that
// letter case does not matter.
TEST_F(MainViewControl, LetterKeysPostTheirCommands) {
  const TastenFall faelle[] = {
      {'A', qkcmd::ID_AUFBAU, false},
      {'B', qkcmd::ID_BEARBEITEN, false},
      {'E', qkcmd::ID_OPTIMIEREN, false},
      {'Q', qkcmd::ID_OPTIMIEREN, false},
      {'G', qkcmd::ID_GRUNDDATEN, false},
      {'I', qkcmd::ID_VERBINDUNGSSTUECK, false},
      {'K', qkcmd::ID_SCHORNSTEINKOPF, false},
      {'M', qkcmd::ID_AUFSTELLRAUM, false},
      {'N', qkid::ID_FILE_NEW, true},
      {'O', qkid::ID_FILE_OPEN, true},
      {'P', qkcmd::ID_DRUCKEN_EXPORT, false},
      {'R', qkcmd::ID_PROJEKT, false},
      {'S', qkid::ID_FILE_SAVE, true},
      {'T', qkcmd::ID_SCHORNSTEIN, false},
      {'U', qkcmd::ID_SEITENANSICHT, false},
      {'W', qkcmd::ID_WAERMEERZEUGER, false},
      {'Y', qkcmd::ID_REDO, false},
      {'Z', qkcmd::ID_UNDO, false},
      {'w', qkcmd::ID_WAERMEERZEUGER, false},
  };
  for (const TastenFall& f : faelle) {
    m_gepostet.clear();
    EXPECT_TRUE(Steuerung().Taste(f.taste)) << f.taste;
    // Exactly one post is required; the assertion also protects the access to element 0 below.
    ASSERT_EQ(m_gepostet.size(), 1u) << f.taste;
    EXPECT_EQ(m_gepostet[0], (Gepostet{f.befehl, f.anRahmen})) << f.taste;
  }
  for (char andere : {'C', 'D', 'F', 'H', 'J', 'V', 'X', '1', ' '}) {
    m_gepostet.clear();
    EXPECT_FALSE(Steuerung().Taste(andere)) << andere;
    EXPECT_TRUE(m_gepostet.empty()) << andere;
  }
}

// With the calculated flag at 0 both keys switch from ID_OPTIMIEREN to ID_BERECHNEN.
TEST_F(MainViewControl, EAndQCalculateAnUncalculatedDocument) {
  m_doc->SetBerechnet(0);
  for (char t : {'E', 'Q'}) {
    m_gepostet.clear();
    ASSERT_TRUE(Steuerung().Taste(t));
    EXPECT_EQ(m_gepostet.at(0).befehl, ID_BERECHNEN);
  }
}

// Of the four combinations only a fitted device (1) in a single occupancy (0) is accepted. A
// refused key must return false and also post nothing.
TEST_F(MainViewControl, LIsRefusedWithoutASecondaryAirDeviceOrInAMultipleOccupancy) {
  struct Fall {
    int nebenluft;
    int belegungsArt;
    bool angenommen;
  } faelle[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 1, false}};
  for (const Fall& f : faelle) {
    m_doc->m_AufBau.m_Nebenluft.m_nWert = static_cast<std::int16_t>(f.nebenluft);
    m_doc->m_nBelegungsArt = f.belegungsArt;
    m_gepostet.clear();
    EXPECT_EQ(Steuerung().Taste('L'), f.angenommen) << f.nebenluft << "/" << f.belegungsArt;
    EXPECT_EQ(m_gepostet.size(), f.angenommen ? 1u : 0u);
  }
}

// The accepted 0x10000010 next to the refused 0x10000030 shows that a nonzero low byte alone does
// not cause the refusal; 0x10010000 is refused although its low byte is 0.
TEST_F(MainViewControl, MIsRefusedForConcentricArrangements) {
  struct Fall {
    std::uint32_t code;
    bool angenommen;
  } faelle[] = {{0x10000000u, true}, {0x10000030u, false}, {0x10010000u, false}, {0x10000010u, true}};
  for (const Fall& f : faelle) {
    m_doc->m_AufBau.SetAnordnung(f.code);
    m_gepostet.clear();
    EXPECT_EQ(Steuerung().Taste('M'), f.angenommen) << std::hex << f.code;
    EXPECT_EQ(m_gepostet.size(), f.angenommen ? 1u : 0u);
  }
}

// The first number selects the command and the second is an index into the document's list. Kinds
// 5 and 6 lead to the same command, while 1 and 9 post nothing.
TEST_F(MainViewControl, ClickedElementsSetTheCurrentIndexAndPostTheirCommand) {
  struct Fall {
    int art;
    int parameter;
    int befehl;  // 0: nothing posted
  } faelle[] = {{2, 0, qkcmd::ID_WAERMEERZEUGER},
                {3, 0, qkcmd::ID_NEBENLUFT},
                {4, 1, qkcmd::ID_SCHORNSTEIN},
                {5, 0, qkcmd::ID_VERBINDUNGSSTUECK},
                {6, 0, qkcmd::ID_VERBINDUNGSSTUECK},
                {7, 0, qkcmd::ID_SCHORNSTEINKOPF},
                {8, 0, qkcmd::ID_WAERMETAUSCHER},
                {1, 0, 0},
                {9, 0, 0}};
  for (const Fall& f : faelle) {
    m_gepostet.clear();
    Steuerung().ElementGeklickt(f.art, f.parameter);
    if (f.befehl == 0) {
      EXPECT_TRUE(m_gepostet.empty()) << f.art;
      continue;
    }
    ASSERT_EQ(m_gepostet.size(), 1u) << f.art;
    EXPECT_EQ(m_gepostet[0].befehl, f.befehl) << f.art;
  }
  // Set by the click (4, 1); the clicks after it had parameter 0 but other kinds, so they must not
  // have touched this index.
  EXPECT_EQ(m_doc->m_nAktSchorn, 1);
}

TEST_F(MainViewControl, AnElementInvitesAClickOnlyWhileTheClickOpensSomething) {
  // Without the input pages (no master dialog) no click opens anything.
  for (int art = 0; art <= 10; ++art) EXPECT_FALSE(Steuerung().KlickWirkt(art)) << art;
  // The controller already exists from the loop above, so this gives a master to a running
  // controller rather than a new one.
  MitDiensten();
  // Both fields are cleared so that the expectations for kinds 3 and 8 do not depend on what the
  // sample has fitted.
  m_doc->m_AufBau.m_Nebenluft.m_nWert = 0;
  m_doc->m_AufBau.m_WTauscher.m_nWert = 0;
  struct Fall {
    int art;
    bool wirkt;
  } const faelle[] = {{2, true},
                      {4, true},
                      {5, m_doc->m_arrVerb.GetSize() > 0},
                      {6, m_doc->m_arrVerb.GetSize() > 0},
                      {7, true},
                      {3, false},  // no draught regulator fitted
                      {8, false},  // no heat exchanger
                      {1, false},
                      {9, false},
                      {10, false}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Steuerung().KlickWirkt(f.art), f.wirkt) << f.art;
    // A click that opens something posts the command the rule looked at.
    if (f.wirkt) {
      // KlickBefehl is static and sees no document: it maps the kind to a command, while
      // KlickWirkt adds the conditions.
      EXPECT_NE(CAnsichtsSteuerung::KlickBefehl(f.art), 0) << f.art;
    }
  }
  // Only the document changes here, so the answer has to be worked out on each call and not
  // remembered.
  m_doc->m_AufBau.m_Nebenluft.m_nWert = 1;
  EXPECT_TRUE(Steuerung().KlickWirkt(3));
}

// In a multiple occupancy the click parameter is no index but two packed numbers: m_nBelegung in
// the low 16 bits and m_nPosition in the high 16. For 3 and 2 that is 2 * 65536 + 3 = 131075.
TEST_F(MainViewControl, MultipleOccupancyClicksFindTheModuleByItsPositionNumbers) {
  m_doc->m_nBelegungsArt = 1;
  ASSERT_GT(m_doc->m_arrVerb.GetSize(), 0);
  // The last piece is taken so that, when there are several, a hit cannot be confused with the
  // fallback to index 0.
  CVerb* verb = m_doc->m_arrVerb[m_doc->m_arrVerb.GetSize() - 1];
  verb->m_nBelegung = 3;
  verb->m_nPosition = 2;
  Steuerung().ElementGeklickt(5, 3 | (2 << 16));
  EXPECT_EQ(m_doc->m_nAktVerb, m_doc->m_arrVerb.GetSize() - 1);
  Steuerung().ElementGeklickt(5, 7 | (9 << 16));  // no such piece: the first
  EXPECT_EQ(m_doc->m_nAktVerb, 0);
  Steuerung().ElementGeklickt(2, 7 | (9 << 16));
  EXPECT_EQ(m_doc->m_nAktWaerme, 0);
}

TEST_F(MainViewControl, WithoutAMasterDialogModuleCommandsAreDisabledAndClosingDoesNothing) {
  // The expected value is a set optional holding false, meaning known but disabled. An empty
  // optional would mean that the controller does not know the command.
  for (int befehl : {qkcmd::ID_WAERMEERZEUGER, qkcmd::ID_AUFBAU, qkcmd::ID_VERBINDUNGSSTUECK, qkcmd::ID_SCHORNSTEIN,
                     qkcmd::ID_GRUNDDATEN, qkcmd::ID_SCHORNSTEINKOPF, qkcmd::ID_NEBENLUFT, qkcmd::ID_AUFSTELLRAUM,
                     qkcmd::ID_WAERMETAUSCHER, qkcmd::ID_PROJEKT})
    EXPECT_EQ(Steuerung().IstAktiv(befehl), std::optional<bool>(false)) << befehl;
  EXPECT_FALSE(Steuerung().ErzeugeMaster());
  EXPECT_FALSE(Steuerung().OeffneModul(ID_AUFBAU));
  // Code -3 closes the open module and posts its command again when there is a master; without one
  // it must have no effect.
  Steuerung().DialogSchliesst(1, -3);
  EXPECT_TRUE(m_gepostet.empty());
}

TEST_F(MainViewControl, EnableRulesFollowTheDocument) {
  MitDiensten();
  auto& s = Steuerung();
  EXPECT_EQ(s.IstAktiv(ID_AUFBAU), true);
  EXPECT_EQ(s.IstAktiv(ID_PROJEKT), true);
  // Compared with the list itself, so the test holds whether or not the sample has connecting
  // pieces.
  EXPECT_EQ(s.IstAktiv(ID_VERBINDUNGSSTUECK), m_doc->m_arrVerb.GetSize() > 0);
  m_doc->m_AufBau.m_Nebenluft.m_nWert = 1;
  EXPECT_EQ(s.IstAktiv(ID_NEBENLUFT), true);
  m_doc->m_AufBau.m_Nebenluft.m_nWert = 0;
  EXPECT_EQ(s.IstAktiv(ID_NEBENLUFT), false);
  m_doc->m_AufBau.m_WTauscher.m_nWert = 0;
  EXPECT_EQ(s.IstAktiv(ID_WAERMETAUSCHER), false);
  m_doc->m_AufBau.m_WTauscher.m_nWert = 2;
  EXPECT_EQ(s.IstAktiv(ID_WAERMETAUSCHER), true);
  EXPECT_EQ(s.IstAktiv(ID_DRUCKEN_EXPORT), true);
  EXPECT_EQ(s.IstAktiv(ID_SEITENANSICHT), true);
  EXPECT_EQ(s.IstAktiv(ID_OBERFLAECHENTEMPERATUR), true);
  {
    // A maker that makes only the fan dialog leaves the other module dialog's command disabled.
    CAnsichtsDienste d = GetAnsichtsDienste();
    // Works on a copy of the current services, so both makers stay registered and only the
    // question of what is offered changes. The existing controller must notice the swap at its
    // next query.
    d.bietetModulDialog = [](int befehl) { return befehl == ID_SAUGER; };
    const CAnsichtsDienste vorher = SetAnsichtsDienste(d);
    EXPECT_EQ(s.IstAktiv(ID_SAUGER), true);
    EXPECT_EQ(s.IstAktiv(ID_OBERFLAECHENTEMPERATUR), false);
    SetAnsichtsDienste(vorher);
  }
  // Without a calculation the commands that need results go off, while the plain and the direct
  // print commands stay on.
  m_doc->SetBerechnet(0);
  EXPECT_EQ(s.IstAktiv(ID_DRUCKEN_EXPORT), false);
  EXPECT_EQ(s.IstAktiv(ID_SEITENANSICHT), false);
  EXPECT_EQ(s.IstAktiv(ID_OBERFLAECHENTEMPERATUR), false);
  EXPECT_EQ(s.IstAktiv(ID_DRUCKEN), true);
  EXPECT_EQ(s.IstAktiv(qkid::ID_FILE_PRINT_DIRECT), true);
  // SetUp writes only Drucker1 into the [LuL] section, so the second printer has no name and its
  // command is disabled.
  EXPECT_EQ(s.IstAktiv(ID_DRUCKER1), true);   // "Buero" in the settings
  EXPECT_EQ(s.IstAktiv(ID_DRUCKER2), false);  // not set
  // An unknown id gives an empty optional, which leaves the decision to the caller.
  EXPECT_EQ(s.IstAktiv(12345), std::nullopt);
}

// Indexes too high (99, 77) and negative (-4) are both set back to 0 by opening the matching
// module.
TEST_F(MainViewControl, ModuleCommandsResetIndexesOutOfRange) {
  MitDiensten();
  m_doc->m_nAktWaerme = 99;
  m_doc->m_nAktSchorn = -4;
  m_doc->m_nAktVerb = 77;
  EXPECT_TRUE(Steuerung().OeffneModul(ID_WAERMEERZEUGER));
  EXPECT_TRUE(Steuerung().OeffneModul(ID_SCHORNSTEIN));
  EXPECT_EQ(m_doc->m_nAktWaerme, 0);
  EXPECT_EQ(m_doc->m_nAktSchorn, 0);
  // Without connecting pieces the command is disabled, so there would be no index to check.
  if (m_doc->m_arrVerb.GetSize() > 0) {
    EXPECT_TRUE(Steuerung().OeffneModul(ID_VERBINDUNGSSTUECK));
    EXPECT_EQ(m_doc->m_nAktVerb, 0);
  }
  EXPECT_FALSE(Steuerung().OeffneModul(ID_INFO));  // not a module command
}

// Close codes: what happens to the master dialog, the open module dialog and what is posted.
struct SchliessFall {
  int code;
  int offenesModul;  // module command open in the master dialog (0 none)
  int dialog;        // module dialog open (0 none)
  std::vector<std::string> erwartet;
  int gepostet;  // 0 none
};

TEST_F(MainViewControl, CloseCodesActOnMasterAndModuleDialog) {
  // Code -4 closes the master and takes over with 2. Codes -3, -2 and -1 close the module and take
  // over with 1, but -2 keeps the dialog alive and only -3 posts the command that was open again.
  // Code 1 takes over without "closing", and 0 does nothing. In the second row the posted command
  // is the one the fake master returned from SchliesseModul.
  const SchliessFall faelle[] = {
      {-4, 0, qkcmd::ID_SAUGER, {"master close", "take over 2 closing", "dialog destroyed"}, 0},
      {-3, qkcmd::ID_SCHORNSTEIN, 0, {"close module"}, qkcmd::ID_SCHORNSTEIN},
      {-3, 0, qkcmd::ID_SAUGER, {"close module", "end", "take over 1 closing", "dialog destroyed"}, qkcmd::ID_SAUGER},
      {-3,
       0,
       qkcmd::ID_OBERFLAECHENTEMPERATUR,
       {"close module", "end", "take over 1 closing", "dialog destroyed"},
       qkcmd::ID_OBERFLAECHENTEMPERATUR},
      {-3, 0, 0, {"close module"}, 0},
      {-2, 0, qkcmd::ID_SAUGER, {"close module", "end", "take over 1 closing"}, 0},
      {-1, 0, qkcmd::ID_OBERFLAECHENTEMPERATUR, {"close module", "end", "take over 1 closing", "dialog destroyed"}, 0},
      {1, 0, qkcmd::ID_SAUGER, {"take over 1", "dialog destroyed"}, 0},
      {0, 0, 0, {}, 0},
  };
  for (const SchliessFall& f : faelle) {
    // A new controller for each row: the -2 row leaves its dialog open, and neither that nor a
    // remembered command may reach the next row.
    m_steuerung.reset();
    MitDiensten(f.offenesModul);
    if (f.dialog != 0) Steuerung().OeffneModulDialog(f.dialog);
    // Removes the "dialog ..." entry from opening and anything logged while the previous
    // controller was destroyed.
    m_protokoll.zeilen.clear();
    m_gepostet.clear();
    Steuerung().DialogSchliesst(1, f.code);
    EXPECT_EQ(m_protokoll.zeilen, f.erwartet) << "code " << f.code << " dialog " << f.dialog;
    if (f.gepostet == 0) {
      EXPECT_TRUE(m_gepostet.empty()) << "code " << f.code;
    } else {
      ASSERT_EQ(m_gepostet.size(), 1u) << "code " << f.code;
      EXPECT_EQ(m_gepostet[0].befehl, f.gepostet);
      // The reopened command is remembered as well as posted.
      EXPECT_EQ(Steuerung().GemerkterBefehl(), f.gepostet);
    }
  }
}

TEST_F(MainViewControl, AClickTakesAnOpenModuleDialogOverFirst) {
  MitDiensten();
  Steuerung().OeffneModulDialog(ID_SAUGER);
  ASSERT_NE(Steuerung().ModulDialog(), nullptr);
  m_protokoll.zeilen.clear();
  Steuerung().VorElementKlick();
  EXPECT_EQ(m_protokoll.zeilen, (std::vector<std::string>{"take over 1 closing", "dialog destroyed"}));
  EXPECT_EQ(Steuerung().ModulDialog(), nullptr);
  // A second module dialog replaces the first after taking it over.
  Steuerung().OeffneModulDialog(ID_SAUGER);
  m_protokoll.zeilen.clear();
  Steuerung().OeffneModulDialog(ID_OBERFLAECHENTEMPERATUR);
  // 41037 is the decimal value of ID_OBERFLAECHENTEMPERATUR as the fake maker logs it, so this
  // text must change together with the id. The order matters too: the old dialog is gone before
  // the new one is made.
  EXPECT_EQ(m_protokoll.zeilen, (std::vector<std::string>{"take over 1 closing", "dialog destroyed", "dialog 41037"}));
  EXPECT_EQ(Steuerung().GemerkterBefehl(), ID_OBERFLAECHENTEMPERATUR);
}

// Flag 8 counts only with a device fitted. In the second row 1, 9, 2, 10 give 239, 242, 240, 241,
// and gemerkt is 1, the position of the 9, the first entry with that flag. Without a device 9 and
// 10 give the same texts as 1 and 2, and gemerkt stays -1.
TEST_F(MainViewControl, SketchBarEntriesFollowTheResultFlags) {
  struct Fall {
    int nebenluft;
    std::vector<int> flags;
    std::vector<unsigned> texte;
    int gemerkt;
  } faelle[] = {
      {0, {1, 2}, {239, 240}, -1},
      {1, {1, 9, 2, 10}, {239, 242, 240, 241}, 1},
      {0, {9, 10}, {239, 240}, -1},  // no device: the active flag is not offered
      {1, {}, {}, -1},
  };
  for (const Fall& f : faelle) {
    m_doc->m_AufBau.m_Nebenluft.m_nWert = static_cast<std::int16_t>(f.nebenluft);
    // Replaces the sample's results, so the entries come from this row's flags alone.
    m_doc->m_SKopf.m_arrErgebnisse.clear();
    for (int flags : f.flags) {
      m_doc->m_SKopf.m_arrErgebnisse.push_back(std::make_unique<CErgebnis>());
      m_doc->m_SKopf.m_arrErgebnisse.back()->Modus = flags;
    }
    const SkizzenListe liste = Steuerung().SkizzenEintraege();
    EXPECT_EQ(liste.texte, f.texte);
    EXPECT_EQ(liste.gemerkt, f.gemerkt);
  }
  m_doc->SetBerechnet(0);
  EXPECT_TRUE(Steuerung().SkizzenEintraege().texte.empty());
}

// The result packs the selected entry's Modus into the high 16 bits and the index into the low 16.
// Index 2 with flags 9 gives 9 * 65536 + 2 = 589826. Index -1 uses the flags of the first entry
// and leaves 0xFFFF in the low half: 65536 + 65535 = 131071.
TEST_F(MainViewControl, DisplayModeCombinesTheSelectedFlagsAndTheIndex) {
  m_doc->m_SKopf.m_arrErgebnisse.clear();
  for (int flags : {1, 2, 9}) {
    m_doc->m_SKopf.m_arrErgebnisse.push_back(std::make_unique<CErgebnis>());
    m_doc->m_SKopf.m_arrErgebnisse.back()->Modus = flags;
  }
  struct Fall {
    int index;
    int modus;
  } faelle[] = {{-1, 1 * 65536 + 0xFFFF}, {0, 1 * 65536}, {1, 2 * 65536 + 1}, {2, 9 * 65536 + 2}};
  for (const Fall& f : faelle) {
    m_doc->m_nAuswahlAnsicht = f.index;
    EXPECT_EQ(Steuerung().AnzeigeModus(), f.modus) << f.index;
  }
  // The selection still stands at 2 here, so an empty list must give 0 without any entry being
  // looked up.
  m_doc->m_SKopf.m_arrErgebnisse.clear();
  EXPECT_EQ(Steuerung().AnzeigeModus(), 0);
}

// The initial true comes from Info=1 in the fixture's settings file.
TEST_F(MainViewControl, InfoAutomaticIsReadAndWrittenBack) {
  EXPECT_TRUE(Steuerung().InfoAutomatik());
  Steuerung().SchalteInfoAutomatik();
  EXPECT_FALSE(Steuerung().InfoAutomatik());
  plat::FlushProfileCache();
  // The default passed is 1, so a key that was never written would fail the test instead of
  // passing by chance.
  EXPECT_EQ(plat::GetProfileInt("Global", "Info", 1), 0);
}

TEST_F(MainViewControl, SampleResultRowsLoseEveryClassInThePanePage) {
  std::string zeilen;
  m_doc->m_SKopf.GetInfoHtml(zeilen);
  // Makes sure the rows do contain classes; otherwise the checks below would hold without any
  // conversion.
  ASSERT_NE(zeilen.find("class=\""), std::string::npos);
  const std::string seite = ergebnisseite::BaueSeite(zeilen);
  EXPECT_EQ(seite.find("class="), std::string::npos);
  EXPECT_EQ(seite.find("style="), std::string::npos);
  int auf = 0, zu = 0;
  // The pattern leaves out the closing bracket because opening font tags carry attributes.
  for (std::size_t p = seite.find("<font"); p != std::string::npos; p = seite.find("<font", p + 1)) ++auf;
  for (std::size_t p = seite.find("</font>"); p != std::string::npos; p = seite.find("</font>", p + 1)) ++zu;
  EXPECT_EQ(auf, zu);
  EXPECT_GT(auf, 1);  // the body's face and at least one verdict's colour
}

}  // namespace
