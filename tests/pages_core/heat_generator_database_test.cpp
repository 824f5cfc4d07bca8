// The heat-generator page's work on a fixture WAERMEDB and HERSTELL of the test's own: the
// manufacturer list by fuel code, the type list by manufacturer, fuel and appliance kind, and
// storing an appliance (confirmation, duplicate replaced without losing the old record on a
// failure, manufacturer upkeep, texts with quotes).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_database.h"
#include "pages/core/heat_generator_rules.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"
#include "tests/calc/calc_test_support.h"

namespace {

namespace db = plat::dbase;
using namespace waerme;

// One record of the fixture WAERMEDB. In the type list test, the row with a `feuBreite` and a `qn`
// of 0 is the one listed as an open fireplace; the rows with a `qn` and no width are not.
struct Geraet {
  const char* hersteller;
  const char* typ;
  int brst;
  double qn;
  double feuBreite;
  double m;  // full-load mass flow [kg/s], tells records apart
};

// One record of the fixture HERSTELL. `brst` is a list of two-digit fuel codes, each closed by a
// semicolon, as in "04;11;".
struct Firma {
  const char* name;
  int vonwas;
  int hnr;
  const char* brst;
};

// Each test first calls `Fuelle`, which creates and opens both tables, then runs the page's
// functions on them and looks at the records left behind. Questions and messages do not reach a
// user: `Antworten` supplies the replies, and the texts are collected for checking.
class WaermeDatenbank : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    ctx_.errOpen = ctx_.errOther = false;
    // The id counter belongs to the class and outlives a table object. Without the reset, the
    // WRZNR of 1 expected for a first stored appliance would depend on the tests run before.
    CTabWaerme::ResetNextId();
  }
  // The tables go before the profile, because their files lie in the folder it provides. The
  // resets also work on empty pointers, so a test may call this itself.
  void TearDown() override {
    waerme_.reset();
    herstell_.reset();
    profil_.reset();
  }
  // Writes record by record: append a blank one, assign the fields, flush. A failing ASSERT leaves
  // only this helper, not the test that called it. Either list may be empty; its table is still
  // created and opened.
  void Fuelle(std::initializer_list<Geraet> geraete, std::initializer_list<Firma> firmen) {
    waerme_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB"));
    ASSERT_TRUE(waerme_->IsOpen());
    for (const Geraet& g : geraete) {
      ASSERT_EQ(waerme_->AppendBlank(), db::kSuccess);
      waerme_->m_HERSTELLER.Assign(g.hersteller);
      waerme_->m_TYP.Assign(g.typ);
      waerme_->m_BRST.assignLong(g.brst);
      waerme_->m_QN.assignDouble(g.qn);
      waerme_->m_FEU_BR.assignDouble(g.feuBreite);
      waerme_->m_M.assignDouble(g.m);
      waerme_->m_BETA.assignDouble(0.9);
      ASSERT_EQ(waerme_->Flush(), db::kSuccess);
    }
    herstell_ = std::make_unique<CTabHerstell>(ctx_, profil_->Datei("HERSTELL"));
    ASSERT_TRUE(herstell_->IsOpen());
    for (const Firma& f : firmen) {
      ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
      herstell_->m_HERSTELLER.Assign(f.name);
      herstell_->m_VONWAS.assignLong(f.vonwas);
      herstell_->m_HNR.assignLong(f.hnr);
      herstell_->m_BRST.Assign(f.brst);
      ASSERT_EQ(herstell_->Flush(), db::kSuccess);
    }
  }
  // Keeps the order of the entries, so the comparisons built on it check the sorting as well as
  // the selection.
  static std::vector<std::string> Texte(const std::vector<ListenEintrag>& l) {
    std::vector<std::string> t;
    for (const auto& e : l) t.push_back(e.text);
    return t;
  }
  // A complete appliance of the page.
  static void Belege(CWaerme& w, const std::string& hersteller, const std::string& typ, double m) {
    w.m_Hersteller.m_strWert = hersteller;
    w.m_Typ.m_strWert = typ;
    // Part of what storing demands: the test for incomplete data empties just this field and is
    // refused.
    w.m_Baujahr.m_strWert = "2024";
    w.m_QnVL.m_dWert = 18.0;
    // Set apart from the fixture's value, this shows later whether the old or the new record of a
    // type survived.
    w.m_MVL.m_dWert = m;
    w.m_TwVL.m_dWert = 140.0;
    w.m_CO2VL.m_dWert = 9.5;
  }
  // The records (deleted ones too) whose type is `typ`: their mass flows and deletion marks.
  std::vector<std::pair<double, bool>> Saetze(const std::string& typ) {
    std::vector<std::pair<double, bool>> s;
    waerme_->SelectTag("");
    // Deleted records are visited too, which is why each mass flow is paired with its mark. The
    // walk moves the table's current record, so a test has to select its record again afterwards.
    for (int rc = waerme_->Top(); rc == db::kSuccess && !waerme_->Eof(); rc = waerme_->Skip(1))
      if (plat::TrimRight(waerme_->m_TYP.Text()) == typ)
        s.push_back({waerme_->m_M.Double(), waerme_->Data()->Deleted()});
    // The tests go on using the same table object, so the tag is selected again before returning.
    waerme_->SelectTag("KEY_H");
    return s;
  }
  // Searches by name, with the field's trailing blanks cut off before comparing. -1 means not
  // found and cannot be mistaken for a number given to a manufacturer.
  long HerstellerNummer(const std::string& name) {
    for (int rc = herstell_->Top(); rc == db::kSuccess && !herstell_->Eof(); rc = herstell_->Skip(1))
      if (plat::TrimRight(herstell_->m_HERSTELLER.Text()) == name) return herstell_->m_HNR.Long();
    return -1;
  }
  // The "?" for a missing manufacturer differs from any code list, even an empty one.
  std::string HerstellerBrst(const std::string& name) {
    for (int rc = herstell_->Top(); rc == db::kSuccess && !herstell_->Eof(); rc = herstell_->Skip(1))
      if (plat::TrimRight(herstell_->m_HERSTELLER.Text()) == name) return plat::TrimRight(herstell_->m_BRST.Text());
    return "?";
  }
  // The replies are used up in the order of the questions: {true, false} says yes to storing and
  // no to replacing a duplicate. A new call replaces the remaining replies, but the collected
  // questions and messages stay until a test clears them.
  SpeicherDialoge Antworten(std::vector<bool> antworten) {
    antworten_ = std::move(antworten);
    SpeicherDialoge d;
    // The callbacks hold `this` and write to the fixture's members, so the dialogs may be used
    // only while the fixture lives.
    d.ja = [this](const std::string& frage) {
      fragen_.push_back(frage);
      // A question beyond the planned ones is answered with no, so an unexpected one shows up as a
      // cancelled storing.
      if (antworten_.empty()) return false;
      const bool a = antworten_.front();
      antworten_.erase(antworten_.begin());
      return a;
    };
    d.hinweis = [this](const std::string& t) { hinweise_.push_back(t); };
    return d;
  }

  // The order of declaration matters: members are destroyed from the last to the first, so the
  // tables go before the context they were opened with and before the profile.
  std::unique_ptr<testsupport::ProfilScope> profil_;
  db::Context ctx_;
  std::unique_ptr<CTabWaerme> waerme_;
  std::unique_ptr<CTabHerstell> herstell_;
  std::vector<bool> antworten_;
  std::vector<std::string> fragen_, hinweise_;
};

TEST_F(WaermeDatenbank, ManufacturersByFuelCode) {
  Fuelle({}, {{"Ofenbau Arnsberg", 1, 5001, "04;11;"},
              {"Brenntechnik Zell", 1, 5002, "04;"},
              {"Abgas Ohne Vonwas", 2, 5003, "02;"}});
  // Sorted by name: Brenntechnik was entered second but comes first.
  EXPECT_EQ(Texte(HerstellerListe(*herstell_, 4)), (std::vector<std::string>{"Brenntechnik Zell", "Ofenbau Arnsberg"}));
  EXPECT_EQ(Texte(HerstellerListe(*herstell_, 11)), (std::vector<std::string>{"Ofenbau Arnsberg"}));
  // The code is compared with both digits. A search for a bare "1;" would wrongly hit the end of
  // "11;" at Ofenbau Arnsberg.
  EXPECT_TRUE(HerstellerListe(*herstell_, 1).empty());
  // VONWAS does not filter the list
  EXPECT_EQ(Texte(HerstellerListe(*herstell_, 2)), (std::vector<std::string>{"Abgas Ohne Vonwas"}));
  // A closed table gives an empty list rather than an error.
  herstell_->Close();
  EXPECT_TRUE(HerstellerListe(*herstell_, 4).empty());
}

TEST_F(WaermeDatenbank, TypesByManufacturerFuelAndKind) {
  // "Ofenbau Arnsbergwerk" begins with the name searched for and has the right fuel, so it would
  // slip in if only the beginning were compared. The search for "Ofenbau" further down tests the
  // opposite case, a name that is too short.
  Fuelle({{"Ofenbau Arnsberg", "Kessel 20", 4, 20.0, 0.0, 0.01},
          {"Ofenbau Arnsberg", "Kamin Offen", 4, 0.0, 0.8, 0.02},
          {"Ofenbau Arnsberg", "Kessel 10", 4, 10.0, 0.0, 0.03},
          {"Ofenbau Arnsberg", "Kessel Gas", 5, 12.0, 0.0, 0.04},
          {"Ofenbau Arnsbergwerk", "Fremd", 4, 12.0, 0.0, 0.05}},
         {});
  EXPECT_EQ(Texte(TypListe(*waerme_, "Ofenbau Arnsberg", 4, ART_FEUERSTAETTE)),
            (std::vector<std::string>{"Kessel 10", "Kessel 20"}));
  EXPECT_EQ(Texte(TypListe(*waerme_, "Ofenbau Arnsberg", 4, ART_OFFENER_KAMIN)),
            (std::vector<std::string>{"Kamin Offen"}));
  EXPECT_EQ(Texte(TypListe(*waerme_, "Ofenbau Arnsberg", 5, ART_ABLUFT)), (std::vector<std::string>{"Kessel Gas"}));
  EXPECT_TRUE(TypListe(*waerme_, "", 4, ART_FEUERSTAETTE).empty());
  EXPECT_TRUE(TypListe(*waerme_, "Ofenbau", 4, ART_FEUERSTAETTE).empty());
  // the record numbers lead back to the records
  const auto liste = TypListe(*waerme_, "Ofenbau Arnsberg", 4, ART_FEUERSTAETTE);
  // The first entry is "Kessel 10", sorted ahead of "Kessel 20" although it is the third record;
  // its mass flow of 0.03 proves that the number points to the record and not to the place in the
  // list.
  ASSERT_EQ(waerme_->Go(liste[0].satz), db::kSuccess);
  EXPECT_DOUBLE_EQ(waerme_->m_M.Double(), 0.03);
}

TEST_F(WaermeDatenbank, IncompleteOrDeclinedStoresNothing) {
  Fuelle({}, {});
  CWaerme w;
  Belege(w, "Ofenbau Arnsberg", "Neu 1", 0.01);
  w.m_Baujahr.m_strWert.clear();
  // Completeness is checked before anything is asked: the yes lies ready, but no question uses it.
  EXPECT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({true})).ergebnis,
            Speichern::Unvollstaendig);
  EXPECT_TRUE(fragen_.empty());
  w.m_Baujahr.m_strWert = "2024";
  EXPECT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({false})).ergebnis,
            Speichern::Abgebrochen);
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(fragen_[0], "Soll die Feuerstätte tatsächlich gespeichert werden ?");
  // Neither table may hold even a blank record, so appending has to wait for the confirmation.
  EXPECT_EQ(waerme_->RecCount(), 0);
  EXPECT_EQ(herstell_->RecCount(), 0);
}

TEST_F(WaermeDatenbank, ANewApplianceIsStoredAndListed) {
  Fuelle({}, {{"Ofenbau Arnsberg", 1, 1500, "04;"}});
  CWaerme w;
  Belege(w, "Ofenbau Arnsberg", "Neu 1", 0.0123);
  w.m_Teillast.m_nWert = 0;
  w.m_QnTL.m_dWert = 7.0;  // not stored without part load
  // The fuel code 11 is new to this manufacturer, who starts with "04;" and must end with "04;11;"
  // under the unchanged number 1500.
  const SpeicherErgebnis e = SpeichereFeuerstaette(w, 11, *waerme_, herstell_.get(), true, Antworten({true}));
  ASSERT_EQ(e.ergebnis, Speichern::Gespeichert);
  EXPECT_FALSE(e.ersetzt);
  ASSERT_EQ(waerme_->Go(e.datensatz), db::kSuccess);
  EXPECT_TRUE(waerme_->m_HAND.Bool());
  EXPECT_EQ(waerme_->m_BRST.Int(), 11);
  // The fuel is kept as the code in BRST; BRENNSTOFF gets -1 in a record stored from the page.
  EXPECT_EQ(waerme_->m_BRENNSTOFF.Int(), -1);
  EXPECT_DOUBLE_EQ(waerme_->m_QN_TL.Double(), 0.0);
  EXPECT_EQ(plat::TrimRight(waerme_->m_TYPSOUND.Text()), CDatenbank::NamePhoneticKey("Neu 1"));
  EXPECT_EQ(waerme_->m_WRZNR.Int(), 1);
  EXPECT_EQ(Texte(TypListe(*waerme_, "Ofenbau Arnsberg", 11, ART_FEUERSTAETTE)), (std::vector<std::string>{"Neu 1"}));
  // the known manufacturer gets the new fuel's code once
  EXPECT_EQ(HerstellerBrst("Ofenbau Arnsberg"), "04;11;");
  EXPECT_EQ(HerstellerNummer("Ofenbau Arnsberg"), 1500);
  Belege(w, "Ofenbau Arnsberg", "Neu 2", 0.02);
  // With the confirmation switched off and no duplicate present there is nothing to ask, so empty
  // dialogs are enough. The second appliance with fuel 11 must not add the code again.
  ASSERT_EQ(SpeichereFeuerstaette(w, 11, *waerme_, herstell_.get(), false, {}).ergebnis, Speichern::Gespeichert);
  EXPECT_EQ(HerstellerBrst("Ofenbau Arnsberg"), "04;11;");
}

// The new number is the largest one in the table plus 1, but at least 2000: 1500 would give 1501
// and is raised to 2000, while 5003 gives 5004.
TEST_F(WaermeDatenbank, ANewManufacturerIsNumberedFrom2000) {
  struct Fall {
    int groesste;
    long erwartet;
  };
  for (const Fall& f : {Fall{1500, 2000}, Fall{5003, 5004}}) {
    // Both cases need new tables, so the fixture is taken down and set up by hand. The framework's
    // own call at the end then clears what the last case left.
    TearDown();
    SetUp();
    Fuelle({}, {{"Alt", 1, f.groesste, "01;"}});
    CWaerme w;
    Belege(w, "Neuer Kesselbau", "K 1", 0.01);
    ASSERT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), false, {}).ergebnis, Speichern::Gespeichert);
    EXPECT_EQ(HerstellerNummer("Neuer Kesselbau"), f.erwartet);
    EXPECT_EQ(HerstellerBrst("Neuer Kesselbau"), "04;");
    // "Alt" has only the code "01;" and therefore stays out of the list for fuel 4.
    EXPECT_EQ(Texte(HerstellerListe(*herstell_, 4)), (std::vector<std::string>{"Neuer Kesselbau"}));
  }
}

TEST_F(WaermeDatenbank, ADuplicateIsReplacedAfterTheNewRecordIsWritten) {
  Fuelle({{"Ofenbau Arnsberg", "Kessel 20", 4, 20.0, 0.0, 0.01}}, {{"Ofenbau Arnsberg", 1, 5001, "04;"}});
  CWaerme w;
  // Manufacturer, type and fuel match the stored record, while the mass flow (0.05 against 0.01)
  // and the output (18 against 20) differ. It still counts as a duplicate, so those two values do
  // not decide.
  Belege(w, "Ofenbau Arnsberg", "Kessel 20", 0.05);
  // "Nein" to the duplicate: nothing changes
  EXPECT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({true, false})).ergebnis,
            Speichern::Abgebrochen);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(fragen_[1], "Feuerstätte mit identischen Werten als Typ Kessel 20 schon in der Datenbank. Daten ändern ?");
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.01, false}}));
  // "Ja": the new record stands, the old one is marked and goes at the pack
  const SpeicherErgebnis e = SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({true, true}));
  ASSERT_EQ(e.ergebnis, Speichern::Gespeichert);
  EXPECT_TRUE(e.ersetzt);
  // The old record comes first and is marked, the new one follows unmarked: replacing means
  // appending and then marking, not overwriting in place.
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.01, true}, {0.05, false}}));
  ASSERT_EQ(waerme_->Data()->Pack(), db::kSuccess);
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.05, false}}));
}

TEST_F(WaermeDatenbank, AWriteFailureKeepsTheOldRecordAndSkipsTheManufacturer) {
  Fuelle({{"Ofenbau Arnsberg", "Kessel 20", 4, 20.0, 0.0, 0.01}}, {});
  CWaerme w;
  Belege(w, "Ofenbau Arnsberg", "Kessel 20", 0.05);
  SpeicherDialoge d = Antworten({true, true});
  // Takes the place of the write step and reports a failure, after both questions were answered
  // with yes. The new record has been appended by then, but the old one must not be marked yet.
  d.schreiben = [](CTabWaerme&) { return db::kErrWrite; };
  const SpeicherErgebnis e = SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, d);
  EXPECT_EQ(e.ergebnis, Speichern::SchreibFehler);
  ASSERT_EQ(hinweise_.size(), 1u);
  EXPECT_EQ(hinweise_[0], "Beim Schreiben der Feuerstättendaten ist ein Fehler aufgetreten.");
  EXPECT_EQ(herstell_->RecCount(), 0);  // no manufacturer upkeep
  // the old record is untouched; the half-written one is marked and goes at the pack
  ASSERT_EQ(waerme_->Data()->Pack(), db::kSuccess);
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.01, false}}));
}

TEST_F(WaermeDatenbank, AReadOnlyTableRefusesTheAppendAndKeepsTheOldRecord) {
  Fuelle({{"Ofenbau Arnsberg", "Kessel 20", 4, 20.0, 0.0, 0.01}}, {});
  // The table has to be closed and opened again, with `readOnly` set in between, for the opening
  // to take it into account. `Fuelle` needed a writable table before that.
  waerme_.reset();
  ctx_.readOnly = true;
  waerme_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB"));
  ASSERT_TRUE(waerme_->IsOpen());
  CWaerme w;
  Belege(w, "Ofenbau Arnsberg", "Kessel 20", 0.05);
  // No manufacturer table is passed; the append fails first, so the storing ends before one would
  // be needed.
  const SpeicherErgebnis e = SpeichereFeuerstaette(w, 4, *waerme_, nullptr, true, Antworten({true, true}));
  EXPECT_EQ(e.ergebnis, Speichern::AnhaengenFehler);
  EXPECT_FALSE(e.ersetzt);
  ASSERT_EQ(hinweise_.size(), 1u);
  EXPECT_EQ(hinweise_[0], "Feuerstättendatenbank kann nicht aktualisiert werden.");
  // The append was refused outright, so unlike after a failed write there is no extra record to
  // pack away.
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.01, false}}));
}

TEST_F(WaermeDatenbank, QuotesInManufacturerAndTypeAreStoredAndFoundAgain) {
  Fuelle({{"Ofenbau Arnsberg", "Kessel 20", 4, 20.0, 0.0, 0.01}}, {});
  const std::string hersteller = "O'Brien \"Kamin\" GmbH";
  // Pasted unchanged into a quoted search expression, this text would close the quotation and add
  // a condition that is true for every record. "Kessel 20" would then pass for a duplicate, which
  // the single question below rules out.
  const std::string typ = "Typ ' .OR. .T. .OR. '";
  CWaerme w;
  Belege(w, hersteller, typ, 0.02);
  ASSERT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({true})).ergebnis,
            Speichern::Gespeichert);
  EXPECT_EQ(fragen_.size(), 1u);  // no duplicate: the other record did not match
  EXPECT_EQ(Texte(TypListe(*waerme_, hersteller, 4, ART_FEUERSTAETTE)), (std::vector<std::string>{typ}));
  EXPECT_EQ(Texte(HerstellerListe(*herstell_, 4)), (std::vector<std::string>{hersteller}));
  // storing it again finds it as the duplicate, and the manufacturer stays one
  fragen_.clear();
  ASSERT_EQ(SpeichereFeuerstaette(w, 4, *waerme_, herstell_.get(), true, Antworten({true, true})).ergebnis,
            Speichern::Gespeichert);
  ASSERT_EQ(fragen_.size(), 2u);
  // The quoted manufacturer name was recognised the second time, so no second record was added for
  // it.
  EXPECT_EQ(herstell_->RecCount(), 1);
  EXPECT_EQ(Saetze("Kessel 20"), (std::vector<std::pair<double, bool>>{{0.01, false}}));
}

}  // namespace
