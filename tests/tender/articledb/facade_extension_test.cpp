// The facade handed to an extension library: a library loaded at run time looks articles,
// dimensions, systems and tender texts up through it.
#include <filesystem>

#include "articledb_test_support.h"
#include "platform/dynlib/dynlib.h"
#include "tender/articledb/dll_database.h"

namespace qktest {
namespace {

using ExtensionLookupFn = int(CDLLDatabase*, const char*, int, std::string*, int*, double*);

// The useful length comes from three rows: the article's MASZE row points to assignment 1, the
// ZUORD row with that number labels its column M1 as "NL", and so M1 of the MASZE row, 933.0, is
// the answer.
TEST_F(ArticleDbTest, FacadeServesAnExtensionLibrary) {
  Write("ARTIKEL", {{{"ARTNR", "PM- 100 1000 0113 00"}, {"ARTBEZ1", "Rohrelement 1000 mm"}, {"EURO", "86.50"}}});
  Write("MASZE", {{{"ARTNR", "PM- 100 1000 0113 00"}, {"ZUORDNR", "1"}, {"M1", "933.0"}}});
  Write("ZUORD", {{{"ZUORDNR", "1"}, {"BEZEICH", "Rohr"}, {"M1", "NL"}}});
  Write("SYSTEMS", {{{"SYSNR", "80"}, {"HERST", "Ziegler & Roth"}, {"BEZEICH", "Pasmir"}, {"ENABLE", "1"},
                     {"AUS_KURZ", "Edelstahl-Abgasanlage PASMIR"}}});
  ASSERT_TRUE(OpenDaBa().AlleOffen());
  // The copy ends in .so but is asked for as .dll below, so the load succeeds only if OpenIn turns
  // the one name into the other.
  std::filesystem::copy_file(QK_TEST_EXTENSION, dir_ / "TestExtension.so");
  plat::DynLib lib;
  ASSERT_TRUE(lib.OpenIn(dir_.string(), "TestExtension.dll")) << lib.Error();
  auto* lookup = lib.Function<ExtensionLookupFn>("ExtensionLookup");
  ASSERT_NE(lookup, nullptr) << lib.Error();

  CDLLDatabase facade(&daba_);
  std::string text;
  int cents = 0;
  double nl = 0;
  ASSERT_EQ(lookup(&facade, "PM- 100 1000 0113 00", 80, &text, &cents, &nl), 1);
  EXPECT_EQ(text, "Rohrelement 1000 mm | Ziegler & Roth Pasmir | Edelstahl-Abgasanlage PASMIR");
  // The price reaches the extension in whole cents: 86.50 euro gives 8650.
  EXPECT_EQ(cents, 8650);
  EXPECT_DOUBLE_EQ(nl, 933.0);
  // A number lacking its last group must not match by its beginning.
  EXPECT_EQ(lookup(&facade, "PM- 100 1000 0113", 80, &text, &cents, &nl), 0);
}

}  // namespace
}  // namespace qktest
