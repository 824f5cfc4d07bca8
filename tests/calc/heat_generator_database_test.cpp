// Heat generator: reading a record of the heat-generator table, the lookup by manufacturer, type,
// fuel and output, the exchange-file import and the appliance kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/ui_hooks.h"
#include "fuel_fixture.h"
#include "platform/dbase/types.h"

namespace {

struct Geraet {
  const char* hersteller;
  const char* typ;
  const char* baujahr;
  int brst;
  double qn;
  double m;  // full-load mass flow [kg/s], tells the records apart
};

// A WAERMEDB of its own in the test's folder, and the message boxes the lookup shows.
class WaermeDb : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    fixture::LadeBrennstoffe();
    alterHandler_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      meldungen_.push_back(text);
      return 1;
    });
  }
  void TearDown() override {
    tabelle_.reset();
    SetMessageBoxHandler(std::move(alterHandler_));
    BrennstoffListe.Clear();
    profil_.reset();
  }

  CTabWaerme& Tabelle(std::initializer_list<Geraet> geraete) {
    tabelle_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB"));
    EXPECT_TRUE(tabelle_->IsOpen());
    for (const Geraet& g : geraete) {
      EXPECT_EQ(tabelle_->AppendBlank(), plat::dbase::kSuccess);
      tabelle_->m_HERSTELLER.Assign(g.hersteller);
      tabelle_->m_TYP.Assign(g.typ);
      tabelle_->m_BAUJAHR.Assign(g.baujahr);
      tabelle_->m_BRST.assignLong(g.brst);
      tabelle_->m_QN.assignDouble(g.qn);
      tabelle_->m_QF.assignDouble(g.qn / 0.92);
      tabelle_->m_ETA.assignDouble(92.0);
      tabelle_->m_CO2.assignDouble(9.0);
      tabelle_->m_M.assignDouble(g.m);
      tabelle_->m_M_F.assignLong(2);
      tabelle_->m_TW.assignDouble(120.0);
      tabelle_->m_PW.assignDouble(5.0);
      tabelle_->m_QFORM.assignLong(2);
      tabelle_->m_L1.assignDouble(0.2);
      tabelle_->m_L2.assignDouble(0.1);
      tabelle_->m_DHA.assignDouble(0.125);
      tabelle_->m_PFMAX.assignDouble(-3.0);
    }
    EXPECT_EQ(tabelle_->Flush(), plat::dbase::kSuccess);
    return *tabelle_;
  }

  CWaerme& Modul(const char* hersteller, const char* typ, const char* jahr, int brennstoff, double qn) {
    w_.m_pAufBau = &aufbau_;
    w_.m_Hersteller.m_strWert = hersteller;
    w_.m_Typ.m_strWert = typ;
    w_.m_Baujahr.m_strWert = jahr;
    w_.m_Brennstoff.m_nWert = static_cast<std::int16_t>(brennstoff);
    w_.m_QnVL.m_dWert = qn;
    return w_;
  }

  std::unique_ptr<testsupport::ProfilScope> profil_;
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabWaerme> tabelle_;
  MessageBoxHandler alterHandler_;
  std::vector<std::string> meldungen_;
  CAufBauE aufbau_;
  CWaerme w_;
};

}  // namespace

TEST_F(WaermeDb, ARecordBecomesTheModulesValues) {
  CTabWaerme& t = Tabelle({{"Therma", "GK 20", "2019", fixture::kErdgasNr, 20.0, 0.0095}});
  ASSERT_EQ(t.Top(), plat::dbase::kSuccess);
  CWaerme& w = Modul("", "", "", fixture::kHeizoel, 0.0);
  w.m_Normkessel.m_nWert = 1;
  w.LeseDatensatz(t);
  EXPECT_EQ(w.m_Hersteller.m_strWert, "Therma");
  EXPECT_EQ(w.m_Baujahr.m_strWert, "2019");
  EXPECT_EQ(w.m_Brennstoff.m_nWert, fixture::kErdgas);
  EXPECT_EQ(w.m_MVL.m_dWert, 0.0095);
  EXPECT_EQ(w.m_MVL.m_nStatus, 2);
  EXPECT_EQ(w.m_Normkessel.m_nWert, 0);
  EXPECT_EQ(w.m_DhLuft.m_dWert, 0.125);
  EXPECT_EQ(w.m_MitPfMax.m_nWert, 1);
  EXPECT_EQ(w.m_PfMaxTL.m_dWert, -3.0);
  // The rectangular connector's geometry: area 0.02 m², perimeter 0.6 m, hydraulic diameter
  // 4·A/U.
  EXPECT_NEAR(w.m_Flaeche.m_dWert, 0.02, 1e-12);
  EXPECT_NEAR(w.m_Umfang.m_dWert, 0.6, 1e-12);
  EXPECT_NEAR(w.m_Dh.m_dWert, 0.08 / 0.6, 1e-12);
}

TEST_F(WaermeDb, LookupByManufacturerTypeFuelAndOutput) {
  Tabelle({{"Therma", "GK 20", "1998", fixture::kErdgasNr, 20.0, 0.0091},
           {"Therma", "GK 20", "2005", fixture::kErdgasNr, 20.0, 0.0092},
           {"Therma AG", "GK 20", "2005", fixture::kErdgasNr, 20.0, 0.0093},
           {"O'Neil \"Nord\"", "X", "2010", fixture::kHeizoelNr, 30.0, 0.0130},
           {"Solo", "S 1", "2001", fixture::kErdgasNr, 24.0, 0.0110}});
  struct Fall {
    const char* hersteller;
    const char* typ;
    const char* jahr;
    int brennstoff;
    double qn;
    double m;       // the record taken, 0: none
    int meldungen;  // message boxes shown
  } faelle[] = {
      // A short year gets its century: "98" is 1998, the first record's year: no message.
      {"Therma", "GK 20", "98", fixture::kErdgas, 20.0, 0.0091, 0},
      // "05" is 2005: the first record has another year and a second one matches, so the first
      // record is taken with the "mehrfach" message.
      {"Therma", "GK 20", "05", fixture::kErdgas, 20.0, 0.0091, 1},
      // Neither year matches: the first record, with the "mehrfach" message.
      {"Therma", "GK 20", "2020", fixture::kErdgas, 20.0, 0.0091, 1},
      // One record with another year: taken without a message.
      {"Solo", "S 1", "", fixture::kErdgas, 24.0, 0.0110, 0},
      // Quotes of both kinds stay part of the manufacturer's name.
      {"O'Neil \"Nord\"", "X", "2010", fixture::kHeizoel, 30.0, 0.0130, 0},
      // A name that only begins another one finds nothing; so does another output or fuel.
      {"Therm", "GK 20", "2005", fixture::kErdgas, 20.0, 0.0, 1},
      {"Therma", "GK 20", "2005", fixture::kErdgas, 21.0, 0.0, 1},
      {"Therma", "GK 20", "2005", fixture::kHeizoel, 20.0, 0.0, 1},
      // A quote cannot end the literal and widen the query.
      {"x\" .OR. \"1\"=\"1", "GK 20", "2005", fixture::kErdgas, 20.0, 0.0, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " / " + f.jahr);
    meldungen_.clear();
    CWaerme& w = Modul(f.hersteller, f.typ, f.jahr, f.brennstoff, f.qn);
    w.m_MVL.m_dWert = 0.0;
    w.m_AusDatenbank = 1;
    w.SucheInDatenbank(tabelle_.get());
    EXPECT_EQ(static_cast<int>(meldungen_.size()), f.meldungen);
    EXPECT_EQ(w.m_MVL.m_dWert, f.m);
    EXPECT_EQ(w.m_AusDatenbank, f.m != 0.0 ? 1 : 0);
    if (f.m == 0.0) {
      EXPECT_EQ(w.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
      ASSERT_FALSE(meldungen_.empty());
      EXPECT_NE(meldungen_[0].find(f.hersteller), std::string::npos);
      EXPECT_NE(meldungen_[0].find("nicht gefunden"), std::string::npos);
    }
    if (f.m != 0.0 && f.meldungen > 0) {
      EXPECT_NE(meldungen_[0].find("mehrfach"), std::string::npos);
    }
  }
}

TEST_F(WaermeDb, IdentityOfAnotherHeatGenerator) {
  Tabelle({{"Therma", "GK 20", "2005", fixture::kErdgasNr, 20.0, 0.0092}});
  CWaerme quelle;
  quelle.m_Hersteller.m_strWert = "Therma";
  quelle.m_Typ.m_strWert = "GK 20";
  quelle.m_Baujahr.m_strWert = "2005";
  quelle.m_Brennstoff.m_nWert = fixture::kErdgas;
  quelle.m_QnVL.m_dWert = 20.0;
  CWaerme& w = Modul("", "", "", fixture::kHeizoel, 0.0);
  w.UebernehmeKennung(quelle, tabelle_.get());
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(w.m_MVL.m_dWert, 0.0092);
}

TEST_F(WaermeDb, ExchangeFileImport) {
  Tabelle({{"Therma", "GK 24", "2005", fixture::kErdgasNr, 24.0, 0.0112}});
  auto datei = [&](const std::string& inhalt) {
    const std::string pfad = profil_->Datei("austausch.ini");
    std::ofstream(pfad) << inhalt;
    return pfad;
  };
  // "QN" 0 takes "QNMAX"; natural gas without fan is fuel number 1.
  CWaerme& w = Modul("alt", "alt", "", fixture::kHeizoel, 5.0);
  w.m_nBelegung = 2;
  w.ImportAustausch(datei("[Feuerstätte-1]\nHersteller=Therma\nTyp=GK 24\nBaujahr=2005\nQN=0\nQNMAX=24\n"
                          "QNMIN=8,5\nBrennerArt=ohne Gebläse\nBrennstoff=Erdgas\n"),
                    tabelle_.get());
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(w.m_QnVL.m_dWert, 24.0);
  EXPECT_EQ(w.m_Brennstoff.m_nWert, fixture::kErdgas);
  EXPECT_EQ(w.m_MVL.m_dWert, 0.0112);
  EXPECT_EQ(w.m_nBelegung, 0);  // the module was reset first
  EXPECT_EQ(w.m_pAufBau, &aufbau_);

  // A name that only begins with "Holz" is no known fuel: the heat generator is left incomplete
  // with the name, never calculated with a guessed fuel.
  w.ImportAustausch(datei("[Feuerstätte-1]\nHersteller=Therma\nTyp=GK 24\nQN=24\nBrennstoff=Holzpellets\n"),
                    tabelle_.get());
  EXPECT_EQ(w.m_Brennstoff.m_nWert, -1);
  EXPECT_EQ(w.m_strFehlenderBrennstoff, "Holzpellets");
  EXPECT_EQ(w.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  meldungen_.clear();
  // A missing file gives empty texts and no output: reported as not found.
  w.ImportAustausch(profil_->Datei("fehlt.ini"), tabelle_.get());
  EXPECT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(w.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  EXPECT_EQ(w.m_Hersteller.m_strWert, "");
}

TEST(WaermeerzeugerArt, ApplianceKindByFuelAndCategory) {
  BrennstoffListe.Clear();
  for (int nr : {0, 1, 6, 11, 17}) {
    CBrennstoff b = fixture::Erdgas();
    b.BRSTNR = nr;
    BrennstoffListe.Add(b);
  }
  struct Fall {
    int index, kategorie;
    const char* art;
  } faelle[] = {{0, 0, "Spezialkessel"},
                {0, 1, "unbekannt"},
                {1, 0, "Raumheizer"},
                {1, 3, "Umlaufwasserheizer"},
                {1, 5, "Gasheizkessel"},
                {1, 6, "unbekannt"},
                {2, 0, "Ölofen"},
                {3, 1, "Kaminofen"},
                {3, 2, "automatisch beschickt"},
                {3, -1, "unbekannt"},
                {4, 0, ""}};
  for (const Fall& f : faelle) {
    CWaerme w;
    w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(f.index);
    w.m_Kategorie.m_nWert = static_cast<std::int16_t>(f.kategorie);
    EXPECT_EQ(w.GetFeuerstaettenArt(), f.art) << f.index << "/" << f.kategorie;
  }
  BrennstoffListe.Clear();
}
