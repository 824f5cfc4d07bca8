/*
 * Checks the path from the form dialog's accept to its two targets, the form file with the page
 * margins and the settings with the print options. Margins are checked first, and a refusal leaves
 * both targets untouched. Otherwise the form is rewritten and the options are saved, even when the
 * rewrite fails. Each test works on files in its own folder, and the message boxes that were shown
 * are read from boxes_.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_test_support.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "uilib/core/form_setup.h"

namespace {

namespace fs = std::filesystem;

class FormSetup : public qktest::DialogTest {
 protected:
  // The tests rewrite the form, so they get a copy and the test data stays as it is. copy_file
  // refuses an existing target, so call this once per test.
  std::string CopyFixture() {
    const std::string form = Path("margins_form.LST");
    fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form);
    return form;
  }
};

TEST_F(FormSetup, MarginsOutsideZeroToTwoCentimetresAreRefused) {
  struct {
    double links, oben;
    ERandPruefung expected;
  } cases[] = {
      {0.0, 0.0, ERandPruefung::kOk},     {2.0, 2.0, ERandPruefung::kOk},     {1.25, 0.5, ERandPruefung::kOk},
      {2.01, 0.0, ERandPruefung::kLinks}, {0.0, 2.01, ERandPruefung::kOben},  {2.01, 2.01, ERandPruefung::kLinks},
      {-0.1, 0.0, ERandPruefung::kLinks}, {0.0, -0.01, ERandPruefung::kOben},
  };
  // The margins take the top value first and the left one second, the reverse of the table's
  // columns. When both are out of range, the left one is named.
  for (const auto& c : cases) EXPECT_EQ(PruefeRaender({c.oben, c.links}), c.expected) << c.links << " / " << c.oben;
  EXPECT_EQ(RandMeldung(), "Rand:\t\t\tzwischen 0.00 .. 2.00 cm");

  // The accept refuses and writes nothing.
  const std::string form = CopyFixture();
  const std::string before = qktest::ReadAll(form);
  ERandPruefung focus = ERandPruefung::kOk;
  CDruckOptionen options;
  // Top 0.0 is allowed and left 2.01 is not, so the focus has to go to the left field.
  EXPECT_FALSE(UebernimmFormularKonfiguration(form, {0.0, 2.01}, &options, &focus));
  EXPECT_EQ(focus, ERandPruefung::kLinks);
  EXPECT_EQ(boxes_, std::vector<std::string>{RandMeldung()});
  EXPECT_EQ(qktest::ReadAll(form), before);
  // The settings file comes into being with the first write, so its absence shows that no option
  // was saved either.
  EXPECT_FALSE(fs::exists(ini_));
}

TEST_F(FormSetup, TheRewriteChangesOnlyTheLayoutOffsets) {
  const std::string form = CopyFixture();
  EXPECT_EQ(LiesSeitenraender(form), (CSeitenraender{0.1, 0.1}));
  // A second name of the old file shows whether the form was replaced or overwritten in place.
  const std::string original = qktest::ReadAll(form);
  // A hard link shares the file's data. Writing in place would change the text under both names,
  // while putting a new file under the form's name leaves the old text here.
  fs::create_hard_link(form, Path("old_name.LST"));

  std::string error;
  ASSERT_TRUE(SchreibeSeitenraender(form, {0.25, 1.15}, &error)) << error;
  EXPECT_EQ(LiesSeitenraender(form), (CSeitenraender{0.25, 1.15}));
  // Replaced through a new file, and no temporary file left behind.
  EXPECT_EQ(qktest::ReadAll(Path("old_name.LST")), original);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.is_regular_file()) ++files;
  // The form and its second name make two; a temporary file left over would be the third.
  EXPECT_EQ(files, 2);

  const std::string golden = std::string(QK_TEST_DATA) + "/dialogs/margins_form_expected.LST";
  // With the variable set to 1 the result becomes the new expected file in the test data and the
  // test is skipped, so nothing is compared in that run.
  if (const char* update = std::getenv("QK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    fs::copy_file(form, golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden file rewritten: " << golden;
  }
  EXPECT_EQ(qktest::ReadAll(form), qktest::ReadAll(golden));
}

// One centimetre is 10000 units, and the product is rounded: 1.99999 cm is 19999.9 and becomes
// 20000, where cutting would give 19999.
TEST_F(FormSetup, CentimetresBecomeWholeMicrometresWithoutLosingOne) {
  struct {
    double cm;
    long um;
  } cases[] = {{0.0, 0}, {0.25, 2500}, {1.15, 11500}, {2.0, 20000}, {0.0001, 1}, {1.99999, 20000}};
  for (const auto& c : cases) EXPECT_EQ(RandInFormEinheit(c.cm), c.um) << c.cm;
}

TEST_F(FormSetup, AFormThatCannotBeWrittenIsReportedAndTheOptionsAreStillSaved) {
  const std::string missing = Path("fehlt.LST");
  std::string error;
  EXPECT_FALSE(SchreibeSeitenraender(missing, {0.5, 0.5}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(missing));

  CDruckOptionen options;
  options.formular = 0;
  options.detail = 0;
  // The accept still succeeds here and the box only reports the form, unlike a margin out of
  // range, which makes it return false.
  EXPECT_TRUE(UebernimmFormularKonfiguration(missing, {0.5, 0.5}, &options));
  ASSERT_EQ(boxes_.size(), 1u);
  // rfind from position 0 is a prefix test, so further text may follow the message.
  EXPECT_EQ(boxes_[0].rfind(LoadString(201), 0), 0u);
  EXPECT_FALSE(fs::exists(missing));
  // A missing entry would read as -1, so the 0 must have been written.
  EXPECT_EQ(plat::GetProfileInt("LuL", "Formular", -1), 0);
}

TEST_F(FormSetup, OptionsFollowThePrintJobAndShortPrintLocksTheDetails) {
  // No settings: the form kind the print uses, as the program gives it.
  for (int art : {0, 1}) EXPECT_EQ(LiesDruckOptionen(art).formular, art);
  CDruckOptionen o = LiesDruckOptionen(0);
  EXPECT_EQ(o.kopfdruck, 1);
  EXPECT_EQ(o.detail, 0);
  EXPECT_EQ(o.hrstSchorn, 1);
  // Accepting unchanged options keeps the print kind the print uses.
  ASSERT_TRUE(SchreibeDruckOptionen(o));
  EXPECT_EQ(plat::GetProfileInt("LuL", "Formular", -1), o.formular);

  // Short print clears and locks the detail option; standard print offers it.
  CDruckOptionen shortPrint;
  shortPrint.formular = 0;
  shortPrint.detail = 1;
  // The options are passed by reference and changed: detail goes from 1 to 0 in shortPrint itself,
  // so saving it afterwards stores the cleared value.
  CFormularAnsicht view = FormularAnsicht(shortPrint, false);
  EXPECT_FALSE(view.detailAktiv);
  EXPECT_TRUE(view.formularArtSichtbar);
  EXPECT_EQ(shortPrint.detail, 0);
  CDruckOptionen standard;
  standard.formular = 1;
  standard.detail = 1;
  view = FormularAnsicht(standard, false);
  EXPECT_TRUE(view.detailAktiv);
  EXPECT_EQ(standard.detail, 1);
  // A multiple occupancy hides the form kind.
  EXPECT_FALSE(FormularAnsicht(standard, true).formularArtSichtbar);
}

TEST_F(FormSetup, AcceptWritesMarginsAndTheNineOptions) {
  const std::string form = CopyFixture();
  CDruckOptionen o;
  o.farbe = 1;
  o.formular = 0;
  o.hrstWrz = 0;
  // 2.0 and 0.0 are the two ends of the allowed range, and both still pass.
  ASSERT_TRUE(UebernimmFormularKonfiguration(form, {2.0, 0.0}, &o));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(LiesSeitenraender(form), (CSeitenraender{2.0, 0.0}));
  // Without the flush the read below could be answered from memory instead of from the settings
  // file.
  plat::FlushProfileCache();
  EXPECT_EQ(LiesDruckOptionen(plat::GetProfileInt("LuL", "Formular", -1)), o);
}

}  // namespace
