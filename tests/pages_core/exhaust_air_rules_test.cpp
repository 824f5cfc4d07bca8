// The exhaust-air pages' rules: the opening's fields per shape, the valve products' data texts,
// the choice of a stored product and what a product does to a valve's zeta.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/values.h"
#include "pages/core/exhaust_air_rules.h"
#include "tests/pages_core/german_locale.h"

using namespace pages;

TEST(AbluftRegeln, ShapeShowsItsFields) {
  const struct {
    int form;
    std::string label;
    bool durchmesser, zweiteWeite;
  } faelle[] = {{0, "&Durchmesser", true, false},
                {1, "lichte We&ite", false, false},
                {2, "lichte Weite &1", false, true},
                {3, "lichte Weite &1", false, true}};
  for (const auto& f : faelle) {
    const COeffnungFormFelder felder = OeffnungFormFelder(f.form);
    EXPECT_EQ(std::string(felder.label.deutsch), f.label) << f.form;
    EXPECT_EQ(felder.durchmesser, f.durchmesser) << f.form;
    EXPECT_EQ(felder.zweiteWeite, f.zweiteWeite) << f.form;
  }
}

// The data texts are read with "." also where the locale writes a decimal comma.
TEST(AbluftRegeln, ValveDataTexts) {
  qktest::DeutschesGebietsschema gebiet;
  const bool deutsch = gebiet.Setze();
  const struct {
    std::string text;
    std::optional<double> min, max, d;
  } faelle[] = {
      {"20;80#0.125", 20.0, 80.0, 0.125},
      {"30;900", 30.0, 900.0, std::nullopt},
      {"Tellerventil", std::nullopt, std::nullopt, std::nullopt},
      {"#0.1", std::nullopt, std::nullopt, 0.1},
      {"12.5; x", 12.5, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& f : faelle) {
    const CVentilDaten d = LiesVentilDaten(f.text);
    EXPECT_EQ(d.zetaMin, f.min) << f.text << (deutsch ? " (German locale)" : "");
    EXPECT_EQ(d.zetaMax, f.max) << f.text;
    EXPECT_EQ(d.durchmesser, f.d) << f.text;
  }
}

TEST(AbluftRegeln, StoredNameChoosesTheFirstEntryItBegins) {
  const std::vector<CVentilProdukt> liste = {{"Zuluft AV 10", ""}, {"Ablufttelle 75", ""}, {"Ablufttelle 100", ""}};
  EXPECT_EQ(ProduktZuName(liste, ""), 0) << "an empty name takes the first entry";
  EXPECT_EQ(ProduktZuName(liste, "ABLUFTTELLE"), 1) << "case ignored, first match";
  EXPECT_EQ(ProduktZuName(liste, "Ablufttelle 100"), 2);
  EXPECT_EQ(ProduktZuName(liste, "Tellerventil"), -1);
  EXPECT_EQ(ProduktZuName({}, ""), -1);
}

TEST(AbluftRegeln, ProductDataIntoTheValve) {
  CWDouble zeta;
  zeta.m_dMin = 10.0;
  zeta.m_dMax = 1200.0;
  zeta.m_dWert = 50.0;
  zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  double d = 0.0;
  // A proposed zeta takes the product's lower limit; the diameter comes with it.
  UebernimmVentilDaten("20;80#0.125", zeta, d);
  EXPECT_DOUBLE_EQ(zeta.m_dMin, 20.0);
  EXPECT_DOUBLE_EQ(zeta.m_dMax, 80.0);
  EXPECT_DOUBLE_EQ(zeta.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(d, 0.125);
  // Without ";" the limits stay, but a proposed zeta still takes the (old) lower limit.
  zeta.m_dWert = 70.0;
  UebernimmVentilDaten("Tellerventil", zeta, d);
  EXPECT_DOUBLE_EQ(zeta.m_dMin, 20.0);
  EXPECT_DOUBLE_EQ(zeta.m_dMax, 80.0);
  EXPECT_DOUBLE_EQ(zeta.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(d, 0.125) << "no diameter in the text keeps the old one";
  // The user's zeta keeps its value; only its limits change.
  zeta.m_dWert = 66.0;
  zeta.m_nStatus = CWerte::STATUS_BENUTZER;
  UebernimmVentilDaten("30;900", zeta, d);
  EXPECT_DOUBLE_EQ(zeta.m_dWert, 66.0);
  EXPECT_DOUBLE_EQ(zeta.m_dMin, 30.0);
  EXPECT_DOUBLE_EQ(zeta.m_dMax, 900.0);
}
