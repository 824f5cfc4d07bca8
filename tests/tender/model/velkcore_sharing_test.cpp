// libvelkcore.so holds each global of the tender core once: a second shared library on it (as
// the extension will be) sees the executable's unit table, settings file, application object and
// document.
#include <gtest/gtest.h>

#include <string>

#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "tender_model_fixture.h"

extern "C" {
const void* ProbeEinheitListe();
const void* ProbeApplication();
const char* ProbeProfileFile();
void* ProbeDokument();
}

namespace {

using velktest::TenderModelTest;

class VelkCoreSharing : public TenderModelTest {};

TEST_F(VelkCoreSharing, OneCopyOfEveryGlobal) {
  EXPECT_EQ(ProbeEinheitListe(), static_cast<const void*>(&EinheitListe()));
  EXPECT_EQ(ProbeApplication(), static_cast<const void*>(app_.get()));
  EXPECT_EQ(ProbeDokument(), static_cast<void*>(doc_.get()));
  const std::string pfad = app_->ChangeINI();
  EXPECT_EQ(std::string(ProbeProfileFile()), pfad);
}

TEST_F(VelkCoreSharing, TheLibrarySeesTheApplicationGoAway) {
  doc_.reset();
  EXPECT_EQ(ProbeDokument(), nullptr);
  app_.reset();
  EXPECT_EQ(ProbeApplication(), nullptr);
}

}  // namespace
