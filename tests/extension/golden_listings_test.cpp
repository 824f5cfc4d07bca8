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
  const Installation faelle[] = {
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
  for (const Installation& f : faelle) {
    vClearVELK();
    protokoll_ = Protokoll();
    ASSERT_TRUE(Uebernehmen(f)) << f.eingabe;
    VergleicheGolden(Liste(), f.golden);
  }
}

}  // namespace
}  // namespace exttest
