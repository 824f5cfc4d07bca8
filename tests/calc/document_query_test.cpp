// The document-query hook and the operating-state context.
#include <gtest/gtest.h>

#include "calc/document_query.h"
#include "calc_test_support.h"
#include "platform/archive/archive.h"

namespace {

TEST(DocumentQuery, WithoutADocumentEveryQueryAnswersZero) {
  auto vorher = SetDocumentQueryHandler({});
  for (int code : {2, 9, 37, 42, 73, 94}) EXPECT_EQ(QueryDocumentFact(code, 1, 2), 0) << code;
  double d = 7.0;
  EXPECT_FALSE(QueryDocumentDouble(DQ_MASSENSTROM_VOLLAST, d));
  EXPECT_EQ(d, 7.0);
  SetDocumentQueryHandler(vorher);
}

TEST(DocumentQuery, ForwardsCodeAndArgumentsAndReadsDoubleAnswers) {
  static double geteilt = 0.0;
  int letzterCode = 0;
  std::intptr_t a1 = 0, a2 = 0;
  testsupport::DocumentQueryScope doc([&](int code, std::intptr_t x, std::intptr_t y) -> std::intptr_t {
    letzterCode = code;
    a1 = x;
    a2 = y;
    if (code == DQ_LUFTTEMPERATUR) {
      geteilt = (x == 1) ? 12.5 : 8.0;
      return reinterpret_cast<std::intptr_t>(&geteilt);
    }
    return 0;
  });
  EXPECT_EQ(QueryDocumentFact(DQ_NEBENLUFT_POSITION, 4, 9), 0);
  EXPECT_EQ(letzterCode, 49);
  EXPECT_EQ(a1, 4);
  EXPECT_EQ(a2, 9);
  double t = 0.0;
  EXPECT_TRUE(QueryDocumentDouble(DQ_LUFTTEMPERATUR, t, 1));
  EXPECT_EQ(t, 12.5);
  EXPECT_TRUE(QueryDocumentDouble(DQ_LUFTTEMPERATUR, t, 2));
  EXPECT_EQ(t, 8.0);
}

TEST(DocumentQuery, SecondaryAirHookDefaultsToNoDevice) {
  auto vorher = SetSecondaryAirQuery({});
  EXPECT_FALSE(InstallationHasSecondaryAirDevice());
  SetSecondaryAirQuery([] { return true; });
  EXPECT_TRUE(InstallationHasSecondaryAirDevice());
  SetSecondaryAirQuery(vorher);
}

TEST(OperatingStateContext, HoldsFlagsIndexAndFileVersion) {
  SetBetriebszustandFlags(BZ_VOLLLAST | BZ_NEBENLUFT);
  SetBetriebszustandIndex(-1);
  EXPECT_EQ(GetBetriebszustandFlags(), 9);
  EXPECT_EQ(GetBetriebszustandIndex(), -1);
  SetBetriebszustandIndex(3);
  EXPECT_EQ(GetBetriebszustandIndex(), 3);

  plat::Archive schreiben("x.bin");
  EXPECT_TRUE(DokumentVersionAb(schreiben, 118));  // writing: every part belongs in the file
  plat::Archive lesen(std::string(), "x.bin");
  lesen.SetContentVersion(40);
  EXPECT_TRUE(DokumentVersionAb(lesen, 40));
  EXPECT_FALSE(DokumentVersionAb(lesen, 41));
}

}  // namespace
