// The outlet page's rules: the design lists from the fitting definitions, what a chosen design sets
// (a typed zeta is kept, a design's inlet zeta set only while the program's), and the enabling by
// wind flag, obstacles and the installation's own air inlet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/outlet.h"
#include "foundation/values.h"
#include "pages/core/outlet_rules.h"
#include "tests/pages_core/german_locale.h"

namespace {

// Follows fitting definitions on their way to the outlet page: records become an outlet and an
// inlet list, a chosen entry is copied into a CMuendung, and the enabling is worked out from four
// plain values. The status of each zeta decides whether a choice may overwrite it. The tests share
// one constant table and address its designs by list position, so reordering the table breaks
// them.
const std::vector<std::pair<std::string, std::string>>& Fixture() {
  // An outlet record holds kind, number, inlet zeta, outlet zeta and wind flag: ";32;13;-1;1.5;1"
  // gives number 13, zetas -1 and 1.5, and true. Kind 32 goes to the outlets and 256 to the
  // inlets; the bend with 203 lands in neither. The padding blanks of the names are gone in the
  // lists.
  static const std::vector<std::pair<std::string, std::string>> z = {
      {"Bogen 90°           ", ";203;23;0;0.4;90"}, {"Mündung offen       ", ";32;32;-1;0;0"},
      {"Regenhaube          ", ";32;13;-1;1.5;1"},  {"LAS-Aufsatz         ", ";32;34;0.5;1.2;1"},
      {"Zuluftöffnung offen ", ";256;0;0;0.5"},     {"Zuluft mit Gitter   ", ";256;0;0;0.8"},
  };
  return z;
}

TEST(Muendung, Gestaltungen) {
  const pages::MuendungsListen l = pages::MuendungsGestaltungen(Fixture());
  ASSERT_EQ(l.austritte.size(), 3u);
  ASSERT_EQ(l.eintritte.size(), 2u);
  struct Fall {
    std::size_t i;
    const char* name;
    int nummer;
    double ein, aus;
    // Compared with keinWind, so true stands for a last field of 1.
    bool wind;
  } faelle[] = {{0, "Mündung offen", 32, -1.0, 0.0, false},
                {1, "Regenhaube", 13, -1.0, 1.5, true},
                {2, "LAS-Aufsatz", 34, 0.5, 1.2, true}};
  for (const Fall& f : faelle) {
    const pages::MuendungsGestaltung& g = l.austritte[f.i];
    EXPECT_EQ(g.name, f.name);
    EXPECT_EQ(g.nummer, f.nummer) << f.name;
    EXPECT_DOUBLE_EQ(g.zetaEintritt, f.ein) << f.name;
    EXPECT_DOUBLE_EQ(g.zetaAustritt, f.aus) << f.name;
    EXPECT_EQ(g.keinWind, f.wind) << f.name;
  }
  EXPECT_EQ(l.eintritte[1].name, "Zuluft mit Gitter");
  EXPECT_DOUBLE_EQ(l.eintritte[1].zetaAustritt, 0.8);
  EXPECT_EQ(pages::FindeGestaltung(l.austritte, "Regenhaube"), 1);
  // Only the whole name matches; a mere beginning or an empty name gives -1.
  EXPECT_EQ(pages::FindeGestaltung(l.austritte, "Regen"), -1);
  EXPECT_EQ(pages::FindeGestaltung(l.austritte, ""), -1);
}

TEST(Muendung, ZahlenUnterDeutschemGebietsschema) {
  qktest::DeutschesGebietsschema de;
  if (!de.Setze()) GTEST_SKIP() << "no German locale";
  const pages::MuendungsListen l = pages::MuendungsGestaltungen(Fixture());
  // With a decimal comma in force, a locale-bound conversion would stop at the point and read 1.5
  // as 1.
  EXPECT_DOUBLE_EQ(l.austritte[1].zetaAustritt, 1.5);
}

TEST(Muendung, GetippteZetaBleiben) {
  const pages::MuendungsListen l = pages::MuendungsGestaltungen(Fixture());
  CMuendung m;
  m.m_ZetaAustritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  m.m_ZetaEintritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  pages::UebernimmAustritt(m, l.austritte[2]);
  EXPECT_EQ(m.m_Ausfuehrung.m_strWert, "LAS-Aufsatz");
  EXPECT_EQ(m.m_AusfuehrungNr.m_nWert, 34);
  EXPECT_DOUBLE_EQ(m.m_ZetaAustritt.m_dWert, 1.2);
  EXPECT_DOUBLE_EQ(m.m_ZetaEintritt.m_dWert, 0.5);
  EXPECT_EQ(m.m_bKeinWind, 1);
  // The user types both: another design leaves them.
  m.m_ZetaAustritt.m_dWert = 2.0;
  m.m_ZetaAustritt.m_nStatus = CWerte::STATUS_BENUTZER;
  m.m_ZetaEintritt.m_dWert = 0.9;
  m.m_ZetaEintritt.m_nStatus = CWerte::STATUS_BENUTZER;
  pages::UebernimmAustritt(m, l.austritte[0]);
  EXPECT_DOUBLE_EQ(m.m_ZetaAustritt.m_dWert, 2.0);
  EXPECT_DOUBLE_EQ(m.m_ZetaEintritt.m_dWert, 0.9);
  EXPECT_EQ(m.m_bKeinWind, 0);
  // The proposal follows the new design even while the typed 0.9 stays in force.
  EXPECT_DOUBLE_EQ(m.m_dVorschlagZetaEintritt, -1.0);
  pages::UebernimmEintritt(m, l.eintritte[0]);
  EXPECT_EQ(m.m_LuftAusfuehrung.m_strWert, "Zuluftöffnung offen");
  EXPECT_DOUBLE_EQ(m.m_ZetaEintritt.m_dWert, 0.9);
  // A design with no inlet zeta of its own leaves a program's inlet zeta as it is.
  m.m_ZetaEintritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  pages::UebernimmAustritt(m, l.austritte[1]);
  EXPECT_DOUBLE_EQ(m.m_ZetaEintritt.m_dWert, 0.9);
  pages::UebernimmEintritt(m, l.eintritte[1]);
  // An inlet design carries its value in zetaAustritt, yet the outlet's inlet zeta receives it.
  EXPECT_DOUBLE_EQ(m.m_ZetaEintritt.m_dWert, 0.8);
}

TEST(Muendung, Freigaben) {
  struct Fall {
    bool wind;
    int hindernisse;
    bool eigener;
    double zetaEin;
    bool lage, hindernis, sichtbar, liste;
  } faelle[] = {
      {false, 0, false, -1.0, true, false, false, false}, {false, 1, false, -1.0, true, true, false, false},
      {true, 1, false, -1.0, false, false, false, false}, {false, 0, true, -1.0, true, false, true, true},
      {false, 0, true, 0.5, true, false, true, false},
  };
  // The rows pin these rules: the wind flag disables the position, and the obstacle needs both an
  // enabled position and a count above zero. The inlet shows only for an installation with its
  // own, and its list is enabled only if the design brings no inlet zeta: -1 enables it, 0.5 does
  // not.
  for (const Fall& f : faelle) {
    const pages::MuendungsFreigaben r = pages::Freigaben(f.wind, f.hindernisse, f.eigener, f.zetaEin);
    const int n = static_cast<int>(&f - faelle);
    EXPECT_EQ(r.lage, f.lage) << n;
    EXPECT_EQ(r.hindernis, f.hindernis) << n;
    EXPECT_EQ(r.eintrittSichtbar, f.sichtbar) << n;
    EXPECT_EQ(r.eintrittListe, f.liste) << n;
  }
}

}  // namespace
