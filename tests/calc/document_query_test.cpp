// The document a module asks and the operating-state context it holds.
#include <gtest/gtest.h>

#include "calc/document_query.h"
#include "calc_test_support.h"
#include "platform/archive/archive.h"

namespace {

// An object that asks the document it is linked to, as modules and records do.
struct Teil : CDokumentTeil {};

TEST(DocumentQuery, WithoutADocumentEveryQueryAnswersZero) {
  Teil t;
  for (int code : {2, 9, 37, 42, 73, 94}) EXPECT_EQ(t.QueryDocumentFact(code, 1, 2), 0) << code;
  double d = 7.0;
  // A zero answer means there is no value, so the call reports false and the caller's variable
  // keeps what it held, here 7.0.
  EXPECT_FALSE(t.QueryDocumentDouble(DQ_MASSENSTROM_VOLLAST, d));
  EXPECT_EQ(d, 7.0);
}

TEST(DocumentQuery, ForwardsCodeAndArgumentsAndReadsDoubleAnswers) {
  // The double answer travels as an address packed into an integer, so the variable behind it must
  // outlive the lambda call that returns it.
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
  Teil t;
  doc.Verbinde(t);
  // This code misses the temperature branch and gets 0, while the recorded values show that the
  // code and both arguments arrive unchanged and in order.
  EXPECT_EQ(t.QueryDocumentFact(DQ_NEBENLUFT_POSITION, 4, 9), 0);
  EXPECT_EQ(letzterCode, 49);
  EXPECT_EQ(a1, 4);
  EXPECT_EQ(a2, 9);
  double temperatur = 0.0;
  EXPECT_TRUE(t.QueryDocumentDouble(DQ_LUFTTEMPERATUR, temperatur, 1));
  EXPECT_EQ(temperatur, 12.5);
  // Argument 2 makes the handler overwrite the shared double with 8.0, so a repeated query must
  // read it afresh instead of keeping 12.5.
  EXPECT_TRUE(t.QueryDocumentDouble(DQ_LUFTTEMPERATUR, temperatur, 2));
  EXPECT_EQ(temperatur, 8.0);
}

TEST(DocumentQuery, SecondaryAirDefaultsToNoDevice) {
  Teil t;
  EXPECT_FALSE(t.Dokument().HatNebenluftGeraet());
  CDokumentKontext doc;
  t.SetzeDokument(&doc);
  EXPECT_FALSE(t.Dokument().HatNebenluftGeraet());
  // Set after linking, so the part has to read the flag through its link to the document.
  doc.m_bNebenluftGeraet = true;
  EXPECT_TRUE(t.Dokument().HatNebenluftGeraet());
}

TEST(OperatingStateContext, HoldsFlagsIndexAndFileVersion) {
  Teil t;
  EXPECT_EQ(t.GetBetriebszustandFlags(), 0);  // no document: no state
  EXPECT_EQ(t.GetBetriebszustandIndex(), -1);
  CDokumentKontext doc;
  t.SetzeDokument(&doc);
  doc.SetBetriebszustandFlags(BZ_VOLLLAST | BZ_NEBENLUFT);
  doc.SetBetriebszustandIndex(-1);
  EXPECT_EQ(t.GetBetriebszustandFlags(), 9);
  EXPECT_EQ(t.GetBetriebszustandIndex(), -1);
  // The index changes on its own; -1 is also the answer without a document.
  doc.SetBetriebszustandIndex(3);
  EXPECT_EQ(t.GetBetriebszustandIndex(), 3);

  plat::Archive schreiben("x.bin");
  EXPECT_TRUE(DokumentVersionAb(schreiben, 118));  // writing: every part belongs in the file
  plat::Archive lesen(std::string(), "x.bin");
  // The version bound is inclusive: content of version 40 has the parts introduced at 40 but not
  // those of 41.
  lesen.SetContentVersion(40);
  EXPECT_TRUE(DokumentVersionAb(lesen, 40));
  EXPECT_FALSE(DokumentVersionAb(lesen, 41));
}

}  // namespace
