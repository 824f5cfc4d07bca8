// Fixture of the base-package tests: a converter with the state a section reader would leave, one
// tender section, and the quantities of catalogue articles (named by role) in that section.
#pragma once

#include <string>
#include <vector>

#include "extension/rules/base_package_support.h"
#include "extension_fixture.h"

namespace exttest {

// One catalogue article by its role.
struct Art {
  int sys;
  std::string rolle;
  int groesse = 0;
  double durchm = 0;
  std::string variante = "00";
  std::string Nr() const { return grundbau::Nr(sys, rolle, groesse, durchm, variante); }
};
inline std::ostream& operator<<(std::ostream& os, const Art& a) {
  return os << a.sys << " " << a.rolle << " " << a.groesse << " " << a.durchm << " \"" << a.variante << "\"";
}

// An article with its expected quantity.
struct Soll {
  Art art;
  double menge;
};

class BasePackageTest : public ExtensionTest {
 protected:
  // Quantity of the article in the section; -1 when the section has no line of it.
  double Menge(double ab, const Art& a) { return nGetArtikelAnz(ab, a.Nr()); }
  // Useful length of the article [mm].
  static double NL(const Art& a) { return nGetMasz(a.Nr(), "NL"); }

  // Every expected article with its quantity, and none of the absent ones.
  void Pruefe(double ab, const std::vector<Soll>& soll, const std::vector<Art>& fehlt, const std::string& fall) {
    for (const Soll& s : soll) EXPECT_EQ(Menge(ab, s.art), s.menge) << fall << ": " << s.art;
    for (const Art& a : fehlt) EXPECT_LE(Menge(ab, a), 0) << fall << ": " << a << " should be absent";
  }
  // The sum of the useful lengths of the articles [mm].
  static double Summe(const std::vector<Art>& arts) {
    double s = 0;
    for (const Art& a : arts) s += NL(a);
    return s;
  }

  CSP_Zenth2VELK k_;
};

}  // namespace exttest
