// Tender listings of installations that the calculation program wrote (tests/data/exchange), with
// the product systems of the manufacturer put in: every section with its lines (article number,
// quantity, alternative flag), and what the user was told and asked. The listings change as the
// article rules grow; renew them with QK_UPDATE_GOLDEN=1 and read the difference.
#include "golden_support.h"

namespace exttest {
namespace {

class GoldenListings : public ExtensionTest {
 protected:
  std::string Liste() { return exttest::Liste(*doc_, protokoll_); }
};

TEST_F(GoldenListings, CalculatedInstallationsBecomeTenders) {
  struct Fall {
    const char* eingabe;
    std::vector<int> systeme;
    std::vector<std::pair<std::string, std::string>> ersetzen;
    const char* golden;
  };
  const Fall faelle[] = {
      {"calculated_stove.tag", {20, 20}, {}, "stove_dolvex.txt"},
      {"calculated_stove.tag", {21, 21}, {}, "stove_pasmir.txt"},
      {"single_occupancy.tag", {20, 20, 20}, {}, "single_occupancy_dolvex.txt"},
      {"multiple_occupancy.tag", {20, 20, 20, 20, 20, 20}, {}, "multiple_occupancy_dolvex.txt"},
      {"calculated_stove.tag",
       {21, 22},
       {{"TYP=\"KONV\" LAS=\"NEIN\"", "TYP=\"AL\" LAS=\"JA\""}},
       "air_flue_pasmir_torvel.txt"},
      // a Pasmir connecting piece on a Dolvex chimney of type AL, a positive-pressure boiler, a
      // silencer and a rain cowl: transition, adaptor, silencer, cowl and seals
      {"single_occupancy.tag",
       {20, 21},
       {{"BEZEICHNUNG=\"SD '50'/x\"", "BEZEICHNUNG=\"Schalld\xC3\xA4mpfer TONVAR 20\""},
        {"BEZEICHNUNG=\"Haube 'H1'\"", "BEZEICHNUNG=\"Regenhaube\""},
        {"TYP=\"KONV\"", "TYP=\"AL\""},
        {"PWU=\"NEIN\" TW=65.0", "PWU=\"JA\" TW=65.0"},
        {"NLV=0 NLVORT=0", "NLV=1 NLVORT=3"}},
       "fittings_dolvex_pasmir.txt"},
      // a ZIRO-Plus chimney in a shaft with a Dolvex connecting piece: shaft elements, reduction
      // and boiler adaptor
      {"single_occupancy.tag", {27, 20}, {}, "fittings_ziro_plus_dolvex.txt"},
  };
  for (const Fall& f : faelle) {
    vClearVELK();
    protokoll_ = Protokoll();
    std::string text =
        MitSystemen(Lesen(std::filesystem::path(QK_TEST_DATA) / "exchange" / f.eingabe), f.systeme, f.ersetzen);
    std::string optionen;
    int ergebnis = 1;
    GetOptionen(0, 0, 0, text, optionen, &ergebnis);
    ASSERT_EQ(ergebnis, 1) << f.eingabe;
    CSP_Zenth2VELK k;
    k.vGetZenthString(text, optionen);
    VergleicheGolden(Liste(), f.golden);
  }
}

}  // namespace
}  // namespace exttest
