// The tender program started by a partner run asks the calculation program for the
// installation over DDE while the calculation program waits for it to end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app_test_support.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

class PartnerDde : public apptest::ProgramFolderTest {};

TEST_F(PartnerDde, WartendesProgrammBedientDasAngebotsprogramm) {
  const std::string antwort = prog_ + "/velk-antwort.txt";
  const std::string velk = prog_ + "/VELK";
  WriteAll(velk, "#!/bin/sh\nexec \"" + std::string(QK_APP_PEER) + "\" request \"" + antwort + "\"\n");
  ::chmod(velk.c_str(), 0755);
  const std::string ein = prog_ + "/anfrage.txt", aus = prog_ + "/antwort.txt";
  WriteAll(ein, ReadAll(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage"));
  const apptest::Lauf l = apptest::StarteProgramm(prog_, {"<QERMAND IN=\"" + ein + "\" OUT=\"" + aus + "\">"});
  EXPECT_EQ(0, l.status) << l.fehler << ReadAll(aus);
  // The tender program got the installation, not a time-out.
  EXPECT_EQ(0u, ReadAll(antwort).rfind("<ABGASANLAGE", 0)) << ReadAll(antwort);
}

}  // namespace
