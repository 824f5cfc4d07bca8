// The fittings of the calculation's sample data and the bend rule speak one vocabulary per product
// line: every fitting the resistance table offers to the sections of a line the tender program
// sells (the rows with a "$" list of the line's system numbers) becomes a priced catalogue article
// of that line, in every catalogue diameter, inside a connecting piece and in the chimney.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "extension/rules/rules.h"
#include "extension/runtime.h"
#include "fitting_rule_fixture.h"
#include "platform/text/text.h"
#include "tender/articledb/article_records.h"
#include "tender/articledb/catalogue_table.h"
#include "tools/mkdata/table_source.h"

namespace exttest {
namespace {

// One fitting of the resistance table: designation, angle [°] and the calculation's system
// numbers it is offered to.
struct Formstueck {
  std::string bezeichnung;
  double winkel = 0;
  std::vector<int> systeme;
};

// The ZETA rows of SONST with a system list: "BEZ" and "WERTE" = ";mask;type;flag;zeta;angle$20,21".
std::vector<Formstueck> LinienFormstuecke() {
  const mkdata::CsvTable csv = mkdata::ReadCsv(std::string(QK_SOURCE_DIR) + "/data/tables/SONST.csv");
  std::vector<Formstueck> out;
  for (const auto& row : csv.rows) {
    if (row.size() < 3 || row[0] != "ZETA") continue;
    const std::string& werte = row[2];
    const std::size_t dollar = werte.find('$');
    if (dollar == std::string::npos) continue;
    std::vector<std::string> felder;
    std::stringstream teile(werte.substr(0, dollar));
    for (std::string f; std::getline(teile, f, ';');) felder.push_back(f);
    Formstueck f;
    f.bezeichnung = row[1];
    f.winkel = felder.size() > 5 ? std::stod(felder[5]) : 0.0;
    std::stringstream liste(werte.substr(dollar + 1));
    for (std::string n; std::getline(liste, n, ',');) f.systeme.push_back(std::stoi(n));
    out.push_back(f);
  }
  return out;
}

class FittingVocabulary : public FittingRuleTest {
 protected:
  void SetUp() override {
    FittingRuleTest::SetUp();
    CSystemVector systeme;
    app_->Datenbank().LoadSysteme(systeme, true);
    for (const CSystem& s : systeme) {
      std::stringstream text(s.m_Durchm.Text());
      for (std::string d; std::getline(text, d, '|');)
        if (!d.empty()) durchm_[s.m_SysNr].push_back(std::stoi(d));
    }
  }
  std::map<int, std::vector<int>> durchm_;
};

TEST_F(FittingVocabulary, EveryFittingOfALineIsAPricedArticleOfThatLine) {
  const std::vector<Formstueck> formstuecke = LinienFormstuecke();
  ASSERT_GE(formstuecke.size(), 10u) << "the product lines' fittings are missing from SONST";
  std::set<int> linien;
  std::vector<std::string> ohne;
  int geprueft = 0;
  for (const Formstueck& f : formstuecke) {
    for (int calc : f.systeme) {
      CSP_Zenth2VELK uebersetzer;
      const int sys = nGanz(uebersetzer.nTranslateSysNr(calc));
      if (sys == -1) continue;  // a line the tender program does not sell
      linien.insert(sys);
      for (int d : durchm_.at(sys)) {
        for (double verb : {1.0, 0.0}) {
          k_ = CSP_Zenth2VELK();
          k_.m_nAnzZuege = 1;
          k_.m_nRestlaenge = 10000;
          k_.m_bEinzelbelegung = true;
          k_.m_bGrundFitting = true;  // the base package's bend is placed already
          k_.m_bImVerbStueck = verb == 1.0;
          const Wirkung w = Lauf([&](double ab) { k_.vInsertKnick(ab, 1, sys, f.winkel, d, 0, f.bezeichnung, verb); });
          ++geprueft;
          bool bepreist = false;
          for (const Zeile& z : w.zeilen)
            if (!z.artNr.empty() && z.menge > 0 && nGetArtikelPreis(z.artNr, 1) > 0) bepreist = true;
          if (!bepreist)
            ohne.push_back(plat::Format("%s (System %d, %d mm, %s)", f.bezeichnung.c_str(), sys, d,
                                        verb == 1.0 ? "Verbindungsstück" : "Schornstein"));
        }
      }
    }
  }
  EXPECT_EQ(linien, (std::set<int>{60, 76, 80}));
  EXPECT_GT(geprueft, 100);
  std::string liste;
  for (const std::string& o : ohne) liste += "\n  " + o;
  EXPECT_TRUE(ohne.empty()) << ohne.size() << " fittings without a priced article:" << liste;
}

// The general fittings of the resistance table (the rows without a system list, offered to every
// section) and an unnamed bend: on the lines whose rule names every fitting itself (PASMIR,
// TORVEL) each becomes that line's priced article of its kind, an inspection bend an inspection
// bend; a plain bend never becomes an inspection bend.
TEST_F(FittingVocabulary, GeneralFittingsAreTheLinesOwnArticles) {
  const struct {
    const char* bezeichnung;
    double winkel;  // [°]
    bool revision;
  } faelle[] = {
      {"Bogen 90°", 90, false},           {"Bogen 45°", 45, false},  {"Bogen 30°", 30, false},
      {"Bogen 15°", 15, false},           {"Winkel 87°", 87, false}, {"Revisionsbogen 87°", 87, true},
      {"Bogen 90° groß", 90, false},      {"", 90, false},           {"", 0, false},
      {"Knick (Winkelstück)", 90, false},
  };
  std::map<std::string, int> linie;  // article number -> line, of the catalogue
  for (const CKatalogEintrag& e : regeln::Katalog().Eintraege()) linie.emplace(e.artNr, e.sysNr);
  for (const int sys : {80, 60}) {
    for (const auto& f : faelle) {
      for (double verb : {1.0, 0.0}) {
        SCOPED_TRACE(plat::Format("%s, %.0f°, System %d, %s", f.bezeichnung, f.winkel, sys,
                                  verb == 1.0 ? "Verbindungsstück" : "Schornstein"));
        const int d = durchm_.at(sys).front();
        k_ = CSP_Zenth2VELK();
        k_.m_nAnzZuege = 1;
        k_.m_nRestlaenge = 10000;
        k_.m_bEinzelbelegung = true;
        k_.m_bGrundFitting = true;
        k_.m_bImVerbStueck = verb == 1.0;
        const Wirkung w = Lauf([&](double ab) { k_.vInsertKnick(ab, 1, sys, f.winkel, d, 0, f.bezeichnung, verb); });
        int teile = 0;
        bool revision = false;
        for (const Zeile& z : w.zeilen) {
          if (z.artNr.empty() || z.menge <= 0) continue;
          const auto it = linie.find(z.artNr);
          if (it == linie.end() || it->second != sys) continue;  // a cover or seal of another family
          EXPECT_GT(nGetArtikelPreis(z.artNr, 1), 0) << z.artNr;
          ++teile;
          const std::string rolle = [&] {
            for (const CKatalogEintrag& e : regeln::Katalog().Eintraege())
              if (e.artNr == z.artNr) return e.rolle;
            return std::string();
          }();
          revision = revision || rolle.find("evision") != std::string::npos;
        }
        EXPECT_GE(teile, 1) << "no priced article of the line";
        EXPECT_EQ(f.revision, revision);
        // the fitting takes its share of the section's length
        EXPECT_LT(k_.m_nRestlaenge, 10000);
      }
    }
  }
}

}  // namespace
}  // namespace exttest
